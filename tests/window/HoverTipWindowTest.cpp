// The map objects' tooltip in the real window: a village placed from the tool bar by SDL events, the
// pointer resting on it brings up its text beside the pointer (read back as pixels), and the pointer
// over the tool bar or a bare block takes it away. The weather catalog's buttons set the weather.
// Skipped when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <imgui.h>

#include "SdlEvents.h"
#include "WidgetClicks.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/io/Files.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Views.h"
#include "levels/EditorUIManager.h"
#include "levels/Environment.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "ui/HoverMessenger.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

namespace {
using namespace TamselPuzzle;

struct HoverWindow {
    engine::Engine& eng;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.f / 60.f);
    }
    void MoveTo(glm::vec2 p, int frames = 2) {
        SdlEvents::MouseMove(static_cast<int>(p.x), engine::Screen::height - static_cast<int>(p.y));
        Frames(frames);
    }
    void Click(glm::vec2 p, Uint8 button = SDL_BUTTON_LEFT) {
        MoveTo(p);
        const int x = static_cast<int>(p.x), y = engine::Screen::height - static_cast<int>(p.y);
        SdlEvents::MouseButton(x, y, true, button);
        Frames(2);
        SdlEvents::MouseButton(x, y, false, button);
        Frames(2);
    }
    void ClickUi(const char* name) {
        WidgetClicks::Click(WidgetClicks::Under("Canvas", name), [this](int n) { Frames(n); });
    }
    static glm::vec2 ScreenOf(HexMapTools::HexCoordinates c) {
        return glm::vec2(
            engine::Camera::main()->WorldToScreenPoint(Land::Inst->GetBlock(c)->transform()->position()));
    }
    static std::string EditorState() {
        engine::GameObject* go = engine::GameObject::Find("Mouse UX");
        return go ? go->GetComponent<engine::FsmRunner>()->CurrentState() : "(none)";
    }
    static bool TipShown() { return engine::Views::IsVisible("General", HoverMessenger::kViewName); }
};

// How many pixels of a square differ clearly between two reads, and the square's mean brightness.
struct Diff {
    int changed = 0;
    float brightness = 0.f;
};
Diff Compare(const engine::Image& now, const engine::Image& before) {
    Diff d;
    const auto& a = now.Pixels();
    const auto& b = before.Pixels();
    const std::size_t n = a.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        int sum = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            sum += std::abs(a[i * 4 + k] - b[i * 4 + k]);
            d.brightness += a[i * 4 + k] / 255.f / 3.f / static_cast<float>(n);
        }
        if (sum > 30) ++d.changed;
    }
    return d;
}
}  // namespace

TEST(HoverTipWindow, RestingOnAVillageShowsItsTooltipBesideThePointer) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("tp_window_hover_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    engine::Paths::SetDataDir(dataDir);
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    config.windowTitle = "hover tooltip";
    {
        engine::Engine eng(config);
        ASSERT_NE(eng.renderer(), nullptr) << "a display is set but no window opened";
        HoverWindow w{eng};
        SceneBuilders::RegisterAll(false);
        PlatformManager::Init();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 600 && HoverWindow::EditorState() != "Idle"; ++i) w.Frames(1);
        ASSERT_EQ(HoverWindow::EditorState(), "Idle");
        EditorUIManager::HideHandbook();  // the first visit's handbook opens over an untitled map
        w.Frames(90);                     // the camera settles

        const HexMapTools::HexCoordinates villageCell{1, 0}, bareCell{-1, 0};
        w.ClickUi("Catalog village");
        w.ClickUi("village1");
        ASSERT_EQ(HoverWindow::EditorState(), "Tool");
        w.Click(HoverWindow::ScreenOf(villageCell));
        w.Click(HoverWindow::ScreenOf(bareCell), SDL_BUTTON_RIGHT);  // puts the tool away
        ASSERT_TRUE(Land::Inst->GetBlock(villageCell)->HasSoloObject()) << "the village stands";

        // A square inside the tooltip: it hangs up and right of a pointer in the screen's middle.
        const glm::vec2 village = HoverWindow::ScreenOf(villageCell);
        constexpr int Side = 12;
        // Read after the UI is drawn: a callback at the end of the frame's UI draw list.
        struct Probe {
            engine::Renderer* renderer;
            glm::ivec2 at;
            engine::Image square;
            const char* shot = nullptr;  // a whole-screen picture to write once
        } probe{eng.renderer(), {static_cast<int>(village.x) + 40, static_cast<int>(village.y) + 14}, {}};
        eng.AddFrameHook(engine::FramePhase::Render, [&probe] {
            ImGui::GetForegroundDrawList()->AddCallback(
                [](const ImDrawList*, const ImDrawCmd* cmd) {
                    auto* pr = static_cast<Probe*>(cmd->UserCallbackData);
                    pr->square = pr->renderer->ReadPixels(pr->at.x, pr->at.y, Side, Side);
                    if (!pr->shot) return;
                    if (auto png = pr->renderer->ReadPixels(0, 0, 1280, 720).EncodePng())
                        engine::Files::WriteAtomic(pr->shot, *png);
                    pr->shot = nullptr;
                },
                &probe);
        });
        const engine::Image& square = probe.square;
        w.MoveTo(HoverWindow::ScreenOf(bareCell), 40);
        EXPECT_FALSE(HoverWindow::TipShown());
        // Just off the village's centre, so that the square behind shows the village, not the tip.
        w.MoveTo(village, 12);
        ASSERT_FALSE(HoverWindow::TipShown()) << "a fifth of a second is too soon";
        const engine::Image before = square;
        w.MoveTo(village + glm::vec2(1.f, 0.f), 40);
        ASSERT_TRUE(HoverWindow::TipShown()) << "resting on the village for more than half a second";
        w.Frames(20);  // the view's show animation ends
        probe.shot = std::getenv("HOVER_SHOT");
        w.Frames(1);
        const Diff tip = Compare(square, before);
        EXPECT_GE(tip.changed, Side * Side * 3 / 4) << "the tooltip covers the square";
        EXPECT_LT(tip.brightness, 0.3f) << "its dark backing";

        // Over the tool bar it goes, and off the village too.
        w.MoveTo({1170.f, 300.f}, 3);
        EXPECT_FALSE(HoverWindow::TipShown()) << "the pointer over the UI";
        w.MoveTo(village, 40);
        EXPECT_TRUE(HoverWindow::TipShown());
        w.MoveTo(HoverWindow::ScreenOf(bareCell), 3);
        EXPECT_FALSE(HoverWindow::TipShown()) << "off the objects";

        // The weather catalog's snow button.
        w.ClickUi("Catalog weather");
        w.ClickUi("Weather Snow");
        probe.shot = std::getenv("WEATHER_SHOT");
        w.Frames(30);
        EXPECT_EQ(Environment::CurrentEnvType, EnvType::Snow);
        w.ClickUi("Weather Normal");
        EXPECT_EQ(Environment::CurrentEnvType, EnvType::Normal);
    }
    engine::Paths::SetDataDir({});
    std::filesystem::remove_all(dataDir);
}
