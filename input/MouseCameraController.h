// The desktop camera steps the editor graph calls by name: wheel dolly, middle-button pan, right-button
// orbit and tilt, and the conditions the graph tests.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace TamselPuzzle {

class MouseCameraController : public engine::Component {
  public:
    static inline bool IsRotating = false;
    static inline bool IsPanning = false;

    static constexpr float DollyStep = 10.f;
    static constexpr float DollySeconds = 0.3f;
    // Degrees per screen width (or height) of drag.
    static constexpr float RotateDegreesPerScreen = 100.f;

    float _orbitStartAngle = 0.f;
    float _tiltStartAngle = 0.f;
    float _mouseStartX = 0.f;
    float _mouseStartY = 0.f;
    glm::vec3 _rightCLickPos{0.f};
    // Pixels the pointer must move with the right button held before a drag turns the camera.
    float rotateDistance = 5.f;
    // What the wheel dolly moves: the rig's distance object.
    engine::Transform* cameraDollyObject = nullptr;

    static MouseCameraController* Inst() { return _inst; }
    void Awake() override;
    void OnDestroy() override;

    static void FSM_UpdateMouseWheel();
    static void FSM_OnMiddleDown();
    static void FSM_OnMiddleUp();
    static void FSM_OnRightDown();
    static void FSM_OnRotating();
    static void FSM_OnRightUp();

    static bool IsMousePanDown();
    static bool IsMousePanUp();
    static bool IsMouseRightUp();
    // The right button is held and the pointer has moved past rotateDistance since the press.
    static bool IsMouseRightDown();
    static bool CanZoom();
    static bool Controllable();

    static void RegisterCommands();

  private:
    static inline MouseCameraController* _inst = nullptr;
};

}  // namespace TamselPuzzle
