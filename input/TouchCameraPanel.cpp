// The touch camera panel: rig pans by one finger while it is open.
#include "input/TouchCameraPanel.h"

#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/TouchUX.h"

namespace TamselPuzzle {

void TouchCameraPanel::Awake() {
    _inst = this;
    gameObject()->SetActive(false);
}

void TouchCameraPanel::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

bool TouchCameraPanel::IsVisible() {
    return _inst && _inst->gameObject()->activeSelf();
}

bool TouchCameraPanel::Show(bool reset) {
    if (!_inst) return false;
    _inst->gameObject()->SetActive(true);
    if (reset) CameraControler::ResetCamera();
    TouchUX::DisableTouchCamera();
    return true;
}

bool TouchCameraPanel::Hide(bool isTemp) {
    if (!_inst) return false;
    _inst->gameObject()->SetActive(false);
    _inst->_dragging = false;
    if (!isTemp) TouchUX::EnableTouchCamera();
    return true;
}

void TouchCameraPanel::Toggle() {
    if (IsVisible())
        Hide(false);
    else
        Show(true);
}

void TouchCameraPanel::Update() {
    for (const engine::Touch& t : engine::Input::touches()) {
        switch (t.phase) {
            case engine::TouchPhase::Began:
                if (!ControlManager::IsTouchOverGameObject(t.fingerId) && TouchUX::IsModeIdle()) {
                    CameraControler::PanCameraStart();
                    _dragging = true;
                }
                break;
            case engine::TouchPhase::Moved:
                if (_dragging && TouchUX::IsModeIdle()) CameraControler::PanCamera();
                break;
            case engine::TouchPhase::Ended:
                _dragging = false;
                break;
            default:
                break;
        }
    }
}

}  // namespace TamselPuzzle
