// The tool's model at the pointer in the real window: with a tool picked from the tool bar by SDL events,
// moving the mouse over a block draws the tool's model there, tinted by whether the tool may act on it;
// the layer panel's toggles lock the nested layers.
// Skipped when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EditorWindow.h"
#include "editor/LayerManager.h"
#include "engine/backend/Renderer.h"
#include "engine/io/Files.h"
#include "engine/ui/Toggle.h"
#include "input/LayerManagerUI.h"
#include "input/ToolCursorModelController.h"

namespace {
using namespace TamselPuzzle;
}  // namespace

TEST(CursorWindow, PickedToolsModelIsDrawnAtThePointerInItsValidOrNotValidTint) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    ScratchDataDir data("tp_window_cursor");
    {
        engine::Engine eng(EditorWindowConfig("tool cursor"));
        ASSERT_NE(eng.renderer(), nullptr) << "a display is set but no window opened";
        EditorWindow w{eng};
        ASSERT_TRUE(w.Open()) << EditorWindow::EditorState();
        w.MoveTo(EditorWindow::ScreenOf({0, 0}));
        for (int i = 0; i < 10; ++i) {  // closer with the wheel
            SdlEvents::Wheel(1.f);
            w.Frames(20);
        }

        const HexMapTools::HexCoordinates cell{1, 0};
        const glm::vec2 at = EditorWindow::ScreenOf(cell);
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
        ASSERT_EQ(EditorWindow::EditorState(), "Tool");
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
}
