// The map objects' tooltip in the real window: a village placed from the tool bar by SDL events, the
// pointer resting on it brings up its text beside the pointer (read back as pixels), and the pointer
// over the tool bar or a bare block takes it away. The weather catalog's buttons set the weather.
// Skipped when there is no display.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

#include "EditorWindow.h"
#include "engine/backend/Renderer.h"
#include "engine/io/Files.h"
#include "engine/ui/Views.h"
#include "levels/Environment.h"
#include "ui/HoverMessenger.h"

namespace {
using namespace TamselPuzzle;

bool TipShown() {
    return engine::Views::IsVisible("General", HoverMessenger::kViewName);
}

}  // namespace

TEST(HoverTipWindow, RestingOnAVillageShowsItsTooltipBesideThePointer) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ScratchDataDir data("tp_window_hover");
    {
        engine::Engine eng(EditorWindowConfig("hover tooltip"));
        ASSERT_NE(eng.renderer(), nullptr) << "a display is set but no window opened";
        EditorWindow w{eng};
        ASSERT_TRUE(w.Open()) << EditorWindow::EditorState();

        const HexMapTools::HexCoordinates villageCell{1, 0}, bareCell{-1, 0};
        w.ClickUi("Catalog village");
        w.ClickUi("village1");
        ASSERT_EQ(EditorWindow::EditorState(), "Tool");
        w.Click(EditorWindow::ScreenOf(villageCell));
        w.Click(EditorWindow::ScreenOf(bareCell), SDL_BUTTON_RIGHT);  // puts the tool away
        ASSERT_TRUE(Land::Inst->GetBlock(villageCell)->HasSoloObject()) << "the village stands";

        // A square inside the tooltip: it hangs up and right of a pointer in the screen's middle.
        const glm::vec2 village = EditorWindow::ScreenOf(villageCell);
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
        w.MoveTo(EditorWindow::ScreenOf(bareCell), 40);
        EXPECT_FALSE(TipShown());
        // Just off the village's centre, so that the square behind shows the village, not the tip.
        w.MoveTo(village, 12);
        ASSERT_FALSE(TipShown()) << "a fifth of a second is too soon";
        const engine::Image before = square;
        w.MoveTo(village + glm::vec2(1.f, 0.f), 40);
        ASSERT_TRUE(TipShown()) << "resting on the village for more than half a second";
        w.Frames(20);  // the view's show animation ends
        probe.shot = std::getenv("HOVER_SHOT");
        w.Frames(1);
        const Square tip = Compare(square, before);
        EXPECT_GE(tip.changed, Side * Side * 3 / 4) << "the tooltip covers the square";
        EXPECT_LT(tip.mean.x + tip.mean.y + tip.mean.z, 0.9f) << "its dark backing";

        // Over the tool bar it goes, and off the village too.
        w.MoveTo({1170.f, 300.f}, 3);
        EXPECT_FALSE(TipShown()) << "the pointer over the UI";
        w.MoveTo(village, 40);
        EXPECT_TRUE(TipShown());
        w.MoveTo(EditorWindow::ScreenOf(bareCell), 3);
        EXPECT_FALSE(TipShown()) << "off the objects";

        // The weather catalog's snow button.
        w.ClickUi("Catalog weather");
        w.ClickUi("Weather Snow");
        probe.shot = std::getenv("WEATHER_SHOT");
        w.Frames(30);
        EXPECT_EQ(Environment::CurrentEnvType, EnvType::Snow);
        w.ClickUi("Weather Normal");
        EXPECT_EQ(Environment::CurrentEnvType, EnvType::Normal);
    }
}
