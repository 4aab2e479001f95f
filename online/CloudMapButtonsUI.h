// The like, bookmark and report buttons of one cloud screen; they call the title's browser or the
// in-level cloud menu by their usage.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "online/CloudMapButtonsUsage.h"

namespace TamselPuzzle {

class CloudMapManager;
class CloudMainMenu;

class CloudMapButtonsUI : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> likeButton;
    engine::Ref<engine::ui::Button> bookmarkButton;
    engine::Ref<engine::GameObject> likeChecked;
    engine::Ref<engine::GameObject> bookmarkChecked;
    CloudMapButtonsUsage usage = CloudMapButtonsUsage::Title;

    static CloudMapButtonsUI* Build(engine::GameObject* parent, CloudMapButtonsUsage usage, glm::vec2 anchor,
                                    glm::vec2 position);
    // Marks the like and bookmark buttons with their "done" dots, hidden until a map is liked or
    // bookmarked.
    void MarkButtons();
    void SetLike(bool like);
    void SetBookMark(bool bookmark);
    // Throw std::invalid_argument for a usage outside the enumeration.
    void OnClickLike();
    void OnClickBookmark();
    void OnClickReport();

  private:
    void _dispatch(void (CloudMapManager::*title)(), void (CloudMainMenu::*inGame)());
};

}  // namespace TamselPuzzle
