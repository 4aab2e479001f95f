// The in-level menu of a cloud map (view "General"/"Cloud Main Menu"): title, description,
// statistics and picture of the map being played, with like, bookmark and report.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/CloudMapButtonsUI.h"
#include "online/CloudMapStatsUI.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class CloudMainMenu : public engine::Component, public GeneralViewPanel<CloudMainMenu> {
  public:
    static constexpr const char* kViewName = "Cloud Main Menu";
    static constexpr const char* kReportView = "Report Panel";
    static inline CloudMainMenu* Inst = nullptr;

    engine::Ref<CloudMapStatsUI> statsUI;
    engine::Ref<engine::ui::Text> mapTitle, mapDesc;
    engine::Ref<CloudMapButtonsUI> cloudMapButtonsUI;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::InputField> reportReason;

    static CloudMainMenu* Build(engine::GameObject* canvas);
    void Awake() override { Inst = this; }
    void OnDestroy() override;
    void OnShow();
    void OnClickLike();
    void OnClickBookmark();
    void OnClickReport();
    void OnClickConfirmReport();

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
