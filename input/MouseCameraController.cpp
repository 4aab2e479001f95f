// Desktop camera steps: dolly, pan, orbit and tilt.
#include "input/MouseCameraController.h"

#include <algorithm>

#include "editor/EditorCore.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/MouseCursorManager.h"
#include "input/MouseUX.h"
#include "levels/DZView.h"

namespace TamselPuzzle {

// Turns mouse input into camera motion in small steps that a state graph can call by registered
// name. The wheel tweens the dolly's local z. A right-button turn first stores the rig's angles
// and the pointer, and each turning step then computes absolute angles from that start. The pan
// itself is started on the camera rig; here it only sets a flag and the cursor. The steps share
// one instance, which Awake sets and OnDestroy clears.
void MouseCameraController::Awake() {
    _inst = this;
}

void MouseCameraController::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

void MouseCameraController::FSM_UpdateMouseWheel() {
    const bool capturing = engine::Views::IsVisible("General", DZView::ScreenCapture_View);
    // Over the UI the wheel is ignored unless the screen capture view is up; CanZoom has to agree
    // in both cases.
    if ((MouseUX::IsOnUI && !capturing) || !CanZoom()) return;
    if (!_inst || !_inst->cameraDollyObject) return;
    const float w = ControlManager::GetWheel();
    if (w == 0.f) return;
    engine::Transform* dolly = _inst->cameraDollyObject;
    // Only the sign of the wheel counts. The target is reckoned from where the dolly is now, so at
    // z -40 in the middle of a tween a forward notch aims at -30, before the zoom limits apply.
    const float z = std::clamp(dolly->localPosition().z + (w > 0.f ? DollyStep : -DollyStep),
                               CameraControler::ZoomDistanceMin, CameraControler::ZoomDistanceMax);
    // Quick notches step on from wherever the running dolly has got to.
    engine::Tween::KillTarget(dolly);
    engine::Tween::LocalMoveZ(dolly, z, DollySeconds).SetEase(engine::Ease::OutCubic);
}

void MouseCameraController::FSM_OnMiddleDown() {
    CameraControler::PanCameraStart();
    IsPanning = true;
    if (MouseCursorManager::Inst) MouseCursorManager::_set(CursorType::CameraMove);
}

void MouseCameraController::FSM_OnMiddleUp() {
    IsPanning = false;
    // The cursor is derived afresh from the editor state, not restored from before the pan, so a
    // tool changed meanwhile shows correctly.
    if (MouseCursorManager::Inst) MouseCursorManager::UpdateWithTool();
}

void MouseCameraController::FSM_OnRightDown() {
    IsRotating = true;
    if (MouseCursorManager::Inst) MouseCursorManager::_set(CursorType::CameraRotate);
    if (!_inst || !CameraControler::Inst) return;
    auto* rig = CameraControler::Inst;
    // FSM_OnRotating measures from these start values, so this step has to run first in each drag;
    // otherwise the camera would jump to angles based on an earlier one.
    if (rig->cameraOrbitObject) _inst->_orbitStartAngle = rig->cameraOrbitObject->localEulerAngles().y;
    if (rig->cameraTiltObject) _inst->_tiltStartAngle = rig->cameraTiltObject->localEulerAngles().x;
    // Kept as fractions of the screen, so a drag across half of it turns equally far at any
    // resolution.
    _inst->_mouseStartX = ControlManager::GetPointerX() / static_cast<float>(engine::Screen::width);
    _inst->_mouseStartY = ControlManager::GetPointerY() / static_cast<float>(engine::Screen::height);
}

void MouseCameraController::FSM_OnRotating() {
    if (!_inst || !CameraControler::Inst) return;
    auto* rig = CameraControler::Inst;
    const float fx = ControlManager::GetPointerX() / static_cast<float>(engine::Screen::width);
    const float fy = ControlManager::GetPointerY() / static_cast<float>(engine::Screen::height);
    if (engine::Transform* orbit = rig->cameraOrbitObject) {
        glm::vec3 e = orbit->localEulerAngles();
        // A drag from 0.25 to 0.75 of the width adds 0.5 * 100 = 50 degrees to the start angle.
        e.y = _inst->_orbitStartAngle + (fx - _inst->_mouseStartX) * RotateDegreesPerScreen;
        orbit->SetLocalEulerAngles(e);
    }
    if (engine::Transform* tilt = rig->cameraTiltObject) {
        glm::vec3 e = tilt->localEulerAngles();
        // Tilt is held to the rig's limits, while the orbit may go round freely. As the angle
        // comes from the drag's start, a pointer that ran past a limit must come back to where it
        // was reached before the tilt moves again.
        e.x = std::clamp(_inst->_tiltStartAngle - (fy - _inst->_mouseStartY) * RotateDegreesPerScreen,
                         CameraControler::TiltAngleMin(), CameraControler::TiltAngleMax());
        tilt->SetLocalEulerAngles(e);
    }
}

void MouseCameraController::FSM_OnRightUp() {
    IsRotating = false;
    if (MouseCursorManager::Inst) MouseCursorManager::UpdateWithTool();
}

bool MouseCameraController::IsMousePanDown() {
    return ControlManager::IsPanButtonDown();
}
bool MouseCameraController::IsMousePanUp() {
    return ControlManager::IsPanButtonUp();
}
bool MouseCameraController::IsMouseRightUp() {
    return ControlManager::IsButtonUp_Cancel();
}

bool MouseCameraController::IsMouseRightDown() {
    if (!_inst) return false;
    // The frame of the press only stores the pointer and answers false; later frames measure from
    // there. The condition must therefore be polled in that frame, or the distance counts from an
    // older press.
    if (ControlManager::IsButtonDown_Cancel()) {
        _inst->_rightCLickPos = ControlManager::GetPointerPos();
        return false;
    }
    // A right click without movement is a short release for the pointer control, not a turn.
    return ControlManager::IsButtonPress_Cancel() &&
           glm::length(ControlManager::GetPointerPos() - _inst->_rightCLickPos) > _inst->rotateDistance;
}

// In the Tool state the wheel zooms only with block tools; for the other catalogs it is left to
// MouseUX::_onWheel, which turns the tool's direction.
bool MouseCameraController::CanZoom() {
    if (!EditorCore::Inst) return false;
    return EditorCore::IsInState(EditorState::Select) || EditorCore::IsInState(EditorState::Selection) ||
           EditorCore::IsInState(EditorState::Context) ||
           (EditorCore::IsInState(EditorState::Tool) && EditorCore::CurrToolCatalog == ToolCatalog::Block);
}

// Wider than CanZoom: track drawing and all tool catalogs count too. The Move state is in neither
// list.
bool MouseCameraController::Controllable() {
    if (!EditorCore::Inst) return false;
    return EditorCore::IsInState(EditorState::Select) || EditorCore::IsInState(EditorState::Selection) ||
           EditorCore::IsInState(EditorState::Track) || EditorCore::IsInState(EditorState::Context) ||
           EditorCore::IsInState(EditorState::Tool);
}

// The strings are the contract with the graphs: renaming a method here is harmless, but changing
// its string breaks the graphs that use it. The entries that return a bool serve as conditions.
void MouseCameraController::RegisterCommands() {
    using engine::FsmCommands;
    FsmCommands::Register("MouseCameraController.FSM_UpdateMouseWheel", [] { FSM_UpdateMouseWheel(); });
    FsmCommands::Register("MouseCameraController.FSM_OnMiddleDown", [] { FSM_OnMiddleDown(); });
    FsmCommands::Register("MouseCameraController.FSM_OnMiddleUp", [] { FSM_OnMiddleUp(); });
    FsmCommands::Register("MouseCameraController.FSM_OnRightDown", [] { FSM_OnRightDown(); });
    FsmCommands::Register("MouseCameraController.FSM_OnRotating", [] { FSM_OnRotating(); });
    FsmCommands::Register("MouseCameraController.FSM_OnRightUp", [] { FSM_OnRightUp(); });
    FsmCommands::Register("MouseCameraController.IsMousePanDown", [] { return IsMousePanDown(); });
    FsmCommands::Register("MouseCameraController.IsMousePanUp", [] { return IsMousePanUp(); });
    FsmCommands::Register("MouseCameraController.IsMouseRightUp", [] { return IsMouseRightUp(); });
    FsmCommands::Register("MouseCameraController.IsMouseRightDown", [] { return IsMouseRightDown(); });
    FsmCommands::Register("MouseCameraController.CanZoom", [] { return CanZoom(); });
    FsmCommands::Register("MouseCameraController.Controllable", [] { return Controllable(); });
}

}  // namespace TamselPuzzle
