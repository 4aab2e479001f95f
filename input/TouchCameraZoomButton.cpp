// The zoom slider.
#include "input/TouchCameraZoomButton.h"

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
// The drag handlers keep a clamped vertical offset in _delta, and Update converts it into camera
// speed each frame, so holding the knob off centre keeps zooming. Zero means at rest. The blocker
// goes up as soon as the drag begins and comes down after the delayed release, or at once if the
// knob is disabled.
void PlaceKnob(engine::GameObject* go, float y) {
    if (auto* rt = go->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0.f, y};
}
}  // namespace

void TouchCameraZoomButton::OnBeginDrag(const engine::PointerEventData& eventData) {
    _delta = 0.f;
    _startPointerPos = TouchCameraPanel::ToUiUnits(gameObject(), eventData.position);
    TouchCameraPanel::SetWheelZoomFactor(0.f);
    engine::Views::Show(TouchCameraPanel::kBlockerCategory, TouchCameraPanel::kBlockerView, true);
}

void TouchCameraZoomButton::OnDrag(const engine::PointerEventData& eventData) {
    const float y = TouchCameraPanel::ToUiUnits(gameObject(), eventData.position).y;
    // With a range of 110, a pointer 150 units above its start gives 110, and going back down acts
    // only once it is under 110 again.
    _delta = std::clamp(y - _startPointerPos.y, -range, range);
    PlaceKnob(gameObject(), _delta);
}

void TouchCameraZoomButton::OnEndDrag(const engine::PointerEventData&) {
    PlaceKnob(gameObject(), 0.f);
    _delta = 0.f;
    StartRoutine(TouchCameraPanel::ReleaseLater());
}

void TouchCameraZoomButton::OnDisable() {
    // The knob may be held exactly at its centre with _delta 0; the blocker shown since the drag's
    // start still makes this call release.
    TouchCameraPanel::ReleaseOnClose(_delta != 0.f);
    _delta = 0.f;
    PlaceKnob(gameObject(), 0.f);
}

void TouchCameraZoomButton::Update() {
    if (_delta == 0.f) return;
    CameraControler* rig = CameraControler::Inst;
    if (!rig || !rig->cameraDistanceObject) return;
    engine::Transform* d = rig->cameraDistanceObject;
    // Half travel, 55 of 110, gives 0.5 * 50 = 25 units per second along the object's own forward;
    // a negative _delta goes backward.
    d->SetPosition(d->position() + d->forward() * (engine::Time::deltaTime * (_delta / range) * speed));
    CameraControler::ClampZoom();
}

}  // namespace TamselPuzzle
