// The turn joystick.
#include "input/TouchCameraRotateButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/TouchCameraPanel.h"

namespace TamselPuzzle {

namespace {
// The drag events only record how far the pointer is from where it started; Update turns that
// offset into motion every frame, so a finger held still keeps turning the camera. A zero _delta
// means released and stops Update at once, while the blocker and wheel are given back later by the
// routine started in OnEndDrag. Closing the knob takes the immediate path in OnDisable instead.
void PlaceKnob(engine::GameObject* go, glm::vec2 at) {
    if (auto* rt = go->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = at;
}
}  // namespace

void TouchCameraRotateButton::OnBeginDrag(const engine::PointerEventData& eventData) {
    _startPointerPos = TouchCameraPanel::ToUiUnits(gameObject(), eventData.position);
    TouchCameraPanel::SetWheelZoomFactor(0.f);
}

void TouchCameraRotateButton::OnDrag(const engine::PointerEventData& eventData) {
    _delta = TouchCameraPanel::ToUiUnits(gameObject(), eventData.position) - _startPointerPos;
    engine::Views::Show(TouchCameraPanel::kBlockerCategory, TouchCameraPanel::kBlockerView, true);
}

void TouchCameraRotateButton::OnEndDrag(const engine::PointerEventData&) {
    PlaceKnob(gameObject(), {0.f, 0.f});
    _delta = glm::vec2(0.f);
    StartRoutine(TouchCameraPanel::ReleaseLater());
}

void TouchCameraRotateButton::OnDisable() {
    // Must come before _delta is cleared, since the offset tells whether a drag was in progress.
    TouchCameraPanel::ReleaseOnClose(_delta != glm::vec2(0.f));
    _delta = glm::vec2(0.f);
    PlaceKnob(gameObject(), {0.f, 0.f});
}

void TouchCameraRotateButton::Update() {
    if (_delta == glm::vec2(0.f)) return;
    const float m = glm::length(_delta);
    const glm::vec2 d = m > 0.00001f ? _delta / m : glm::vec2(0.f);
    // Only the knob's travel and the speed are capped; _delta keeps the full offset, so a pointer
    // beyond the edge still steers by its direction.
    const float r = std::min(range, m);
    PlaceKnob(gameObject(), d * r);
    CameraControler* rig = CameraControler::Inst;
    if (!rig || !rig->cameraOrbitObject || !rig->cameraTiltObject) return;
    // For _delta (30, 40) the length is 50 and d is (0.6, 0.8); 100 * 50 / 123 is about 40.7
    // degrees per second, split into about 24.4 of yaw and 32.5 of tilt. The range must not be
    // zero.
    const float s = rotateSpeed * (r / range) * engine::Time::deltaTime;
    glm::vec3 yaw = rig->cameraOrbitObject->localEulerAngles();
    rig->cameraOrbitObject->SetLocalEulerAngles({yaw.x, yaw.y + s * d.x, yaw.z});
    glm::vec3 tilt = rig->cameraTiltObject->localEulerAngles();
    tilt.x = std::clamp(tilt.x + s * d.y, CameraControler::TiltAngleMin(), CameraControler::TiltAngleMax());
    rig->cameraTiltObject->SetLocalEulerAngles(tilt);
}

}  // namespace TamselPuzzle
