// A camera: perspective or orthographic projection into a viewport rectangle of the screen.
//
// Screen points are pixels with y counted from the bottom; viewport points are 0..1 over the camera's
// viewport rectangle. The camera looks along its +z. The view matrix maps into OpenGL's view space
// (camera looking down −z, z flipped from the engine's +z-forward world), and the projection is
// OpenGL's (depth −1..1). The flip reverses winding: triangles whose cross(b − a, c − a) points out
// of a mesh appear clockwise on screen, so the renderer treats clockwise as front-facing.
//
//   Ray r = Camera::main()->ScreenPointToRay(Input::mousePosition);
//   glm::vec3 s = cam->WorldToScreenPoint(block->position());   // s.z: depth in front of the camera
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene3d/Ray.h"

namespace engine {

struct ViewportRect {
    float x = 0.f, y = 0.f, width = 1.f, height = 1.f;  // normalised, origin bottom left
};

class Camera : public Component {
  public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units
    ViewportRect rect;
    int cullingMask = -1;  // layers drawn
    float depth = 0.f;     // cameras draw in increasing depth
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    bool isMainCamera = false;  // stands for the main-camera tag

    // The first enabled camera marked main, otherwise the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // The viewport in pixels: x, y of its bottom-left corner, width, height.
    glm::vec4 pixelRect() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // A ray from the near plane through the screen point (pixels, y from the bottom).
    Ray ScreenPointToRay(const glm::vec2& screenPos) const;
    Ray ViewportPointToRay(const glm::vec2& viewportPos) const;
    // x, y in pixels; z is the distance in front of the camera along its view direction.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // z is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
