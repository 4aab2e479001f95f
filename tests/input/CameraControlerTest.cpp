// The camera rig: reset pose, pan within the map's radius, focus tweens and the cached floor ray.
#include <cmath>
#include <string>

#include "CameraFixture.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/PlaneCollider.h"

// Drives the camera rig through CameraControler's static calls and checks where the orbit object,
// the camera or a screen point ends up. Poses are compared in world or local units, the clamped
// focus in pixels of the fixture's 1280 by 720 screen. Mouse moves are only queued, so a frame has
// to run before a pan step can read them, and tweens need frames to reach their end. The last test
// looks at the static ray cache, where the frame in which a pick is made matters as much as its
// arguments.
TEST_F(CameraTest, ResetLooksAtTheOrbitPointFromFiftyUnitsAtThirtyDegrees) {
    rig->cameraOrbitObject->SetLocalPosition({4.f, 0.f, -3.f});
    rig->cameraOrbitObject->SetLocalEulerAngles({0.f, 75.f, 0.f});
    rig->cameraTiltObject->SetLocalEulerAngles({80.f, 0.f, 0.f});
    rig->cameraDistanceObject->SetLocalPosition({0.f, 0.f, -120.f});
    CameraControler::ResetCamera();

    ExpectNear(rig->cameraOrbitObject->position(), rig->cameraSystemObject->position(), 1e-5f,
               "orbit at centre");
    EXPECT_NEAR(rig->cameraOrbitObject->localEulerAngles().y, 0.f, 1e-4f);
    const glm::vec3 cam = camera->transform()->position();
    const float s30 = 0.5f, c30 = std::sqrt(3.f) / 2.f;
    // The tilt of 30 degrees splits the 50 units into a height of 25 and about 43.3 units back
    // along z.
    ExpectNear(cam, {0.f, 50.f * s30, -50.f * c30}, 1e-3f, "camera position");
    const glm::vec3 toOrbit = glm::normalize(rig->cameraOrbitObject->position() - cam);
    EXPECT_NEAR(glm::dot(camera->transform()->forward(), toOrbit), 1.f, 1e-5f) << "looks at the orbit point";
}

TEST_F(CameraTest, PanMovesWithTheDragAndStopsAtTheMapRadius) {
    // Small enough for the far cases to hit it. The diagonal drag of 3 and 4 screens would move
    // the orbit by 18.75 and 25 units, a length of 31.25; scaled back to 5 that is 3 and 4, so the
    // direction survives. Clamping each axis by itself would give 5 and 5.
    MapBound::Radius = 5.f;
    struct Case {
        std::string name;
        float yaw;
        glm::vec2 drag;  // in screens
        glm::vec3 expected;
    };
    // At the reset distance of 50 one screen of drag moves the orbit 6.25 units, against the drag.
    const Case cases[] = {
        {"small drag right", 0.f, {0.1f, 0.f}, {-0.625f, 0.f, 0.f}},
        {"small drag down", 0.f, {0.f, -0.2f}, {0.f, 0.f, 1.25f}},
        {"far right: stops at the radius", 0.f, {4.f, 0.f}, {-5.f, 0.f, 0.f}},
        {"far diagonal: at the radius, same direction", 0.f, {3.f, 4.f}, {-3.f, 0.f, -4.f}},
        {"turned orbit: drag turned with it", 90.f, {0.1f, 0.f}, {0.f, 0.f, 0.625f}},
    };
    for (const Case& c : cases) {
        CameraControler::ResetCamera();
        // Has to follow the reset, which turns the yaw back to 0.
        rig->cameraOrbitObject->SetLocalEulerAngles({0.f, c.yaw, 0.f});
        MouseTo({640.f, 360.f});
        // Lets the queued move arrive, so that the pan starts from the screen centre and not from
        // where the last case left the mouse.
        Frames(1);
        CameraControler::PanCameraStart();
        MouseTo({640.f + c.drag.x * 1280.f, 360.f + c.drag.y * 720.f});
        Frames(1);
        CameraControler::PanCamera();
        ExpectNear(rig->cameraOrbitObject->localPosition(), c.expected, 1e-3f, c.name);
    }
}

TEST_F(CameraTest, FocusTweensTheOrbitOntoTheObjectAndEndsWithTheFinishStep) {
    auto* obj = engine::GameObject::Create("Target");
    obj->transform()->SetPosition({10.f, 3.f, 5.f});
    log.Clear();
    const float time = CameraControler::CameraFocusToObject(obj, 1.f, false);
    // Only the floor distance counts: 10 and 5 give about 11.18 units, and at 0.1 second per unit
    // about 1.12 seconds. The object's height of 3 adds nothing.
    EXPECT_NEAR(time, std::sqrt(125.f) * 0.1f, 1e-4f);
    EXPECT_TRUE(CameraControler::IsAnimating());
    Frames(2);
    EXPECT_FALSE(log.Contains("MouseUX.OnCameraAnimationFinished"));
    Run(time);
    ExpectNear(rig->cameraOrbitObject->position(), {10.f, 0.f, 5.f}, 1e-4f, "end pose at the rig's height");
    EXPECT_FALSE(CameraControler::IsAnimating());
    EXPECT_EQ(log.Count("MouseUX.OnCameraAnimationFinished"), 1);
    EXPECT_EQ(log.Count("SelectionBox.ExitSelection"), 1);

    // Already there: no tween, no finish step.
    log.Clear();
    // Only the height changes, so the floor distance stays 0 and there is nothing to tween.
    obj->transform()->SetPosition({10.f, 7.f, 5.f});
    EXPECT_EQ(CameraControler::CameraFocusToObject(obj, 1.f, false), 0.f);
    EXPECT_FALSE(CameraControler::IsAnimating());
    Run(0.5f);
    EXPECT_FALSE(log.Contains("MouseUX.OnCameraAnimationFinished"));

    // No object gives -1, which callers can tell from the 0 of an orbit that is already in place.
    EXPECT_EQ(CameraControler::CameraFocusToObject(nullptr, 1.f, false), -1.f);
}

