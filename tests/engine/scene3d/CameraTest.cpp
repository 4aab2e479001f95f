// Camera projections: screen rays, world-to-screen round trips, viewports and the main camera.
#include <glm/gtx/norm.hpp>

#include "EngineFixture.h"
#include "engine/scene3d/Camera.h"

using namespace engine;

namespace {
// Checks that a Camera's conversions between world, screen and viewport agree with each other and
// with hand-computed values. Tests place cameras through MakeCamera and compare points and rays
// within a tolerance; the expected numbers rest on a 1280 by 720 screen. The last test follows
// which camera main() picks as cameras are flagged, disabled and deactivated.
constexpr float kEps = 1e-3f;

class CameraTest : public EngineTest {
  protected:
    Camera* MakeCamera(glm::vec3 pos, glm::vec3 euler = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetLocalPosition(pos);
        go->transform()->SetLocalEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, CentreRayAndHandedness) {
    Camera* cam = MakeCamera({0, 0, -10});
    Ray r = cam->ScreenPointToRay({640, 360});
    EXPECT_NEAR(r.direction.z, 1.f, 1e-5f);
    EXPECT_NEAR(r.origin.x, 0.f, 1e-5f);
    // Rays start on the near plane rather than at the camera's position.
    EXPECT_NEAR(r.origin.z, -10.f + cam->nearClipPlane, 1e-4f);
    glm::vec3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 640.f, kEps);
    EXPECT_NEAR(s.y, 360.f, kEps);
    EXPECT_NEAR(s.z, 10.f, kEps);
    // +x is right and +y is up on screen (y counted from the bottom).
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 640.f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 360.f);
    // The top edge of the view: half the vertical field of view above the axis.
    glm::vec3 top = cam->WorldToScreenPoint({0, std::tan(glm::radians(30.f)) * 10.f, 0});
    // With a 60 degree field of view, the visible half height at depth 10 is tan(30°) * 10, about
    // 5.77, which lands on y = 720.
    EXPECT_NEAR(top.y, 720.f, kEps);
    // In view space the camera looks down -z.
    glm::vec4 v = cam->worldToCameraMatrix() * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(v.z, -10.f, kEps);
    // A point behind the camera has a negative depth.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0.f);
}

TEST_F(CameraTest, ScreenRoundTripsInATurnedCamera) {
    Camera* cam = MakeCamera({3, 8, -6}, {40, -25, 10});
    cam->fieldOfView = 45.f;
    const glm::vec3 points[] = {{0, 0, 0}, {2, 0.5f, 3}, {-4, 1, 1}, {1, -2, 5}};
    for (const glm::vec3& w : points) {
        SCOPED_TRACE(::testing::Message() << w.x << "," << w.y << "," << w.z);
        glm::vec3 s = cam->WorldToScreenPoint(w);
        // Screen z is the depth along the camera's forward axis, not the straight-line distance;
        // ScreenToWorldPoint needs it to undo the projection.
        EXPECT_NEAR(s.z, glm::dot(w - cam->transform()->position(), cam->transform()->forward()), kEps);
        glm::vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_LT(glm::distance(back, w), 1e-3f);
        Ray r = cam->ScreenPointToRay(glm::vec2(s));
        glm::vec3 toW = w - r.origin;
        // Taking away the part along the ray leaves the sideways offset, so a length near zero
        // means the ray passes through w. The next check rules out a point behind the origin.
        EXPECT_LT(glm::length(toW - r.direction * glm::dot(toW, r.direction)), 1e-3f);
        EXPECT_GT(glm::dot(toW, r.direction), 0.f);
    }
}

TEST_F(CameraTest, ViewportRectAndOrthographic) {
    Camera* cam = MakeCamera({0, 0, 0});
    cam->rect = {0.5f, 0.f, 0.5f, 1.f};
    glm::vec3 s = cam->ViewportToScreenPoint({0, 0, 2});
    // The rect covers the right half of the screen, so viewport x 0 falls on pixel 640.
    EXPECT_NEAR(s.x, 640.f, kEps);
    EXPECT_NEAR(s.y, 0.f, kEps);
    EXPECT_NEAR(s.z, 2.f, kEps);
    glm::vec3 vp = cam->ScreenToViewportPoint({960, 540, 0});
    EXPECT_NEAR(vp.x, 0.5f, kEps);
    // (960 - 640) / 640 = 0.5 across the rect, and 540 / 720 = 0.75 up it.
    EXPECT_NEAR(vp.y, 0.75f, kEps);
    EXPECT_NEAR(cam->aspect(), 640.f / 720.f, 1e-5f);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 960.f, kEps);

    cam->rect = {};
    cam->orthographic = true;
    cam->orthographicSize = 4.f;
    Ray r = cam->ScreenPointToRay({0, 360});
    // orthographicSize is half the view's height, so the left edge lies 4 * 1280 / 720, about
    // 7.11, to the left. The origin moves with the pixel while the direction stays forward.
    EXPECT_NEAR(r.origin.x, -4.f * 1280.f / 720.f, kEps);
    EXPECT_NEAR(r.direction.z, 1.f, 1e-5f);
    glm::vec3 w{1.5f, -2.f, 7.f};
    EXPECT_LT(glm::distance(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w), 1e-3f);
}

TEST_F(CameraTest, MainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({0, 0, 0});
    Camera* second = MakeCamera({0, 0, 0});
    EXPECT_EQ(Camera::main(), first);
    second->isMainCamera = true;
    // The flag outranks creation order, but only while its camera is enabled.
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
