// The input library's facade: every key, button, axis and pointer query of the game goes through here.
//
//   if (InputControl::InputManager::GetKeyDown(KeyCode::Space)) ...
//   float wheel = InputControl::InputManager::GetAxis("Mouse ScrollWheel");   // 0 within the dead zone
//
// The one controller (the desktop one) is made on first use and lives for the process. The pointer and
// the mouse buttons come from the virtual-cursor override when the scene has one.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "input/BaseInputController.h"
#include "input/KeyCode.h"

namespace TamselPuzzle::InputControl {

class InputManager {
  public:
    // The controller; made by Init when there is none.
    static BaseInputController* baseInputController();
    static void SetBaseInputController(std::unique_ptr<BaseInputController> controller);
    static void Init();

    static bool GetKey(KeyCode keyCode);
    static bool GetKeyDown(KeyCode keyCode);
    static bool GetKeyUp(KeyCode keyCode);
    // The controller's value; 0 unless its magnitude exceeds the dead zone.
    static float GetAxis(const std::string& axisName);

    // Screen pixels, z 0.
    static glm::vec3 mousePosition();
    static bool GetMouseButtonDown(int index);
    static bool GetMouseButton(int index);
    static bool GetMouseButtonUp(int index);
    static void SetVirtualMousePostion(float x, float y);

    // Library extras.
    static void OnUpdate();
    static void OnLateUpdate();
    static bool Lock() { return _lock; }
    static void SetLock(bool locked) { _lock = locked; }
    static bool anyKey();
    static bool anyKeyDown();
    static bool mousePresent();
    // A button of a connected joystick pressed this frame (logged), else whether a stick or key axis
    // is off centre.
    static bool anyBttonDown();

    // Semantic buttons.
    static bool IsConfirmDown() { return baseInputController()->IsConfirmDown(); }
    static bool IsCancelDown() { return baseInputController()->IsCancelDown(); }
    static bool IsBtn1Down() { return baseInputController()->IsBtn1Down(); }
    static bool IsBtn2Down() { return baseInputController()->IsBtn2Down(); }
    static bool IsLBDown() { return baseInputController()->IsLBDown(); }
    static bool IsRBDown() { return baseInputController()->IsRBDown(); }
    static bool IsMenuDown() { return baseInputController()->IsMenuDown(); }
    static bool IsSelectDown() { return baseInputController()->IsSelectDown(); }
    static bool IsLTDown() { return baseInputController()->IsLTDown(); }
    static bool IsRTDown() { return baseInputController()->IsRTDown(); }
    static bool IsDownKeyDown() { return baseInputController()->IsDownKeyDown(); }
    static bool IsRightKeyDown() { return baseInputController()->IsRightKeyDown(); }
    static bool IsLeftKeyDown() { return baseInputController()->IsLeftKeyDown(); }
    static bool IsUpKeyDown() { return baseInputController()->IsUpKeyDown(); }
    static bool IsUpTriggerDown() { return baseInputController()->IsUpTriggerDown(); }
    static bool IsDownTriggerDown() { return baseInputController()->IsDownTriggerDown(); }

  private:
    static inline std::unique_ptr<BaseInputController> _controller;
    static inline bool _lock = false;
};

}  // namespace TamselPuzzle::InputControl
