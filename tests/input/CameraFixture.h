// The game scene's map (turned as the game scene turns it, floor x/z, y up) with the camera rig, its map
// bound and the desktop camera steps, over the button layer's input.
#pragma once

#include <glm/glm.hpp>

#include "../world/LandFixture.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/EventSystem.h"
#include "input/BaseInputMouseModle.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/MapBound.h"
#include "input/MouseCameraController.h"

// Builds a scene in which camera and mouse code can run frame by frame: the base fixture's land,
// an input object, a main camera and the rig created around it. SetUp also puts the static screen
// size, map bound and input flags into a known state, since statics carry over from one test to
// the next. Tests queue input with the small helpers, run frames so that it takes effect, and read
// the result through the rig or as screen points.
class CameraTest : public LandTest {
  protected:
    using CameraControler = TamselPuzzle::CameraControler;
    using MapBound = TamselPuzzle::MapBound;

    void SetUp() override {
        LandTest::SetUp();
        // Tests write pixel positions against this size; the screen centre is 640, 360.
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        TamselPuzzle::ControlManager::UsingButtonControl = false;
        TamselPuzzle::MouseUX::IsOnUI = false;
        MapBound::Radius = 20.f;
        MapBound::Center = glm::vec3(0.f);
        CameraControler::RegisterLayers();
        land->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});

        auto* input = engine::GameObject::Create("Event System");
        input->AddComponent<engine::EventSystem>();
        input->AddComponent<TamselPuzzle::InputControl::BaseInputMouseModle>();
        input->AddComponent<TamselPuzzle::ControlManager>();

        auto* camObj = engine::GameObject::Create("Main Camera");
        camera = camObj->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        rig = CameraControler::CreateRig(camera);
        bound = rig->gameObject()->AddComponent<MapBound>();
        mouseCamera = rig->gameObject()->AddComponent<TamselPuzzle::MouseCameraController>();
        // The wheel controller is given the same distance object whose local z Dolly() reads.
        mouseCamera->cameraDollyObject = rig->cameraDistanceObject;
        // One frame passes with everything in place before the test body starts.
        Frames(1);
    }
    void TearDown() override {
        TamselPuzzle::MouseUX::IsOnUI = false;
        TamselPuzzle::MouseCameraController::IsPanning = TamselPuzzle::MouseCameraController::IsRotating =
            false;
        MapBound::Radius = 20.f;
        MapBound::Center = glm::vec3(0.f);
        // The base goes last, the reverse of SetUp.
        LandTest::TearDown();
    }

    // Only queues the move; nothing sees it until the next frame runs. The same holds for the
    // button and wheel helpers.
    static void MouseTo(glm::vec2 p) { engine::Input::Queue(engine::InputEvent::MouseMove(p)); }
    static void MouseButton(int b, bool down) {
        engine::Input::Queue(engine::InputEvent::MouseButton(b, down));
    }
    static void Wheel(float notches) { engine::Input::Queue(engine::InputEvent::Wheel({0.f, notches})); }
    // Frames enough for a tween of `seconds` to end.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 2); }
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // Negative when the camera is pulled back behind the orbit point.
    float Dolly() const { return rig->cameraDistanceObject->localPosition().z; }

    // These point at objects created through the engine; the fixture never deletes them.
    engine::Camera* camera = nullptr;
    CameraControler* rig = nullptr;
    MapBound* bound = nullptr;
    TamselPuzzle::MouseCameraController* mouseCamera = nullptr;
};

// The tolerance applies to each axis separately, not to the distance between the points.
inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}
