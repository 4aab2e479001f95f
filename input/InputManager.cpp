// The input library's facade over the one controller and the pointer override.
#include "input/InputManager.h"

#include "engine/backend/Input.h"
#include "engine/core/Log.h"
#include "input/BaseInputMouseModle.h"
#include "input/ControlManager.h"
#include "input/DeviceInput.h"
#include "input/PcInputController.h"

namespace TamselPuzzle::InputControl {

// Queries reach the controller through this getter, so none of them needs Init to have run. The
// returned pointer stays owned by the class and is valid only until the controller is replaced.
BaseInputController* InputManager::baseInputController() {
    if (!_controller) Init();
    return _controller.get();
}

void InputManager::SetBaseInputController(std::unique_ptr<BaseInputController> controller) {
    // The previous controller is destroyed here, so pointers taken from it earlier must not be
    // used again. Init is not called on the new one. Passing null makes the next query build the
    // desktop controller.
    _controller = std::move(controller);
}

void InputManager::Init() {
    // The desktop controller is the only one made, so a controller always exists.
    _controller = std::make_unique<PcInputController>();
    // The controller is stored before its own Init runs, so a query made through this class during
    // that call would find it and not start a second one.
    _controller->Init();
}

bool InputManager::GetKey(KeyCode keyCode) {
    return baseInputController()->GetKey(keyCode);
}
bool InputManager::GetKeyDown(KeyCode keyCode) {
    return baseInputController()->GetKeyDown(keyCode);
}
bool InputManager::GetKeyUp(KeyCode keyCode) {
    return baseInputController()->GetKeyUp(keyCode);
}
float InputManager::GetAxis(const std::string& axisName) {
    return baseInputController()->GetAxis(axisName);
}

glm::vec3 InputManager::mousePosition() {
    // The override is looked up on every call, so the pointer switches source as soon as one
    // appears or goes away. The button queries below follow the same rule, which keeps position
    // and buttons from the same source.
    const glm::vec2 p = BaseInputMouseModle::Inst() ? BaseInputMouseModle::Inst()->mousePosition()
                                                    : engine::Input::mousePosition;
    return {p.x, p.y, 0.f};
}

// Without an override in the scene the buttons are the device's.
bool InputManager::GetMouseButtonDown(int index) {
    auto* o = BaseInputMouseModle::Inst();
    return o ? o->GetMouseButtonDown(index) : engine::Input::GetMouseButtonDown(index);
}
bool InputManager::GetMouseButton(int index) {
    auto* o = BaseInputMouseModle::Inst();
    return o ? o->GetMouseButton(index) : engine::Input::GetMouseButton(index);
}
bool InputManager::GetMouseButtonUp(int index) {
    auto* o = BaseInputMouseModle::Inst();
    return o ? o->GetMouseButtonUp(index) : engine::Input::GetMouseButtonUp(index);
}

void InputManager::SetVirtualMousePostion(float x, float y) {
    // Without an override the new position is dropped; the device's pointer is not moved.
    if (auto* o = BaseInputMouseModle::Inst()) o->SetMousePostion(x, y);
}

void InputManager::OnUpdate() {
    baseInputController()->OnUpdateHandle();
}
void InputManager::OnLateUpdate() {
    baseInputController()->OnLateUpdateHandle();
}
bool InputManager::anyKey() {
    return engine::Input::anyKey();
}
bool InputManager::anyKeyDown() {
    return engine::Input::anyKeyDown();
}
bool InputManager::mousePresent() {
    return ControlManager::UsingButtonControl;
}

bool InputManager::anyBttonDown() {
    // Joysticks count from 1 because block 0 of the codes means any joystick; joystick 2, button 7
    // is code 247. The search ends at the first press found, so one call logs at most one button.
    for (int j = 1; j <= kJoysticks; ++j) {
        if (!DeviceInput::IsJoystickConnected(j)) continue;
        for (int b = 0; b < kJoystickButtons; ++b) {
            if (DeviceInput::GetKeyDown(JoystickButtonCode(j, b))) {
                engine::Log::Info(engine::Str("joystick ", j, " button ", b));
                return true;
            }
        }
    }
    // These are the raw device values, not GetAxis, so no dead zone applies here. A held direction
    // key counts on every frame, not only on the one when it goes down.
    return DeviceInput::GetAxisRaw("Horizontal") != 0.f || DeviceInput::GetAxisRaw("Vertical") != 0.f;
}

}  // namespace TamselPuzzle::InputControl
