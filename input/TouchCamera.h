// The touch camera: moves the camera rig by finger gestures. One finger pans (scaled by the follow
// factor), two fingers pinch to zoom, twist to turn and move up or down together to tilt; the rig's orbit
// stays inside a rectangle of the ground plane. Fingers that began over UI or on a locked area are left
// alone until they lift. Scene component on the rig's system object; does nothing while disabled.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class TouchInputController;

class TouchCamera : public engine::Component {
  public:
    float mouseWheelZoomFactor = 1.f;
    bool rotationEnabled = true;
    bool tiltEnabled = true;
    float followFactor = 1.f;
    // The boundary of the orbit's (x, z), world units; applied by ResetBoundaries.
    glm::vec2 boundaryMin{-30.f, -45.f};
    glm::vec2 boundaryMax{30.f, 45.f};
    TouchInputController* inputController = nullptr;

    // World units of distance per screen pixel of pinch, degrees per pixel of two-finger vertical move.
    float pinchSpeed = 0.15f;
    float tiltSpeed = 0.2f;
    float wheelSpeed = 10.f;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetBoundaries() { _appliedMin = boundaryMin, _appliedMax = boundaryMax; }
    // Zoom and tilt of the rig back to their start.
    void ResetZoomAndTilt();
    glm::vec2 appliedMin() const { return _appliedMin; }
    glm::vec2 appliedMax() const { return _appliedMax; }

  private:
    void _clampToBoundary();
    glm::vec2 _appliedMin{-30.f, -45.f};
    glm::vec2 _appliedMax{30.f, 45.f};
    std::vector<int> _ignored;  // finger ids left alone until they lift
};

}  // namespace TamselPuzzle
