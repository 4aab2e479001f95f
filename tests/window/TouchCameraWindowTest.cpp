// The touch camera panel's joystick and slider and the back swipe in the real window, driven by SDL
// finger events pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "SdlEvents.h"
#include "SmallWindow.h"
#include "editor/EditorCore.h"
#include "engine/backend/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/TouchCameraPanel.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"

using namespace TamselPuzzle;

namespace {

class TouchCameraWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        dataDir = std::filesystem::temp_directory_path() / "tp_touch_camera_window";
        std::filesystem::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        engine::EngineConfig config = SmallWindow("touch camera");
        config.screenWidth = 1280;
        config.screenHeight = 720;
        eng = std::make_unique<engine::Engine>(config);
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        SceneBuilders::CommandLineUiType = EditorUIType::Touch;
        SceneBuilders::RegisterAll(false);
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        auto editing = [] {
            engine::GameObject* go = engine::GameObject::Find("Game Scene");
            auto* graph = go ? go->GetComponent<engine::FsmRunner>() : nullptr;
            return graph && graph->CurrentState() == "Editing";
        };
        for (int i = 0; i < 900 && !editing(); ++i) Frames(1);
        ASSERT_TRUE(editing());
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        Frames(70);
    }
    void TearDown() override {
        eng.reset();
        SceneBuilders::CommandLineUiType.reset();
        engine::Input::simulateMouseWithTouches = false;
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dataDir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    // The middle of a UI element in window pixels, y from the top as SDL counts.
    static glm::vec2 PixelsOf(const char* name) {
        engine::GameObject* obj = engine::GameObject::Find(name);
        EXPECT_NE(obj, nullptr) << name;
        if (!obj) return {640.f, 360.f};
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* rt = obj->GetComponent<engine::ui::RectTransform>();
        const glm::vec2 p = engine::ui::Canvas::RootOf(obj)->CanvasToScreen(rt->canvasRect().center());
        return {p.x, static_cast<float>(engine::Screen::height) - p.y};
    }
    static void Finger(Uint32 type, glm::vec2 pixels) {
        SdlEvents::Finger(type, 5, pixels.x / static_cast<float>(engine::Screen::width),
                          pixels.y / static_cast<float>(engine::Screen::height));
    }
    // Down at `from`, over ten frames to `from + by`, held there `hold` frames, then up.
    void Drag(glm::vec2 from, glm::vec2 by, int hold) {
        Finger(SDL_FINGERDOWN, from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            Finger(SDL_FINGERMOTION, from + by * (static_cast<float>(i) / 10.f));
            Frames(1);
        }
        Frames(hold);
        blockerWhileHeld =
            engine::Views::IsVisible(TouchCameraPanel::kBlockerCategory, TouchCameraPanel::kBlockerView);
        Finger(SDL_FINGERUP, from + by);
        Frames(1);
    }
    static bool BlockerUp() {
        return engine::Views::IsVisible(TouchCameraPanel::kBlockerCategory, TouchCameraPanel::kBlockerView);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> eng;
    bool blockerWhileHeld = false;
};

TEST_F(TouchCameraWindow, JoystickTurnsAndSliderZoomsTheCamera) {
    const glm::vec2 button = PixelsOf("Touch Camera Button");
    Finger(SDL_FINGERDOWN, button);
    Frames(2);
    Finger(SDL_FINGERUP, button);
    Frames(3);
    ASSERT_TRUE(TouchCameraPanel::IsVisible());

    // Right on the joystick turns the rig about y; the blocker stays a tenth of a second after.
    engine::Transform* orbit = CameraControler::Inst->cameraOrbitObject;
    const float yaw = orbit->localEulerAngles().y;
    Drag(PixelsOf("Touch Camera Rotate"), {120.f, 0.f}, 30);
    EXPECT_TRUE(blockerWhileHeld);
    EXPECT_GT(std::remainder(orbit->localEulerAngles().y - yaw, 360.f), 20.f);
    EXPECT_TRUE(BlockerUp());
    Frames(8);
    EXPECT_FALSE(BlockerUp());
    const float turned = orbit->localEulerAngles().y;
    Frames(10);
    EXPECT_EQ(orbit->localEulerAngles().y, turned) << "released, the joystick stops";

    // Up on the slider brings the camera in; down takes it out.
    engine::Transform* distance = CameraControler::Inst->cameraDistanceObject;
    const float z = distance->localPosition().z;
    Drag(PixelsOf("Touch Camera Zoom"), {0.f, -90.f}, 20);
    EXPECT_TRUE(blockerWhileHeld);
    EXPECT_GT(distance->localPosition().z, z + 5.f);
    Frames(10);
    const float nearer = distance->localPosition().z;
    Drag(PixelsOf("Touch Camera Zoom"), {0.f, 90.f}, 20);
    EXPECT_LT(distance->localPosition().z, nearer - 5.f);
    EXPECT_GE(distance->localPosition().z, CameraControler::ZoomDistanceMin);
}

TEST_F(TouchCameraWindow, SwipeFromAnEdgeGoesBack) {
    auto menuOpen = [] {
        return engine::Views::IsVisible("General", "Main Menu Panel") ||
               engine::Views::IsVisible("General", "Free Mode Main Menu");
    };
    ASSERT_FALSE(menuOpen());
    Drag({8.f, 500.f}, {300.f, 0.f}, 2);
    Frames(10);
    EXPECT_TRUE(menuOpen()) << "back with nothing open opens the menu";
    Drag({1272.f, 500.f}, {-300.f, 0.f}, 2);
    Frames(10);
    EXPECT_FALSE(menuOpen()) << "back again closes it";
}

}  // namespace
