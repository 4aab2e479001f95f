// The game scene's camera rig and its moves: reset, pointer pan within the map's radius, focus and
// recentring tweens, dolly and zoom clamp, and the screen-to-floor rays with a one-slot cache per frame.
//
// The rig, outermost first: system (centre, moved to the map centre) > orbit (pan offset, yaw) > tilt
// (pitch) > distance (local z, negative) > main camera. Moves are tweens that run over later frames; the
// end of a focus or centre tween tells the desktop pointer control and ends a box selection.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene3d/RaycastHit.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class CameraControler : public engine::Component {
  public:
    static inline CameraControler* Inst = nullptr;
    // The physics layers "Block" and "Mouse Floor Grid"; built when the rig is created.
    static inline int FloorTestLayer = 0;

    static constexpr float ZoomDistanceMin = -160.f;
    static constexpr float ZoomDistanceMax = -20.f;
    static constexpr float ResetDistance = -50.f;
    static constexpr float ResetTilt = 30.f;
    // The dolly of a map-centre move when no camera is there to frame the map from.
    static constexpr float MapCenterDistance = -80.f;
    // How much of the view's half-width or half-height (the tighter one) the framed map takes.
    static constexpr float FramingFill = 0.9f;
    // The cells' extent is measured between block centres; a block reaches this far past its centre.
    static constexpr float FramingBlockMargin = 0.5f;
    // The main camera's vertical field of view in degrees, set when the rig is made.
    static constexpr float FramingFieldOfView = 17.f;

    engine::Transform* cameraOrbitObject = nullptr;
    engine::Transform* cameraTiltObject = nullptr;
    engine::Transform* cameraDistanceObject = nullptr;
    engine::Transform* cameraSystemObject = nullptr;
    float _tiltAngleMin = 10.f;
    float _tiltAngleMax = 90.f;

    float _panMouseStartX = 0.f;
    float _panMouseStartY = 0.f;
    glm::vec3 _panStartPos{0.f};
    engine::Camera* mainCamera = nullptr;

    static inline bool _isAnimating = false;
    // The last floor ray: hit, the frame it was cast in, its distance, mask and screen point.
    static inline engine::RaycastHit _rayInfo{};
    static inline int _rayTime = -1;
    static inline float _rayDistanceUsed = 0.f;
    static inline int _rayLayerMaskUsed = 0;
    static inline glm::vec2 _rayScreenPos{0.f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the rig's four objects under `parent` with `camera` as the innermost child, and the
    // controller on the system object.
    static CameraControler* CreateRig(engine::Camera* camera, engine::Transform* parent = nullptr);

    // A ray from the main camera through the screen point; hit object null on a miss. Within one frame,
    // a cast through the same point with the same mask, as long or longer, answers again without a cast.
    static engine::RaycastHit RayPickFloorPoint(const glm::vec2& screenPos, float distance, int layerMask);
    static std::optional<glm::vec3> GetFloorPoint(const glm::vec2& screenPos);

    static void ResetCamera();
    static void PanCameraStart();
    static void PanCamera();
    static void FSM_PanCamera() { PanCamera(); }
    static void UpdateCameraCenterToMapBoundCenter();
    static void MoveCameraSystemToMapBound(float duration);
    static void AnimateClampCameraOrbitToMapBound(float duration);
    // Recentres on the visible map and dollies to the distance that frames it from the rig's turn and tilt.
    static void AnimateToMapCenter(float duration);
    static void DollyAnimation(float toZ, float duration);
    // Seconds the focus tween takes; 0 when the orbit jumped there, -1 without a rig.
    static float CameraFocusToObject(engine::GameObject* obj, float duration, bool clamp);
    static void CameraCenterToObject(engine::GameObject* obj, float duration);
    static void FocusToGlobalPosition(const glm::vec3& pos, float duration);
    static void ClampZoom();

    static float TiltAngleMin();
    static float TiltAngleMax();
    static bool IsAnimating() { return _isAnimating; }
    static void SetAnimating() { _isAnimating = true; }
    static void SetNotAnimating() { _isAnimating = false; }

    // The graph steps, by name.
    static void RegisterCommands();
    // The physics layers the floor rays test.
    static constexpr int BlockLayer = 10;
    static constexpr int MouseFloorGridLayer = 11;
    static void RegisterLayers();

  private:
    static bool _hasRig();
    // The distance object's local z that frames the measured map once the recentring ends.
    static float _mapFramingDolly();
    // The nearest dolly distance (positive, within the zoom limits) from which every point, seen by a
    // camera turned by `cameraRotation` that looks at `focus`, stays within `fill` of the view's half-width
    // and half-height.
    static float _framingDistance(const std::vector<glm::vec3>& points, const glm::vec3& focus,
                                  const glm::quat& cameraRotation, float fieldOfView, float aspect,
                                  float fill);
    static void _onFinishMove();
    static glm::vec3 _getClampToCenter(engine::GameObject* obj, float ratio);
};

}  // namespace TamselPuzzle
