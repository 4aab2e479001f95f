// Camera rig moves, recentring on the map and the cached floor ray.
#include "input/CameraControler.h"

#include <algorithm>
#include <cmath>

#include "editor/SelectionBox.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/LayerMask.h"
#include "engine/scene3d/Physics.h"
#include "input/ControlManager.h"
#include "input/MapBound.h"
#include "input/MouseUX.h"
#include "levels/GameSceneLocal.h"

namespace TamselPuzzle {

using engine::Tween;

namespace {
// Moves the camera by setting or tweening the transforms of a nested rig, and casts the rays that
// turn screen points into floor points. The static moves reach the rig through Inst and do nothing
// until its four transforms are filled in. Recentring reads its targets from MapBound, so the
// bounds have to be current before a tween starts. Focus and centre tweens raise one shared flag
// and end in _onFinishMove, which lowers it. A pan needs PanCameraStart first, because PanCamera
// measures from the values stored there.
constexpr float kFloorRayDistance = 1000.f;
constexpr float kClampRayDistance = 100.f;
constexpr float kFocusClampRatio = 0.7f;
// Multiplied by the distance and the caller's duration: 5 units at duration 1 take 5 * 0.1 * 1 =
// 0.5 seconds.
constexpr float kFocusSecondsPerUnit = 0.1f;
constexpr float kRecentreSeconds = 0.5f;

// Caps the length of the whole vector, y included, and keeps its direction: (3, 0, 4) has length
// 5, so a limit of 2 gives (1.2, 0, 1.6). The l > 0 test keeps a zero vector out of the division.
glm::vec3 ShortenTo(const glm::vec3& p, float length) {
    const float l = glm::length(p);
    return l > length && l > 0.f ? p * (length / l) : p;
}
}  // namespace

void CameraControler::Awake() {
    Inst = this;
    FloorTestLayer = engine::LayerMask::GetMask({"Block", "Mouse Floor Grid"});
    // Hits and tweens of an earlier scene are gone with it.
    _rayInfo = {};
    // -1 marks the ray cache as empty, so the first pick of the new scene is cast.
    _rayTime = -1;
    // The flag is static and would stay raised if the earlier scene ended before its tween
    // completed.
    _isAnimating = false;
}

void CameraControler::Start() {
    mainCamera = engine::Camera::main();
}

void CameraControler::OnDestroy() {
    // Another rig may have registered itself by now, and its pointer must survive. Emptying the
    // shared ray cache below costs that rig no more than one extra cast.
    if (Inst == this) Inst = nullptr;
    _rayInfo = {};
    _rayTime = -1;
}

CameraControler* CameraControler::CreateRig(engine::Camera* camera, engine::Transform* parent) {
    auto* system = engine::GameObject::Create("Camera System", parent);
    auto* orbit = engine::GameObject::Create("Camera Orbit", system->transform());
    auto* tilt = engine::GameObject::Create("Camera Tilt", orbit->transform());
    auto* distance = engine::GameObject::Create("Camera Distance", tilt->transform());
    if (camera) {
        camera->transform()->SetParent(distance->transform(), false);
        // A long lens: from the map-centre distance the whole field fills the view, and from the reset
        // distance a small island is more than a patch.
        camera->fieldOfView = FramingFieldOfView;
    }
    auto* rig = system->AddComponent<CameraControler>();
    rig->cameraSystemObject = system->transform();
    rig->cameraOrbitObject = orbit->transform();
    rig->cameraTiltObject = tilt->transform();
    rig->cameraDistanceObject = distance->transform();
    // Has to follow the four assignments, since _hasRig would otherwise turn the reset into a
    // no-op.
    ResetCamera();
    return rig;
}

bool CameraControler::_hasRig() {
    return Inst && Inst->cameraSystemObject && Inst->cameraOrbitObject && Inst->cameraTiltObject &&
           Inst->cameraDistanceObject;
}

// The cache holds one ray. A shorter cached ray cannot answer a longer request, because it may
// have stopped before reaching a floor farther out.
engine::RaycastHit CameraControler::RayPickFloorPoint(const glm::vec2& screenPos, float distance,
                                                      int layerMask) {
    if (_rayTime == engine::Time::frameCount && _rayLayerMaskUsed == layerMask &&
        _rayDistanceUsed >= distance && _rayScreenPos == screenPos)
        return _rayInfo;
    // Start sets the camera; without one no ray can be cast and the stored hit is handed back,
    // which is empty after Awake.
    if (!Inst || !Inst->mainCamera) return _rayInfo;
    engine::RaycastHit hit;
    // A miss is stored as an empty hit, so asking again in the same frame does not cast again.
    if (!engine::Physics::Raycast(Inst->mainCamera->ScreenPointToRay(screenPos), distance, layerMask, hit))
        hit = {};
    _rayInfo = hit;
    _rayLayerMaskUsed = layerMask;
    _rayDistanceUsed = distance;
    _rayScreenPos = screenPos;
    _rayTime = engine::Time::frameCount;
    return _rayInfo;
}

std::optional<glm::vec3> CameraControler::GetFloorPoint(const glm::vec2& screenPos) {
    const engine::RaycastHit hit = RayPickFloorPoint(screenPos, kFloorRayDistance, FloorTestLayer);
    // The null object is the sign of a miss; the point of such a hit means nothing.
    if (!hit.gameObject) return std::nullopt;
    return hit.point;
}

// Clears pan, yaw and the camera's own offsets and restores the default tilt and distance. The
// system object is left alone, so the rig stays on the map centre it was moved to.
void CameraControler::ResetCamera() {
    if (!_hasRig()) return;
    Inst->cameraOrbitObject->SetLocalPosition(glm::vec3(0.f));
    Inst->cameraOrbitObject->SetLocalEulerAngles(glm::vec3(0.f));
    Inst->cameraDistanceObject->SetLocalPosition({0.f, 0.f, ResetDistance});
    Inst->cameraDistanceObject->SetLocalEulerAngles(glm::vec3(0.f));
    Inst->cameraTiltObject->SetLocalEulerAngles({ResetTilt, 0.f, 0.f});
    // Taken from the scene because Start fills in mainCamera and need not have run when CreateRig
    // calls this.
    engine::Camera* cam = GameSceneLocal::Inst ? GameSceneLocal::Inst->MainCamera : nullptr;
    if (cam) {
        cam->transform()->SetLocalPosition(glm::vec3(0.f));
        cam->transform()->SetLocalEulerAngles(glm::vec3(0.f));
    }
}

// Stores the orbit's world position and the pointer as anchors. PanCamera applies the whole drag
// to them on each call, so rounding and clamping do not add up over the frames.
void CameraControler::PanCameraStart() {
    if (!_hasRig()) return;
    Inst->_panStartPos = Inst->cameraOrbitObject->position();
    Inst->_panMouseStartX = ControlManager::GetPointerX();
    Inst->_panMouseStartY = ControlManager::GetPointerY();
}

void CameraControler::PanCamera() {
    if (!_hasRig()) return;
    engine::Transform* orbit = Inst->cameraOrbitObject;
    // Farther away, the same drag moves the map more.
    const float factor = Inst->cameraDistanceObject->localPosition().z * -20.f / -160.f;
    // The drag is a fraction of the screen, so resolution does not matter. The factor is negative
    // and moves the rig against the pointer: at the reset distance it is -50 * -20 / -160 = -6.25,
    // so a drag across the full width moves the orbit 6.25 units.
    const float dx =
        (ControlManager::GetPointerX() - Inst->_panMouseStartX) / static_cast<float>(engine::Screen::width);
    const float dy =
        (ControlManager::GetPointerY() - Inst->_panMouseStartY) / static_cast<float>(engine::Screen::height);
    // Turned by the orbit's yaw, so that the drag follows the view and not the world axes.
    const glm::vec3 offset = orbit->TransformDirection({factor * dx, 0.f, factor * dy});
    glm::vec3 p = Inst->_panStartPos + offset;
    // The radius counts from the system object, so the world position must be in the parent's
    // space before it is shortened.
    if (orbit->parent()) p = orbit->parent()->InverseTransformPoint(p);
    orbit->SetLocalPosition(ShortenTo(p, MapBound::Radius));
}

void CameraControler::UpdateCameraCenterToMapBoundCenter() {
    // Comes first because both tweens fix their targets from MapBound when they start.
    MapBound::GetLandBound();
    MoveCameraSystemToMapBound(kRecentreSeconds);
    AnimateClampCameraOrbitToMapBound(kRecentreSeconds);
}

void CameraControler::MoveCameraSystemToMapBound(float duration) {
    if (!_hasRig()) {
        engine::Log::Warning("Camera Controller Not Found.");
        return;
    }
    engine::Transform* system = Inst->cameraSystemObject;
    // Only x and z follow the map; the rig keeps its height.
    const glm::vec3 target{MapBound::Center.x, system->position().y, MapBound::Center.z};
    Tween::Move(system, target, duration).SetEase(engine::Ease::InSine);
}

void CameraControler::AnimateClampCameraOrbitToMapBound(float duration) {
    if (!_hasRig()) {
        engine::Log::Warning("Camera Controller Not Found.");
        return;
    }
    engine::Transform* orbit = Inst->cameraOrbitObject;
    // An orbit already within the radius gets its own position as the target and stays put.
    Tween::LocalMove(orbit, ShortenTo(orbit->localPosition(), MapBound::Radius), duration)
        .SetEase(engine::Ease::InSine);
}

// The recentring keeps its own half second; the duration given here applies to the dolly alone.
// The bounds must be refreshed first, as the framing distance is worked out from them.
void CameraControler::AnimateToMapCenter(float duration) {
    UpdateCameraCenterToMapBoundCenter();
    DollyAnimation(_mapFramingDolly(), duration);
}

float CameraControler::_mapFramingDolly() {
    if (!_hasRig() || !Inst->mainCamera) return MapCenterDistance;
    // Where the recentring tweens end: the rig on the map centre, the pan within the radius.
    engine::Transform* system = Inst->cameraSystemObject;
    engine::Transform* orbit = Inst->cameraOrbitObject;
    const glm::vec3 centre{MapBound::Center.x, system->position().y, MapBound::Center.z};
    // The pan is local to the system object, so its rotation has to be applied before it is added
    // to a world position.
    const glm::vec3 focus = centre + system->rotation() * ShortenTo(orbit->localPosition(), MapBound::Radius);
    // The corners of the blocks' extent on the floor.
    const float rx = MapBound::RadiusX + FramingBlockMargin, rz = MapBound::RadiusZ + FramingBlockMargin;
    const glm::vec3 c = MapBound::Center;
    const std::vector<glm::vec3> corners = {c + glm::vec3(rx, 0.f, rz), c + glm::vec3(rx, 0.f, -rz),
                                            c + glm::vec3(-rx, 0.f, rz), c + glm::vec3(-rx, 0.f, -rz)};
    const engine::Camera* cam = Inst->mainCamera;
    // Distances are positive there, while the distance object sits at a negative local z.
    return -_framingDistance(corners, focus, cam->transform()->rotation(), cam->fieldOfView, cam->aspect(),
                             FramingFill);
}

// Bisects between the zoom limits. With no points everything fits, and the nearest limit comes
// back.
float CameraControler::_framingDistance(const std::vector<glm::vec3>& points, const glm::vec3& focus,
                                        const glm::quat& cameraRotation, float fieldOfView, float aspect,
                                        float fill) {
    // The tangent of the half angle gives the visible half-height per unit of depth: for 17
    // degrees it is about 0.149, so 100 units away the view reaches about 14.9 units up and down.
    const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float tanX = tanY * aspect;
    const glm::quat toCamera = glm::inverse(cameraRotation);
    const glm::vec3 forward = cameraRotation * glm::vec3(0.f, 0.f, 1.f);
    auto fits = [&](float distance) {
        const glm::vec3 eye = focus - forward * distance;
        for (const glm::vec3& p : points) {
            const glm::vec3 v = toCamera * (p - eye);
            // A point level with the eye or behind it counts as not fitting.
            if (v.z <= 0.f) return false;
            if (std::abs(v.x) > fill * tanX * v.z || std::abs(v.y) > fill * tanY * v.z) return false;
        }
        return true;
    };
    // The limits are negative z values, so negating them swaps their roles: -20 becomes the
    // nearest distance and -160 the farthest.
    float nearest = -ZoomDistanceMax, farthest = -ZoomDistanceMin;
    if (fits(nearest)) return nearest;
    // Even the farthest limit is too close, so it is the best on offer. Past this line `nearest`
    // fails the test and `farthest` passes it, and the loop keeps it so.
    if (!fits(farthest)) return farthest;
    // Farther away every point moves towards the view's centre, so the first fitting distance is a bound.
    for (int i = 0; i < 32; ++i) {
        // The first middle is 90; if it fits, the search goes on between 20 and 90, otherwise
        // between 90 and 160.
        const float mid = 0.5f * (nearest + farthest);
        (fits(mid) ? farthest : nearest) = mid;
    }
    // This end has passed the test, while the other has failed it.
    return farthest;
}

// Neither raises the animating flag nor limits toZ; ClampZoom is the step that enforces the zoom
// range.
void CameraControler::DollyAnimation(float toZ, float duration) {
    if (!_hasRig()) return;
    Tween::LocalMoveZ(Inst->cameraDistanceObject, toZ, duration);
}

// Finds the floor point under the object's screen position after pulling that position into a
// circle round the screen centre. The caller must have checked the rig, since Inst is used
// untested.
glm::vec3 CameraControler::_getClampToCenter(engine::GameObject* obj, float ratio) {
    const glm::vec2 centre{engine::Screen::width * 0.5f, engine::Screen::height * 0.5f};
    glm::vec2 d{0.f};
    if (Inst->mainCamera)
        d = glm::vec2(Inst->mainCamera->WorldToScreenPoint(obj->transform()->position())) - centre;
    // On a 1920 x 1080 screen the circle's radius is 1080 * 0.7 * 0.5 = 378 pixels; an object 756
    // pixels from the centre has its offset halved.
    const float r =
        static_cast<float>(std::min(engine::Screen::width, engine::Screen::height)) * ratio * 0.5f;
    const float len = glm::length(d);
    if (len > r) d *= r / len;
    return RayPickFloorPoint(centre + d, kClampRayDistance, FloorTestLayer).point;
}

float CameraControler::CameraFocusToObject(engine::GameObject* obj, float duration, bool clamp) {
    if (!_hasRig() || !obj) return -1.f;
    engine::Transform* orbit = Inst->cameraOrbitObject;
    // The orbit shifts by the object's position minus this point: with the object at x 10, the
    // point at x 7 and the orbit at x 2, the target is x 5.
    const glm::vec3 c = _getClampToCenter(obj, kFocusClampRatio);
    const glm::vec3 o = obj->transform()->position();
    const glm::vec3 g = orbit->position();
    const float y = Inst->cameraSystemObject->position().y;
    // Clamped, the orbit moves only as far as it takes to bring the object near the screen centre.
    const glm::vec3 target = clamp ? glm::vec3(o.x - c.x + g.x, y, o.z - c.z + g.z) : glm::vec3(o.x, y, o.z);
    const float time = glm::length(g - target) * kFocusSecondsPerUnit * duration;
    if (time > 0.f) {
        _isAnimating = true;
        Tween::Move(orbit, target, time)
            .SetEase(engine::Ease::OutSine)
            .OnComplete(&CameraControler::_onFinishMove);
    } else {
        // Nothing to tween, so the flag stays as it was and _onFinishMove is not called.
        orbit->SetPosition(target);
    }
    return time;
}

void CameraControler::CameraCenterToObject(engine::GameObject* obj, float duration) {
    if (!_hasRig() || !obj) return;
    engine::Transform* orbit = Inst->cameraOrbitObject;
    const glm::vec3 o = obj->transform()->position();
    const glm::vec3 target{o.x, Inst->cameraSystemObject->position().y, o.z};
    // Raised for the instant move too, which then ends through _onFinishMove just as the tween
    // does.
    _isAnimating = true;
    if (duration <= 0.f) {
        orbit->SetPosition(target);
        _onFinishMove();
        return;
    }
    const float time = glm::length(orbit->position() - target) * kFocusSecondsPerUnit * duration;
    Tween::Move(orbit, target, time)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(&CameraControler::_onFinishMove);
}

// Unlike the object moves, the duration is plain seconds whatever the distance, and the target
// keeps the height it was given.
void CameraControler::FocusToGlobalPosition(const glm::vec3& pos, float duration) {
    if (!_hasRig()) return;
    _isAnimating = true;
    if (duration <= 0.f) {
        Inst->cameraOrbitObject->SetPosition(pos);
        _onFinishMove();
        return;
    }
    Tween::Move(Inst->cameraOrbitObject, pos, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(&CameraControler::_onFinishMove);
}

// Holds z between -160 and -20, so -200 becomes -160, and sets x and y back to zero.
void CameraControler::ClampZoom() {
    if (!_hasRig()) return;
    const float z =
        std::clamp(Inst->cameraDistanceObject->localPosition().z, ZoomDistanceMin, ZoomDistanceMax);
    Inst->cameraDistanceObject->SetLocalPosition({0.f, 0.f, z});
}

float CameraControler::TiltAngleMin() {
    return Inst ? Inst->_tiltAngleMin : 10.f;
}
float CameraControler::TiltAngleMax() {
    return Inst ? Inst->_tiltAngleMax : 90.f;
}

// The flag drops before the two calls, so code they run already sees the camera at rest.
void CameraControler::_onFinishMove() {
    _isAnimating = false;
    MouseUX::OnCameraAnimationFinished();
    SelectionBox::ExitSelection();
}

// Awake builds its mask from these same two names, so the spellings must match and the names must
// be set before it runs.
void CameraControler::RegisterLayers() {
    engine::LayerMask::SetLayerName(BlockLayer, "Block");
    engine::LayerMask::SetLayerName(MouseFloorGridLayer, "Mouse Floor Grid");
}

void CameraControler::RegisterCommands() {
    engine::FsmCommands::Register("CameraControler.FSM_PanCamera", [] { FSM_PanCamera(); });
}

}  // namespace TamselPuzzle
