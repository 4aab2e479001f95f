// The map's title and description editor ("Map Info Edit Panel") with its capture mode: the capture view
// ("ScreenCapture") hides the UI so the player can frame the map, and its capture button takes the
// map's new thumbnail.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class MapInfoPanel;

class MapInfoMapEditPanel : public engine::Component {
  public:
    enum class Usage { ConnerButton = 0, PopUpAtStart = 1, OtherButton = 2, BeforeUpload = 3 };
    static constexpr const char* kViewName = "Map Info Edit Panel";
    static constexpr const char* kCaptureView = "ScreenCapture";
    static inline MapInfoMapEditPanel* Inst = nullptr;

    static MapInfoMapEditPanel* Build(engine::GameObject* canvas);
    void Awake() override { Inst = this; }
    void OnDestroy() override;

    static void Open(Usage usage);
    static void Close();
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }

    void OnShow();
    static void OnConfirmButton();
    static void OnCancelButton();
    static void OnCaptureButton();
    static void CaptureScreen();
    static void CloseCaptureMode();

    static inline Usage CurrentUsage = Usage::ConnerButton;

    engine::Ref<MapInfoPanel> mapInfoPanel;
    engine::Ref<engine::ui::InputField> titleInput;
    engine::Ref<engine::ui::InputField> descInput;
    bool _mainMenuVisible = false;
    bool _freeMainMenuVisible = false;

  private:
    static void _restoreUi();
    engine::Routine _captureRoutine();
    bool _bound = false;
};

}  // namespace TamselPuzzle
