// Finger gestures on the camera rig.
#include "input/TouchCamera.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/TouchInputController.h"

namespace TamselPuzzle {

namespace {
// Update sorts the current touches into ignored and active ones, then picks the gesture by how
// many are active: two or more change distance, yaw and pitch from the first two, and a single one
// shifts the orbit object over the ground. The mouse wheel is read separately after that. The ids
// in _ignored carry over between frames, while inputOnLockedArea is a mark shared with the input
// controller that a full Update clears at its end. When a finger gesture has moved the rig, the
// orbit is clamped to the applied boundary last.
constexpr float kPanRayDistance = 1000.f;

// Where the screen point's ray meets the ground plane y 0; none when it looks away from it.
std::optional<glm::vec3> Ground(const glm::vec2& screen) {
    engine::Camera* cam = CameraControler::Inst ? CameraControler::Inst->mainCamera : nullptr;
    if (!cam) cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    // A ray almost level with the ground would make the division below blow up. Otherwise t solves
    // origin.y + t * direction.y = 0: from height 20 with direction.y -0.5 it is 40. A negative t
    // puts the plane behind the ray.
    if (std::abs(ray.direction.y) < 1e-5f) return std::nullopt;
    const float t = -ray.origin.y / ray.direction.y;
    if (t < 0.f || t > kPanRayDistance) return std::nullopt;
    return ray.origin + ray.direction * t;
}
}  // namespace

void TouchCamera::OnDisable() {
    // Lifts go unseen while the component is off, so an id kept here would silence a later finger
    // that is given the same id.
    _ignored.clear();
}

void TouchCamera::OnEnable() {
    // A mark made while the camera was off belongs to a press it never saw.
    if (inputController) inputController->inputOnLockedArea = false;
}

void TouchCamera::ResetZoomAndTilt() {
    CameraControler* rig = CameraControler::Inst;
    if (!rig || !rig->cameraDistanceObject || !rig->cameraTiltObject) return;
    rig->cameraDistanceObject->SetLocalPosition({0.f, 0.f, CameraControler::ResetDistance});
    rig->cameraTiltObject->SetLocalEulerAngles({CameraControler::ResetTilt, 0.f, 0.f});
}

void TouchCamera::Update() {
    CameraControler* rig = CameraControler::Inst;
    if (!rig || !rig->cameraOrbitObject || !rig->cameraDistanceObject || !rig->cameraTiltObject) return;
    std::vector<const engine::Touch*> active;
    for (const engine::Touch& t : engine::Input::touches()) {
        const bool ignored = std::find(_ignored.begin(), _ignored.end(), t.fingerId) != _ignored.end();
        const bool lifted = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        if (t.phase == engine::TouchPhase::Began && !ignored) {
            const bool locked = inputController && inputController->inputOnLockedArea;
            if (locked || ControlManager::IsTouchOverGameObject(t.fingerId)) {
                _ignored.push_back(t.fingerId);
                // The mark is spent on this finger, so another one that begins in the same frame
                // is judged only by what lies under it.
                if (inputController) inputController->inputOnLockedArea = false;
                continue;
            }
        }
        if (ignored) {
            if (lifted) _ignored.erase(std::find(_ignored.begin(), _ignored.end(), t.fingerId));
            continue;
        }
        if (!lifted) active.push_back(&t);
    }

    bool moved = false;
    if (active.size() >= 2) {
        const engine::Touch& a = *active[0];
        const engine::Touch& b = *active[1];
        // Last frame's positions are rebuilt from the deltas, so no gesture state has to be
        // stored. Fingers that were 200 pixels apart and are now 240 add 40 * 0.15 = 6 to the
        // local z.
        const glm::vec2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
        const float before = glm::length(pb - pa), now = glm::length(b.position - a.position);
        if (now != before) {
            engine::Transform* d = rig->cameraDistanceObject;
            d->SetLocalPosition({0.f, 0.f, d->localPosition().z + (now - before) * pinchSpeed});
            CameraControler::ClampZoom();
            moved = true;
        }
        if (rotationEnabled && before > 1.f && now > 1.f) {
            const glm::vec2 v0 = pb - pa, v1 = b.position - a.position;
            // Signed angle from the old finger line to the new one: (100, 0) to (0, 100) gives
            // atan2(10000, 0), 90 degrees, which is taken off the yaw. The length test above keeps
            // out nearly touching fingers, whose line has no steady direction.
            const float turn = glm::degrees(std::atan2(v0.x * v1.y - v0.y * v1.x, glm::dot(v0, v1)));
            if (turn != 0.f) {
                glm::vec3 e = rig->cameraOrbitObject->localEulerAngles();
                rig->cameraOrbitObject->SetLocalEulerAngles({e.x, e.y - turn, e.z});
                moved = true;
            }
        }
        // Both fingers up or down together tilt the camera.
        const float dy =
            std::abs(a.deltaPosition.y) < std::abs(b.deltaPosition.y) ? a.deltaPosition.y : b.deltaPosition.y;
        // The product is positive only if both fingers moved the same way; one resting finger
        // makes it zero. The smaller move counts, so +10 and +4 pixels lower the pitch by 4 * 0.2
        // = 0.8 degrees before the clamp.
        if (tiltEnabled && a.deltaPosition.y * b.deltaPosition.y > 0.f) {
            glm::vec3 e = rig->cameraTiltObject->localEulerAngles();
            const float pitch = std::clamp(e.x - dy * tiltSpeed, CameraControler::TiltAngleMin(),
                                           CameraControler::TiltAngleMax());
            rig->cameraTiltObject->SetLocalEulerAngles({pitch, e.y, e.z});
            moved = true;
        }
    } else if (active.size() == 1 && followFactor > 0.f && active[0]->deltaPosition != glm::vec2(0.f)) {
        const engine::Touch& t = *active[0];
        // Both points are cast through the same camera pose, before the rig moves, so their
        // difference is purely the finger's travel on the ground.
        const auto from = Ground(t.position - t.deltaPosition);
        const auto to = Ground(t.position);
        if (from && to) {
            // The ground under the finger follows the finger.
            const glm::vec3 shift = (*from - *to) * followFactor;
            rig->cameraOrbitObject->SetPosition(rig->cameraOrbitObject->position() +
                                                glm::vec3(shift.x, 0.f, shift.z));
            moved = true;
        }
    }
    const float wheel = engine::Input::mouseScrollDelta.y * mouseWheelZoomFactor;
    if (wheel != 0.f) {
        engine::Transform* d = rig->cameraDistanceObject;
        d->SetLocalPosition({0.f, 0.f, d->localPosition().z + wheel * wheelSpeed});
        CameraControler::ClampZoom();
    }
    if (moved) _clampToBoundary();
    if (inputController) inputController->inputOnLockedArea = false;
}

void TouchCamera::_clampToBoundary() {
    engine::Transform* orbit = CameraControler::Inst->cameraOrbitObject;
    glm::vec3 p = orbit->position();
    // std::clamp needs its low bound not above the high one; the inner max turns a reversed
    // boundary into the single value min. The y of the two bounds holds the world z.
    p.x = std::clamp(p.x, _appliedMin.x, std::max(_appliedMin.x, _appliedMax.x));
    p.z = std::clamp(p.z, _appliedMin.y, std::max(_appliedMin.y, _appliedMax.y));
    orbit->SetPosition(p);
}

}  // namespace TamselPuzzle
