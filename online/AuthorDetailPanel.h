// The author view (view "General"/"Author Panel"): one player's statistics, and a way to their maps.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/AuthorDetailFrom.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class AuthorDetailPanel : public engine::Component, public GeneralViewPanel<AuthorDetailPanel> {
  public:
    static constexpr const char* kViewName = "Author Panel";
    static inline AuthorDetailPanel* _inst = nullptr;
    // The free play panel's cloud tab lists one author's maps; unset, the button does nothing.
    static inline std::function<void(const std::string& userId)> LoadAuthorMaps;

    AuthorDetailFrom _openedFrom = AuthorDetailFrom::None;
    std::string _creatorID;
    engine::Ref<engine::ui::Button> authorMapsButton;
    engine::Ref<engine::ui::Text> nickName, favoriteCount, starCount, uploadCount, playCount;

    static AuthorDetailPanel* Build(engine::GameObject* canvas);
    void Awake() override { _inst = this; }
    void OnDestroy() override;
    static void Show(AuthorDetailFrom from, const std::string& userId);
    void OnClickAuthorLevel();

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
