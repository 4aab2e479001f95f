// Touch play in the real window: the touch game scene built by its own builder, every finger an SDL
// touch event pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/CameraControler.h"
#include "input/TouchUX.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

using namespace TamselPuzzle;

namespace {

class TouchWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        dataDir = std::filesystem::temp_directory_path() / "tp_touch_window";
        std::filesystem::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        engine::EngineConfig config = SmallWindow("touch");
        config.screenWidth = 1280;
        config.screenHeight = 720;
        eng = std::make_unique<engine::Engine>(config);
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        SceneBuilders::CommandLineUiType = EditorUIType::Touch;
        SceneBuilders::RegisterAll(false);
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 900 && State() != "Editing"; ++i) Frames(1);
        ASSERT_EQ(State(), "Editing");
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        Frames(70);                       // the touch camera comes on a second after the start
    }
    void TearDown() override {
        eng.reset();
        SceneBuilders::CommandLineUiType.reset();
        engine::Input::simulateMouseWithTouches = false;
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dataDir);
    }
    static std::string State() {
        engine::GameObject* go = engine::GameObject::Find("Game Scene");
        auto* graph = go ? go->GetComponent<engine::FsmRunner>() : nullptr;
        return graph ? graph->CurrentState() : "";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    // Window fractions (y from the top), as SDL gives a finger.
    static glm::vec2 Fraction(glm::vec2 screen) {
        return {screen.x / engine::Screen::width, 1.f - screen.y / engine::Screen::height};
    }
    static glm::vec2 OfBlock(int x, int y) {
        const LandBlock* b = Land::Inst->GetBlock({x, y});
        return Fraction(glm::vec2(engine::Camera::main()->WorldToScreenPoint(b->transform()->position())));
    }
    static glm::vec2 OfUi(const std::string& name) {
        engine::GameObject* obj = engine::GameObject::Find(name);
        EXPECT_NE(obj, nullptr) << name;
        if (!obj) return {0.5f, 0.5f};
        engine::ui::Canvas::ForceUpdateCanvases();
        auto* rt = obj->GetComponent<engine::ui::RectTransform>();
        return Fraction(engine::ui::Canvas::RootOf(obj)->CanvasToScreen(rt->canvasRect().center()));
    }
    // A point of the element that no other element covers (the goal list overlaps the tool panel).
    static glm::vec2 OfUncovered(const std::string& name) {
        engine::GameObject* obj = engine::GameObject::Find(name);
        EXPECT_NE(obj, nullptr) << name;
        if (!obj) return {0.5f, 0.5f};
        engine::ui::Canvas::ForceUpdateCanvases();
        auto* rt = obj->GetComponent<engine::ui::RectTransform>();
        const auto rect = rt->canvasRect();
        const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(obj);
        for (float v = 0.1f; v < 1.f; v += 0.2f)
            for (float u = 0.1f; u < 1.f; u += 0.2f) {
                const glm::vec2 s = canvas->CanvasToScreen(rect.min() + rect.size() * glm::vec2(u, v));
                const auto hits = engine::EventSystem::current()->RaycastAll(s);
                if (!hits.empty() && hits.front().gameObject->transform()->IsChildOf(obj->transform()))
                    return Fraction(s);
            }
        ADD_FAILURE() << name << " is covered everywhere";
        return {0.5f, 0.5f};
    }
    void Tap(glm::vec2 f) {
        SdlEvents::Finger(SDL_FINGERDOWN, 7, f.x, f.y);
        Frames(2);
        SdlEvents::Finger(SDL_FINGERUP, 7, f.x, f.y);
        Frames(3);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(TouchWindow, OneFingerDrawsATrackLineOfSeveralCells) {
    Tap(OfUncovered("Track Create Mode"));
    ASSERT_EQ(TouchUX::CurrentState(), TouchUX::State::Track);
    const int before = Land::Inst->TracksFlag.Count();
    const glm::vec2 from = OfBlock(0, 0);
    SdlEvents::Finger(SDL_FINGERDOWN, 3, from.x, from.y);
    Frames(1);
    for (int x = 0; x <= 3; ++x) {
        const glm::vec2 p = OfBlock(x, 0);
        for (int i = 1; i <= 4; ++i) {
            SdlEvents::Finger(SDL_FINGERMOTION, 3, p.x + 0.0005f * i, p.y);
            Frames(1);
        }
    }
    const glm::vec2 to = OfBlock(3, 0);
    SdlEvents::Finger(SDL_FINGERUP, 3, to.x, to.y);
    Frames(3);
    EXPECT_GE(Land::Inst->TracksFlag.Count(), before + 3);
    Tap(OfUi(std::string("Touch Track Panel")));  // the caption: no change
    EXPECT_EQ(TouchUX::CurrentState(), TouchUX::State::Track);
}

TEST_F(TouchWindow, ATapOpensTheContextPopUp) {
    Tap(OfBlock(1, 0));
    EXPECT_EQ(TouchUX::CurrentState(), TouchUX::State::Context);
    EXPECT_TRUE(TouchUX::IsTouchContextVisible());
    Tap(OfUi("Close Context"));
    EXPECT_EQ(TouchUX::CurrentState(), TouchUX::State::Idle);
    EXPECT_FALSE(TouchUX::IsTouchContextVisible());
}

TEST_F(TouchWindow, TwoFingersPinchTheCameraWithinItsLimits) {
    engine::Transform* d = CameraControler::Inst->cameraDistanceObject;
    auto pinch = [&](float from, float to) {
        SdlEvents::Finger(SDL_FINGERDOWN, 1, 0.5f - from, 0.5f);
        SdlEvents::Finger(SDL_FINGERDOWN, 2, 0.5f + from, 0.5f);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float r = from + (to - from) * i / 10.f;
            SdlEvents::Finger(SDL_FINGERMOTION, 1, 0.5f - r, 0.5f);
            SdlEvents::Finger(SDL_FINGERMOTION, 2, 0.5f + r, 0.5f);
            Frames(1);
        }
        SdlEvents::Finger(SDL_FINGERUP, 1, 0.5f - to, 0.5f);
        SdlEvents::Finger(SDL_FINGERUP, 2, 0.5f + to, 0.5f);
        Frames(3);
    };
    const float start = d->localPosition().z;
    pinch(0.05f, 0.15f);
    EXPECT_GT(d->localPosition().z, start) << "spreading brings the camera nearer";
    for (int i = 0; i < 4; ++i) pinch(0.05f, 0.2f);
    EXPECT_FLOAT_EQ(d->localPosition().z, CameraControler::ZoomDistanceMax);
    for (int i = 0; i < 6; ++i) pinch(0.2f, 0.01f);
    EXPECT_FLOAT_EQ(d->localPosition().z, CameraControler::ZoomDistanceMin);
}

}  // namespace
