// The touch camera panel's joystick and slider and the back swipe in the real window, driven by SDL
// finger events pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "TouchWindow.h"
#include "WidgetClicks.h"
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
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "platform/PlatformManager.h"
#include "ui/SettingsPanel.h"

using namespace TamselPuzzle;

namespace {

class TouchCameraWindow : public TouchWindow {
  protected:
    // The middle of a UI element in window pixels, y from the top as SDL counts.
    // `at` is a fraction of the element's rectangle.
    static glm::vec2 PixelsOf(const engine::GameObject* obj, glm::vec2 at = {0.5f, 0.5f}) {
        EXPECT_NE(obj, nullptr);
        if (!obj) return {640.f, 360.f};
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto r = obj->GetComponent<engine::ui::RectTransform>()->canvasRect();
        const glm::vec2 p = engine::ui::Canvas::RootOf(obj)->CanvasToScreen(r.min() + r.size() * at);
        return {p.x, static_cast<float>(engine::Screen::height) - p.y};
    }
    static glm::vec2 PixelsOf(const char* name) { return PixelsOf(engine::GameObject::Find(name)); }
    void Tap(glm::vec2 pixels) {
        Finger(SDL_FINGERDOWN, pixels);
        Frames(2);
        Finger(SDL_FINGERUP, pixels);
        Frames(3);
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

    bool blockerWhileHeld = false;
};

TEST_F(TouchCameraWindow, JoystickTurnsAndSliderZoomsTheCamera) {
    Tap(PixelsOf("Touch Camera Button"));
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

TEST_F(TouchCameraWindow, MarginSliderInTheSettingsMovesTheSidePanelsAndIsSaved) {
    Tap(PixelsOf("Menu Button"));
    Tap(PixelsOf("Settings"));
    ASSERT_TRUE(SettingsPanel::IsVisible());
    engine::GameObject* holder = engine::GameObject::Find("Touch Camera Holder");
    const glm::vec2 before = PixelsOf(holder, {1.f, 0.f});
    // Three quarters along the slider: 120 of its 160 pixels.
    Tap(PixelsOf(WidgetClicks::Under("Setting Panel", "Margin Slider"), {0.75f, 0.5f}));
    EXPECT_NEAR(SystemTool::Inst->CurrentSettings.screenMargin, 120.f, 1.f);
    EXPECT_NEAR(PixelsOf(holder, {0.f, 0.f}).x, 120.f, 1.5f);
    EXPECT_NEAR(PixelsOf(holder, {1.f, 0.f}).x, before.x + 64.f - 120.f, 1.5f) << "the right edge too";
    Tap(PixelsOf(WidgetClicks::Under("Setting Panel", "Close")));
    EXPECT_FALSE(SettingsPanel::IsVisible());
    const auto saved = MultiPlatformTool::Load<GameSaveSettings>(SystemTool::SettingsPath().string());
    ASSERT_TRUE(saved.has_value());
    EXPECT_NEAR(saved->screenMargin, 120.f, 1.f);
}

}  // namespace
