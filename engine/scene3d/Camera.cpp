// Camera math: the view flips z so that OpenGL's conventions hold in view and clip space.
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

// The first enabled camera marked as main wins, in the order they were enabled. Without a marked
// one the first enabled camera stands in, and null means none is enabled.
Camera* Camera::main() {
    for (Camera* c : Cameras()) {
        if (c->isMainCamera) return c;
    }
    return Cameras().empty() ? nullptr : Cameras().front();
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

void Camera::OnEnable() {
    auto& all = Cameras();
    // The search keeps a repeated OnEnable from listing the camera twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
    auto& all = Cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Scales the fractional rect to pixels as (x, y, width, height), so callers read the width from z
// and the height from w. On a 1920-wide screen, x 0.5 and width 0.5 both give 960.
glm::vec4 Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    glm::vec4 r = pixelRect();
    return r.w > 0.f ? r.z / r.w : 1.f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Rigid pose only: the camera object's scale does not distort the view.
    const Transform* t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.f), t->position()) * glm::mat4_cast(t->rotation());
    // The flip comes after the inverse pose: a point 5 units along the camera's own +z ends at
    // view z -5, which is in front by OpenGL's convention.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the visible height: 5 at aspect 2 shows an area 20 wide and 10
        // high.
        float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ViewportPointToRay(const glm::vec2& vp) const {
    glm::mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    glm::vec2 ndc = vp * 2.f - 1.f;
    // The same viewport point is taken back to world space on the near (-1) and far (1) clip
    // planes. Each needs its own divide by w before the difference gives the direction.
    glm::vec4 n = inv * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 f = inv * glm::vec4(ndc, 1.f, 1.f);
    glm::vec3 nearP = glm::vec3(n) / n.w;
    glm::vec3 farP = glm::vec3(f) / f.w;
    return Ray(nearP, farP - nearP);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPos) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screenPos, 0.f))));
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.f);
    glm::vec4 clip = projectionMatrix() * view;
    // The tiny substitute avoids dividing by zero for a point level with a perspective camera. The
    // returned z is the distance in front, negative for points behind.
    float w = clip.w != 0.f ? clip.w : 1e-20f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc + 1.f) * 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    // Through the view ray of the point, at view depth z.
    glm::vec3 vp = ScreenToViewportPoint(screen);
    glm::vec2 ndc = glm::vec2(vp) * 2.f - 1.f;
    glm::vec3 viewPos;
    if (orthographic) {
        viewPos = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, -screen.z};
    } else {
        float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // Undoes the perspective at the given depth: with a 90 degree view and aspect 1, ndc.x 0.5
        // at depth 10 gives view x 5 and z -10.
        viewPos = {ndc.x * tanHalf * aspect() * screen.z, ndc.y * tanHalf * screen.z, -screen.z};
    }
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(viewPos, 1.f));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& vp) const {
    glm::vec4 r = pixelRect();
    return {r.x + vp.x * r.z, r.y + vp.y * r.w, vp.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    glm::vec4 r = pixelRect();
    // A viewport without width or height yields 0 on that axis instead of dividing by zero; depth
    // passes through unchanged.
    return {r.z > 0.f ? (screen.x - r.x) / r.z : 0.f, r.w > 0.f ? (screen.y - r.y) / r.w : 0.f, screen.z};
}

}  // namespace engine
