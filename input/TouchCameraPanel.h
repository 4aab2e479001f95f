// The on-screen camera panel of the touch UI. While it is open the touch camera is off and the rig is
// moved by the panel: one-finger drags on the scene pan it (only while the touch editor is idle), its
// joystick turns and tilts it, its slider zooms. The panel itself can be dragged about. Starts closed.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TouchCamera;

class TouchCameraPanel : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
  public:
    static constexpr const char* kBlockerCategory = "Custom";
    static constexpr const char* kBlockerView = "touchBlocker";
    // Game seconds the blocker stays up after a joystick or slider drag.
    static constexpr float kReleaseSeconds = 0.1f;

    static inline TouchCameraPanel* _inst = nullptr;
    glm::vec2 _startPanelPos{0.f};  // UI units
    glm::vec2 _startPointerPos{0.f};
    bool _dragging = false;  // a one-finger pan of the rig is in progress

    // The panel (closed) with its joystick and slider, the button that opens it and the touch blocker.
    static TouchCameraPanel* Build(engine::GameObject* canvas);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    static bool IsVisible();
    // Opens the panel (a camera reset first when `reset`); the touch camera goes off.
    static bool Show(bool reset);
    // Closes the panel; the touch camera comes back on unless the hide is temporary.
    static bool Hide(bool isTemp);
    static void Toggle();

    // The scene's touch camera; null outside a touch game scene.
    static TouchCamera* SceneTouchCamera();
    static void SetWheelZoomFactor(float factor);
    // A screen position in the UI units of the canvas that holds `obj`.
    static glm::vec2 ToUiUnits(const engine::GameObject* obj, glm::vec2 screen);
    // The end of a knob's drag: the blocker goes and the wheel zooms again.
    static void ReleaseControls();
    // Waits kReleaseSeconds of game time, then releases.
    static engine::Routine ReleaseLater();
    // A knob closed while dragged or within the wait (the wait ends with its object): release now.
    static void ReleaseOnClose(bool dragging);
};

}  // namespace TamselPuzzle
