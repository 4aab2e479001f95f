// The scratch board in the game scene: stamps along a stroke, strokes from the pointer, undo by
// replay, pen and eraser, sheets, clearing, the UI events and dragging the pad.
#include <gtest/gtest.h>

#include <vector>

#include "../levels/SceneFixture.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/EditorUIManager.h"
#include "ui/ScratchBoard.h"
#include "ui/ScratchBoardDragArea.h"

namespace TamselPuzzle {
namespace {

// Tests the drawing sheets at three levels: the pure stamp arithmetic, strokes fed straight to a
// sheet or through queued touches, and the board's buttons and drag handle. A stroke becomes a
// draw command holding its segments and its own brush, which is what lets undo replay the
// remaining ones. The fixture opens the board and keeps the active sheet, and the tests read the
// sheet's running stamp count before and after a step to see how much was drawn.
TEST(SimpleDrawingToolStamps, StampsFallEverySpacingFromTheNewPointBack) {
    struct Case {
        glm::vec2 start, end;
        float spacing;
        std::vector<glm::vec2> points;
    };
    // Stamps are measured back from the end point, so the start gets one only when the length is a
    // multiple of the spacing: 4 with spacing 2 reaches it, 1.5 with spacing 1 stops 0.5 short.
    const Case cases[] = {
        {{0, 0}, {4, 0}, 2, {{4, 0}, {2, 0}, {0, 0}}},
        {{5, 5}, {5, 5}, 1, {}},  // no length, no stamp
        {{0, 0}, {0, 1.5f}, 1, {{0, 1.5f}, {0, 0.5f}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimpleDrawingTool::StampPoints(c.start, c.end, c.spacing), c.points);
    // A straight drag of 10.5 pixels with spacing 1: 11 stamps, at 0 to 10 pixels from the new point.
    const auto points = SimpleDrawingTool::StampPoints({0, 0}, {10.5f, 0}, 1.f);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_FLOAT_EQ(points.front().x, 10.5f);
    EXPECT_FLOAT_EQ(points.back().x, 0.5f);
}

// Opens the scratch board in an editor game before each test. The asserts in SetUp are fatal, so a
// test body doesn't run with a null board or sheet.
class ScratchBoardTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        StartGame(LevelEditorMode::Editor);
        EditorUIManager::HideHandbook();
        Frames(2);
        ASSERT_NE(ScratchBoard::_inst, nullptr);
        board = ScratchBoard::_inst;
        Click("Scratch Board");
        Frames(1);
        ASSERT_TRUE(ScratchBoard::IsVisible());
        // This pointer stays on the sheet that was active at opening; a test that switches sheets
        // must fetch it again before using OnSheet or Stroke.
        sheet = board->ActiveSheet();
        ASSERT_NE(sheet, nullptr);
    }
    // A point of the sheet in screen pixels.
    glm::vec2 OnSheet(glm::vec2 fraction) const {
        // The rectangle is resolved in canvas units and then multiplied by the root canvas's scale
        // factor, because strokes take screen pixels. Fractions outside 0 to 1 give points beside
        // the sheet.
        const auto space = engine::ui::RectTransform::Resolve(sheet->gameObject());
        const engine::ui::UiRect r = space.ToCanvas(space.rect);
        const float scale = engine::ui::Canvas::RootOf(sheet->gameObject())->scaleFactor();
        return glm::vec2(r.x + r.width * fraction.x, r.y + r.height * fraction.y) * scale;
    }
    // Draws one straight stroke with the sheet's current brush, passing by the input system, so no
    // frame has to run.
    void Stroke(glm::vec2 from, glm::vec2 to) {
        sheet->StartStroke(from);
        sheet->ContinueStroke(to);
        sheet->FinishStroke();
    }
    ScratchBoard* board = nullptr;
    SimpleDrawingTool* sheet = nullptr;
};

TEST_F(ScratchBoardTest, PointerStrokesKeepTheirSegmentsAndStartOnlyOnTheSheet) {
    const glm::vec2 c = OnSheet({0.5f, 0.5f});
    const int before = sheet->StampCount();
    sheet->StartStroke(c);
    sheet->ContinueStroke(c + glm::vec2(100, -100));
    EXPECT_TRUE(sheet->IsDrawing());
    sheet->FinishStroke();
    ASSERT_EQ(sheet->DrawCommands().size(), 1u);
    const auto& segments = sheet->DrawCommands()[0].Segments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].Start, c);
    EXPECT_EQ(segments[0].End, c + glm::vec2(100, -100));
    // The segment is 100 * sqrt(2), about 141.4 pixels long, so stamps fall at distances 0 to 141
    // from its end, which makes 142.
    EXPECT_EQ(sheet->StampCount() - before, 142) << "one stamp a pixel along 141.4 pixels";
    EXPECT_EQ(sheet->DrawCommands()[0].brushConfig, sheet->Config);

