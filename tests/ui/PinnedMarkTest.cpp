// A UI element pinned over a 3D point, and the bobbing exclamation mark.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "../EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/ExclamationMark3D.h"
#include "ui/SyncCanvas3D.h"

namespace TamselPuzzle {

// Checks two scene helpers by running whole frames and then comparing transforms with a formula.
// The pinned element gets its hook and camera by hand, and after one frame its anchored position
// must equal the hook's viewport point scaled to a canvas 1080 units high. The mark needs no
// wiring; its position is worked out from the engine clock.
class PinnedMarkTest : public EngineTest {};

TEST_F(PinnedMarkTest, PinnedElementSitsOnTheHooksViewportPointInA1080HighFrame) {
    auto* camObj = engine::GameObject::Create("Cam");
    auto* cam = camObj->AddComponent<engine::Camera>();
    camObj->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* hook = engine::GameObject::Create("Hook");
    hook->transform()->SetPosition({1.5f, -0.8f, 0.f});
    auto* ui = engine::GameObject::Create("Pinned");
    auto* rect = ui->AddComponent<engine::ui::RectTransform>();
    auto* sync = ui->AddComponent<SyncCanvas3D>();
    sync->hookObject = hook;
    sync->cameraObject = camObj;
    Frames(1);
    const glm::vec3 v = cam->WorldToViewportPoint(hook->transform()->position());
    // The frame is 1080 units high whatever the window size, so only its width, 1080 times the
    // aspect, depends on the screen.
    const float aspect =
        static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    EXPECT_NEAR(rect->anchoredPosition.x, 1080.f * aspect * v.x, 1e-2f);
    EXPECT_NEAR(rect->anchoredPosition.y, 1080.f * v.y, 1e-2f);
    EXPECT_NE(v.x, 0.5f) << "the hook is off the centre";
    sync->hookObject = nullptr;  // nothing to follow: stays put
    const glm::vec2 before = rect->anchoredPosition;
    Frames(1);
    EXPECT_EQ(rect->anchoredPosition, before);
}

TEST_F(PinnedMarkTest, ExclamationMarkBobsAroundOneUnitDownAndSpinsNinetyDegreesASecond) {
    auto* mark = engine::GameObject::Create("Mark")->AddComponent<ExclamationMark3D>();
    Frames(60);
    const float t = engine::Time::time;
    // The clock is read after the frames have run, so the expected height uses the same time as
    // the last update; at t = 1 it is sin(3) * 0.07 - 1, about -0.99.
    const glm::vec3 p = mark->transform()->localPosition();
    EXPECT_NEAR(p.z, std::sin(t * 3.f) * 0.07f - 1.f, 1e-4f);
    EXPECT_EQ(p.x, 0.f);
    const glm::vec3 x = mark->transform()->localRotation() * glm::vec3(1.f, 0.f, 0.f);
    EXPECT_NEAR(x.z, 0.f, 1e-4f) << "turned about z only";
    const float deg = glm::degrees(std::atan2(x.y, x.x));
    // The absolute value accepts either direction of turn, and 1.5 degrees is one frame's turn
    // when 60 frames make a second.
    EXPECT_NEAR(std::abs(deg), 90.f, 1.5f) << "a second at 90 degrees a second";
}

}  // namespace TamselPuzzle
