// The tool's model at the pointer in the real window: with a tool picked from the tool bar by SDL events,
// moving the mouse over a block draws the tool's model there, tinted by whether the tool may act on it;
// the layer panel's toggles lock the nested layers.
// Skipped when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "SdlEvents.h"
#include "editor/LayerManager.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/io/Files.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "input/LayerManagerUI.h"
#include "input/ToolCursorModelController.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

namespace {
using namespace TamselPuzzle;

struct CursorWindow {
    engine::Engine& eng;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.f / 60.f);
    }
    static int SdlY(float y) { return engine::Screen::height - static_cast<int>(y); }
    void MoveTo(glm::vec2 p, int frames = 2) {
        SdlEvents::MouseMove(static_cast<int>(p.x), SdlY(p.y));
        Frames(frames);
    }
    void Click(glm::vec2 p, Uint8 button = SDL_BUTTON_LEFT) {
        MoveTo(p);
        SdlEvents::MouseButton(static_cast<int>(p.x), SdlY(p.y), true, button);
        Frames(2);
        SdlEvents::MouseButton(static_cast<int>(p.x), SdlY(p.y), false, button);
        Frames(2);
    }
    void ClickUi(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* canvas = engine::ui::Canvas::RootOf(go);
        Click(canvas->CanvasToScreen(go->GetComponent<engine::ui::RectTransform>()->canvasRect().center()));
    }
    static glm::vec2 ScreenOf(HexMapTools::HexCoordinates c) {
        return glm::vec2(
            engine::Camera::main()->WorldToScreenPoint(Land::Inst->GetBlock(c)->transform()->position()));
    }
    static std::string EditorState() {
        engine::GameObject* go = engine::GameObject::Find("Mouse UX");
        return go ? go->GetComponent<engine::FsmRunner>()->CurrentState() : "(none)";
    }
};

// The mean colour of a square and how many of its pixels differ clearly from another read.
struct Square {
    glm::vec3 mean{0.f};
    int changed = 0;
};
Square Compare(const engine::Image& now, const engine::Image& before) {
    Square s;
    const auto& a = now.Pixels();
    const auto& b = before.Pixels();
    const std::size_t n = a.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        int d = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            s.mean[static_cast<int>(k)] += a[i * 4 + k] / 255.f / static_cast<float>(n);
            d += std::abs(a[i * 4 + k] - b[i * 4 + k]);
        }
        if (d > 30) ++s.changed;
    }
    return s;
}
}  // namespace

TEST(CursorWindow, PickedToolsModelIsDrawnAtThePointerInItsValidOrNotValidTint) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("tp_window_cursor_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    engine::Paths::SetDataDir(dataDir);
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    config.windowTitle = "tool cursor";
    {
        engine::Engine eng(config);
        ASSERT_NE(eng.renderer(), nullptr) << "a display is set but no window opened";
        CursorWindow w{eng};
        SceneBuilders::RegisterAll(false);
        PlatformManager::Init();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 600 && CursorWindow::EditorState() != "Idle"; ++i) w.Frames(1);
        ASSERT_EQ(CursorWindow::EditorState(), "Idle");
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        w.Frames(90);                     // the camera settles
        w.MoveTo(CursorWindow::ScreenOf({0, 0}));
        for (int i = 0; i < 10; ++i) {  // closer with the wheel
            SdlEvents::Wheel(1.f);
            w.Frames(20);
        }

        const HexMapTools::HexCoordinates cell{1, 0};
        const glm::vec2 at = CursorWindow::ScreenOf(cell);
        constexpr int Side = 10;
        engine::Image square;
        eng.AddFrameHook(engine::FramePhase::Render, [&] {
            // Just above the block's top, where the model stands.
            square = eng.renderer()->ReadPixels(static_cast<int>(at.x) - Side / 2, static_cast<int>(at.y) + 2,
                                                Side, Side);
        });
        w.MoveTo(at, 3);
        const engine::Image bare = square;

        w.ClickUi("Catalog village");
        w.ClickUi("village1");
        ASSERT_EQ(CursorWindow::EditorState(), "Tool");
        w.MoveTo(at + glm::vec2(1.f, 0.f), 3);
        ASSERT_TRUE(ToolCursorModelController::ToolValid) << "a village may stand on an earth block";
        if (const char* shot = std::getenv("CURSOR_SHOT")) {
            bool taken = false;
            eng.AddFrameHook(engine::FramePhase::Render, [&] {
                if (taken) return;
                taken = true;
                auto png = eng.renderer()->ReadPixels(0, 0, 1280, 720).EncodePng();
                if (png) engine::Files::WriteAtomic(shot, *png);
            });
            w.Frames(1);
        }
        const Square valid = Compare(square, bare);
        EXPECT_GE(valid.changed, Side * Side / 2) << "the village model drawn over the block";
        EXPECT_GT(valid.mean.y, valid.mean.x) << "valid: the green tint";

        w.ClickUi("Catalog train");  // scrolls the train tool into view
        w.ClickUi("Train");
        w.MoveTo(at, 3);
        ASSERT_FALSE(ToolCursorModelController::ToolValid) << "a train needs a track";
        const Square notValid = Compare(square, bare);
        EXPECT_GE(notValid.changed, Side * Side / 4) << "the train model drawn over the block";
        EXPECT_GT(notValid.mean.x, notValid.mean.y) << "not valid: the red tint";

        w.Click(at, SDL_BUTTON_RIGHT);  // leaves tool mode: the model goes
        w.MoveTo(at + glm::vec2(1.f, 0.f), 3);
        EXPECT_LT(Compare(square, bare).changed, Side * Side / 10);

        // The layer panel: locking what stands on tracks locks tracks and blocks too.
        w.ClickUi("Layer ontrack");
        EXPECT_TRUE(LayerManager::IsLocking(EditorLayer::OnTrack));
        EXPECT_TRUE(LayerManager::IsLocking(EditorLayer::Block));
        EXPECT_TRUE(LayerManagerUI::Inst->blockToggle->isOn());
        w.ClickUi("Layer block");
        EXPECT_FALSE(LayerManager::IsLocking(EditorLayer::OnTrack));
        EXPECT_FALSE(LayerManagerUI::Inst->trackToggle->isOn());
    }
    engine::Paths::SetDataDir({});
    std::filesystem::remove_all(dataDir);
}
