// The solution mark faces the game camera and hides on Ctrl+Shift+Q until its object shows it again.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "../EngineFixture.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/scene3d/Camera.h"
#include "levels/GameSceneManager.h"
#include "ui/SolutionIcon.h"

namespace TamselPuzzle {

// Checks the mark with a hand-made camera and queued keys: it must turn with the camera, and the
// full key chord must hide it until Show is called. The camera is passed through the static
// GameSceneManager::CurrentCamera, so TearDown clears that pointer before the base class cleans
// up.
class SolutionIconTest : public EngineTest {
  protected:
    void TearDown() override {
        GameSceneManager::CurrentCamera = nullptr;
        EngineTest::TearDown();
    }
    static void Key(engine::KeyCode k, bool down) { engine::Input::Queue(engine::InputEvent::Key(k, down)); }
};

TEST_F(SolutionIconTest, FacesTheCameraAndHidesOnTheKeyChord) {
    auto* camObj = engine::GameObject::Create("Camera");
    camObj->transform()->SetPosition({0.f, 10.f, -10.f});
    camObj->transform()->LookAt({0.f, 0.f, 0.f});
    GameSceneManager::CurrentCamera = camObj->AddComponent<engine::Camera>();
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<SolutionIcon>();
    icon->transform()->SetPosition({3.f, 1.f, 2.f});
    Frames(1);
    // A dot product near 1 means the mark points the same way as the camera looks; turned back
    // towards the camera it would give about -1.
    EXPECT_GT(glm::dot(icon->transform()->forward(), camObj->transform()->forward()), 0.999f);

    // Q alone, or with one modifier, does nothing.
    Key(engine::KeyCode::LeftControl, true);
    Key(engine::KeyCode::Q, true);
    Frames(1);
    Key(engine::KeyCode::Q, false);
    EXPECT_TRUE(icon->IsShown());
    Key(engine::KeyCode::LeftShift, true);
    Frames(1);
    // Pressed a frame after Shift, so both modifiers are already held.
    Key(engine::KeyCode::Q, true);
    Frames(1);
    EXPECT_FALSE(icon->IsShown());
    for (auto k : {engine::KeyCode::Q, engine::KeyCode::LeftShift, engine::KeyCode::LeftControl})
        Key(k, false);
    Frames(3);
    EXPECT_FALSE(icon->IsShown());
    icon->Show();
    EXPECT_TRUE(icon->IsShown());
}

}  // namespace TamselPuzzle
