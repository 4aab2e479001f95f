// The upload confirmation ("General"/"Upload Panel"): the map's title, description and thumbnail, the
// difficulty toggles and the confirm and cancel buttons. The info it was given is kept without widgets too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "levels/save/SaveTexture.h"

namespace TamselPuzzle {

class UploadPanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Upload Panel";
    static constexpr int kDifficulties = 5;
    static inline UploadPanel* Inst = nullptr;

    static UploadPanel* Build(engine::GameObject* canvas);
    void Awake() override { Inst = this; }
    void OnDestroy() override;

    static void ShowAndSetInfo(const std::string& title, const std::string& desc,
                               const std::optional<SaveTexture>& scrShot) {
        ++ShowCount;
        engine::Views::Show("General", kViewName, false);
        SetInfo(title, desc, scrShot);
    }
    static void SetInfo(const std::string& title, const std::string& desc,
                        const std::optional<SaveTexture>& scrShot);
    static void HideView(bool instantAction) { engine::Views::Hide("General", kViewName, instantAction); }

    // The difficulty of the upload: image i shows when the level is at least i.
    static void SetDif(int level);
    void OnShow() { SetDif(2); }
    static void OnConfirmUploadButton();
    static void OnCancelUploadButton() {
        engine::Log::Debug("UploadPanel.OnCancelUploadButton");
        HideView(false);
    }

    static inline std::string Title;
    static inline std::string Desc;
    static inline std::optional<SaveTexture> ScrShot;
    static inline int ShowCount = 0;

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descText;
    engine::Ref<engine::ui::Image> screenShot;
    std::vector<engine::Ref<engine::ui::Image>> difImages;

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