    Stroke(c, c);  // a click without movement
    EXPECT_EQ(sheet->DrawCommands().size(), 1u);
    // A negative fraction lies left of the sheet. Ending inside does not help: the start point
    // decides whether there is a stroke at all.
    Stroke(OnSheet({-0.2f, 0.5f}), c);  // starts beside the sheet
    EXPECT_EQ(sheet->DrawCommands().size(), 1u);
    sheet->ContinueStroke(c + glm::vec2(5, 5));
    sheet->FinishStroke();
    EXPECT_EQ(sheet->DrawCommands().size(), 1u) << "no stroke without a start";
}

TEST_F(ScratchBoardTest, TheFirstTouchDrawsAsTheMouseDoes) {
    const glm::vec2 a = OnSheet({0.4f, 0.4f});
    const glm::vec2 b = a + glm::vec2(30, 0);
    using engine::TouchPhase;
    // Each event gets its own frame, so the sheet sees the phases one after another. The touch
    // ends where it last moved to, so the release adds no second segment.
    for (auto [phase, at] : {std::pair{TouchPhase::Began, a}, std::pair{TouchPhase::Moved, b},
                             std::pair{TouchPhase::Ended, b}}) {
        engine::Input::Queue(engine::InputEvent::Touch(1, phase, at));
        Frames(1);
    }
    ASSERT_EQ(sheet->DrawCommands().size(), 1u);
    EXPECT_EQ(sheet->DrawCommands()[0].Segments().size(), 1u);
    EXPECT_FALSE(sheet->IsDrawing());
}

TEST_F(ScratchBoardTest, PenColoursAndTheEraserSetTheBrushOfTheActiveSheet) {
    board->SetToolErase();
    EXPECT_EQ(sheet->Config.Color, ScratchBoard::kPaperColor);
    EXPECT_FLOAT_EQ(sheet->Config.BrushSize, 20.f);
    // The material takes the sheet's height divided by the brush size, so a larger brush gives a
    // smaller value.
    EXPECT_FLOAT_EQ(sheet->BrushMaterial().GetFloat("_BrashSize"), sheet->Height() / 20.f);
    // Choosing a colour also leaves the eraser: the size goes from 20 back to 5 and the draw
    // toggle comes on.
    board->ToggleColor(2);
    EXPECT_TRUE(board->drawToggle->isOn());
    EXPECT_EQ(sheet->Config.Color, board->drawColors[2]);
    EXPECT_FLOAT_EQ(sheet->Config.BrushSize, 5.f);
    EXPECT_EQ(sheet->BrushMaterial().color, board->drawColors[2]);

    board->ToggleBoard(3);
    int active = 0;
    for (const auto& s : board->boards) active += s->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_EQ(board->ActiveSheet(), board->boards[3].Get());
    // The colour was chosen while another sheet was active, so switching has to carry the brush
    // over.
    EXPECT_EQ(board->boards[3]->Config.Color, board->drawColors[2]) << "the new sheet takes the pen";
}

