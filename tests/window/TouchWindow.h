// The touch game scene in the real window, for the window tests that play it by finger: every finger an
// SDL touch event pushed into SDL's queue. Skips when there is no display.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ScratchDataDir.h"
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
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

// Boots the game into its editor with the touch interface and turns widgets and land blocks into
// finger taps. SetUp makes the scratch directory, then the engine, loads the scene and steps
// frames until the state machine reports Editing. A test then asks an Of helper for a position as
// window fractions and passes it to Tap, which queues the finger events and steps the engine so
// they are handled. Positions hold only for the current camera and layout, so take them just
// before use.
class TouchWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        data.emplace("tp_touch_window");
        engine::EngineConfig config = SmallWindow("touch");
        config.screenWidth = 1280;
        config.screenHeight = 720;
        eng = std::make_unique<engine::Engine>(config);
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        SceneBuilders::CommandLineUiType = EditorUIType::Touch;
        SceneBuilders::RegisterAll(false);
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        // Gives up after 900 steps of a sixtieth of a second, 15 seconds of game time; the
        // assertion below then reports the state reached.
        for (int i = 0; i < 900 && State() != "Editing"; ++i) Frames(1);
        ASSERT_EQ(State(), "Editing");
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        // 70 frames are about 1.17 seconds, just past that second.
        Frames(70);                       // the touch camera comes on a second after the start
    }
    void TearDown() override {
        // Also runs after a skipped SetUp, when both resets find nothing to release. The engine
        // goes before the data directory it ran on.
        eng.reset();
        // Static, so the touch choice would otherwise carry over into later tests in the same
        // process.
        SceneBuilders::CommandLineUiType.reset();
        engine::Input::simulateMouseWithTouches = false;
        data.reset();
    }
    static std::string State() {
        engine::GameObject* go = engine::GameObject::Find("Game Scene");
        auto* graph = go ? go->GetComponent<engine::FsmRunner>() : nullptr;
        // An empty name while the object or its runner does not exist keeps SetUp's loop waiting.
        return graph ? graph->CurrentState() : "";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    // Window fractions (y from the top), as SDL gives a finger.
    static glm::vec2 Fraction(glm::vec2 screen) {
        // Screen points count y from the bottom, hence the flip: in a 1280 by 720 window, (320,
        // 540) becomes (0.25, 0.25).
        return {screen.x / engine::Screen::width, 1.f - screen.y / engine::Screen::height};
    }
    static glm::vec2 OfBlock(int x, int y) {
        const LandBlock* b = Land::Inst->GetBlock({x, y});
        return Fraction(glm::vec2(engine::Camera::main()->WorldToScreenPoint(b->transform()->position())));
    }
    static glm::vec2 OfUi(const std::string& name) {
        engine::GameObject* obj = engine::GameObject::Find(name);
        EXPECT_NE(obj, nullptr) << name;
        // EXPECT records the failure but does not return, so the window's centre stands in for the
        // missing element.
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
        // Tries a five by five grid, 0.1 to 0.9 of each side, and takes the first point whose
        // front hit belongs to the element.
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
        // Down and up share finger id 7, so they form one touch, with frames between them for the
        // press to register.
        SdlEvents::Finger(SDL_FINGERDOWN, 7, f.x, f.y);
        Frames(2);
        SdlEvents::Finger(SDL_FINGERUP, 7, f.x, f.y);
        Frames(3);
    }

    std::optional<ScratchDataDir> data;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace TamselPuzzle