TEST_F(CameraTest, ClampedFocusBringsAFarObjectOnlyToTheEdgeOfTheCentralCircle) {
    auto* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(CameraControler::MouseFloorGridLayer);
    floor->AddComponent<engine::PlaneCollider>();
    const glm::vec2 centre{640.f, 360.f};
    // The circle's diameter is 0.7 of the screen height, so the radius is 252 pixels.
    const float r = 720.f * 0.7f * 0.5f;
    struct Case {
        std::string name;
        glm::vec3 at;
        bool moves;
    };
    const Case cases[] = {
        {"inside the circle: stays", {3.f, 0.f, 2.f}, false},
        {"off to the right", {45.f, 0.f, 0.f}, true},
        {"off to the left and ahead", {-40.f, 0.f, 10.f}, true},
    };
    for (const Case& c : cases) {
        CameraControler::ResetCamera();
        // The reset centres the orbit on the system object, wherever that stands; this puts the
        // system object itself at the world origin for each case.
        rig->cameraSystemObject->SetPosition(glm::vec3(0.f));
        Frames(1);
        auto* obj = engine::GameObject::Create(c.name);
        obj->transform()->SetPosition(c.at);
        const glm::vec2 before = ScreenOf(c.at) - centre;
        const float time = CameraControler::CameraFocusToObject(obj, 1.f, true);
        // Even a time of 0 runs two frames, enough for an unwanted move to show.
        Run(std::max(time, 0.f));
        const glm::vec2 after = ScreenOf(c.at) - centre;
        if (!c.moves) {
            EXPECT_NEAR(time, 0.f, 1e-3f) << c.name;
            EXPECT_NEAR(glm::length(after - before), 0.f, 0.5f) << c.name;
            continue;
        }
        EXPECT_GT(time, 0.f) << c.name;
        EXPECT_GT(glm::length(before), r) << c.name << ": the case starts outside";
        EXPECT_NEAR(glm::length(after), r, 1.f) << c.name;
        // Together with the radius check, this says the object came straight towards the centre
        // and stopped at the circle's edge, within a pixel.
        EXPECT_NEAR(glm::dot(glm::normalize(after), glm::normalize(before)), 1.f, 1e-3f) << c.name;
        engine::GameObject::Destroy(obj);
    }
}

TEST_F(CameraTest, FloorRayIsCachedPerFramePointAndMaskUnlessALongerOneIsAsked) {
    // BlockLayer is a layer index and has to be shifted into a mask, while FloorTestLayer is
    // already a mask.
    const int block = 1 << CameraControler::BlockLayer;
    const int both = CameraControler::FloorTestLayer;
    auto box = [](const char* name, glm::vec3 at) {
        auto* o = engine::GameObject::Create(name);
        o->SetLayer(CameraControler::BlockLayer);
        o->transform()->SetPosition(at);
        o->AddComponent<engine::BoxCollider>();
        return o;
    };
    auto* a = box("A", {0.f, 0.f, 0.f});
    auto* b = box("B", {8.f, 0.f, 0.f});
    const glm::vec2 sa = ScreenOf(a->transform()->position());
    const glm::vec2 sb = ScreenOf(b->transform()->position());
    const glm::vec2 empty{5.f, 700.f};
    ASSERT_NE(both, block) << "the floor mask holds both layers";

    Frames(1);
    using Hit = engine::GameObject*;
    auto pick = [](glm::vec2 at, float distance, int mask) -> Hit {
        return CameraControler::RayPickFloorPoint(at, distance, mask).gameObject;
    };
    EXPECT_EQ(pick(sa, 100.f, both), a);
    EXPECT_EQ(pick(sb, 100.f, both), b) << "another point in the same frame casts its own ray";
    const int castFrame = CameraControler::_rayTime;
    EXPECT_EQ(pick(sb, 50.f, both), b) << "a shorter ray through the same point is the cached one";
    // A fresh cast would have left 50 here, so the stored 100 shows that the longer ray was
    // reused.
    EXPECT_EQ(CameraControler::_rayDistanceUsed, 100.f) << "no new cast";
    EXPECT_EQ(CameraControler::_rayTime, castFrame);
    EXPECT_EQ(pick(sa, 200.f, both), a) << "back to the first point: cast again";
    // Point, frame and distance are the same as in the pick before; only the mask differs, and it
    // still includes the box.
    EXPECT_EQ(pick(sa, 200.f, block), a) << "another mask casts again";
    Frames(1);
    EXPECT_EQ(pick(sb, 100.f, both), b) << "a new frame casts again";
    Frames(1);
    EXPECT_EQ(pick(empty, 100.f, both), nullptr);
    // A miss gives no point at all, not a default position a caller could take for a real one.
    EXPECT_EQ(CameraControler::GetFloorPoint(empty), std::nullopt);
}