TEST_F(ScratchBoardTest, UndoReplaysTheOtherStrokesWithTheirOwnBrushes) {
    const glm::vec2 a = OnSheet({0.2f, 0.5f});
    const struct {
        int color;
        bool erase;
        float length;
    } strokes[] = {{0, false, 30}, {1, false, 20}, {2, true, 10}};
    for (const auto& s : strokes) {
        board->ToggleColor(s.color);
        // The eraser comes after the colour because ToggleColor would switch back to the pen.
        if (s.erase) board->SetToolErase();
        Stroke(a, a + glm::vec2(s.length, 0));
    }
    ASSERT_EQ(sheet->DrawCommands().size(), 3u);
    EXPECT_EQ(sheet->DrawCommands()[1].brushConfig.Color, board->drawColors[1]);
    EXPECT_FLOAT_EQ(sheet->DrawCommands()[2].brushConfig.BrushSize, 20.f);
    // The brush in use is now the eraser. Replaying the pen strokes needs their brushes, so undo
    // must put this one back in both the config and the material afterwards.
    const BrushConfig current = sheet->Config;
    const int before = sheet->StampCount();
    sheet->Undo();
    ASSERT_EQ(sheet->DrawCommands().size(), 2u);
    // Strokes of 30 and 20 pixels give 31 and 21 stamps, both ends included, so the count rises by
    // 52 although a stroke was removed.
    EXPECT_EQ(sheet->StampCount() - before, 31 + 21) << "the first two strokes drawn again";
    EXPECT_EQ(sheet->Config, current);
    EXPECT_EQ(sheet->BrushMaterial().color, current.Color);

    sheet->Clear();
    // Taken after the clear, so that only stamps drawn by the undo could change it.
    const int cleared = sheet->StampCount();
    sheet->Undo();
    EXPECT_EQ(sheet->StampCount(), cleared) << "nothing to undo after a clear";
}

TEST_F(ScratchBoardTest, CleaningAndTheBoardsEvents) {
    Stroke(OnSheet({0.2f, 0.2f}), OnSheet({0.4f, 0.2f}));
    board->ToggleBoard(1);
    // Without this the second stroke would go to the first sheet, which is no longer the active
    // one.
    sheet = board->ActiveSheet();
    Stroke(OnSheet({0.2f, 0.2f}), OnSheet({0.4f, 0.2f}));
    board->CleanCurrent();
    EXPECT_TRUE(board->boards[1]->DrawCommands().empty());
    EXPECT_EQ(board->boards[0]->DrawCommands().size(), 1u);
    ScratchBoard::CleanAll();
    // The first sheet is not the active one here, so cleaning all must reach hidden sheets too.
    EXPECT_TRUE(board->boards[0]->DrawCommands().empty());

    Click("Scratch Board");
    Frames(1);
    EXPECT_FALSE(ScratchBoard::IsVisible()) << "the button toggles";
    Click("Scratch Board");
    Frames(1);
    EXPECT_TRUE(ScratchBoard::IsVisible());
    Click("Close Scratch Board");
    Frames(1);
    EXPECT_FALSE(ScratchBoard::IsVisible());
}

TEST_F(ScratchBoardTest, DraggingMovesThePadButNeverItsHandleOffTheScreen) {
    auto* drag = engine::GameObject::Find("Drag Area")->GetComponent<ScratchBoardDragArea>();
    ASSERT_NE(drag, nullptr);
    const glm::vec2 start = drag->board->anchoredPosition;
    // Pointer positions are in screen pixels and the pad's anchored position is in canvas units,
    // so each expected move is divided by this scale.
    const float scale = engine::ui::Canvas::RootOf(drag->gameObject())->scaleFactor();
    engine::PointerEventData e;
    e.position = {600, 300};
    drag->OnBeginDrag(e);
    e.position = {640, 280};
    drag->OnDrag(e);
    EXPECT_NEAR(drag->board->anchoredPosition.x - start.x, 40.f / scale, 1e-3f);
    EXPECT_NEAR(drag->board->anchoredPosition.y - start.y, -20.f / scale, 1e-3f);
    const glm::vec2 moved = drag->board->anchoredPosition;
    e.position = {640, 2000};  // would push the handle over the top
    drag->OnDrag(e);
    // The step is refused as a whole, not shortened to the screen's edge.
    EXPECT_EQ(drag->board->anchoredPosition, moved);
    // The refused step still updates the remembered pointer position, so this one is 1990 - 2000 =
    // -10 pixels. Measured from the last accepted point, 280, it would be 1710 upwards and be
    // refused again.
    e.position = {640, 1990};  // the next step measures from where the pointer was
    drag->OnDrag(e);
    EXPECT_NEAR(drag->board->anchoredPosition.y - moved.y, -10.f / scale, 1e-3f);
}

}  // namespace
}  // namespace TamselPuzzle
