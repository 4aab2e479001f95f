// The tool's model at the pointer: which model shows, where the hover model carries it, its valid and
// not-valid look and its pop.
#include <gtest/gtest.h>

#include "MouseFixture.h"
#include "engine/core/Transform.h"
#include "input/HoverModel.h"
#include "input/ToolCursorModelController.h"
#include "world/Utils.h"
#include "world/objects/Def.h"

namespace TamselPuzzle {

// Adds lookups for the cursor and the hover model to the pointer helpers of MouseTest. They fetch
// the object anew at every call, so nothing kept from an earlier scene can be used by mistake.
class ToolCursorTest : public MouseTest {
  protected:
    static ToolCursorModelController* Cursor() { return ToolCursorModelController::_inst; }
    static engine::GameObject* Hover() { return engine::GameObject::Find("Hover Model"); }
    static glm::vec3 HoverPos() { return Hover()->transform()->position(); }
    // Collects the names of all models switched on. Comparing the result with a one-name list
    // therefore also proves that the other models are off.
    static std::vector<std::string> ActiveModels() {
        std::vector<std::string> r;
        for (auto& [name, m] : Cursor()->_models)
            if (m->activeSelf()) r.push_back(name);
        return r;
    }
    // Looks at the whole parent chain, so a cursor under an inactive parent counts as hidden even
    // if it is active itself.
    static bool Shown() { return Cursor()->gameObject()->activeInHierarchy(); }
};

TEST_F(ToolCursorTest, TheChosenToolsModelShowsOverBlocksInToolModeOnly) {
    ASSERT_NE(Cursor(), nullptr);
    EXPECT_EQ(Cursor()->_models.size(), static_cast<std::size_t>(Def::ToolNameCount));
    MoveTo(ScreenOf({1, 0}));
    EXPECT_FALSE(Shown()) << "no tool chosen";
    Tool("Tool Raise Block");
    MoveTo(ScreenOf({1, 0}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ActiveModels(), std::vector<std::string>{"Tool Raise Block"});
    EXPECT_NEAR(glm::distance(HoverPos(), Block({1, 0})->transform()->position()), 0.f, 1e-4f);
    Tool("Tool Erase");
    // Can be checked before the pointer returns to a block, because activeSelf ignores whether the
    // cursor's parents are shown.
    EXPECT_EQ(ActiveModels(), std::vector<std::string>{"Tool Erase"});
    MoveTo({1170.f, 300.f});  // over the tool bar
    EXPECT_FALSE(Shown()) << "hidden over the UI";
    MoveTo(ScreenOf({2, 0}));
    EXPECT_TRUE(Shown());
    ClickAt(ScreenOf({2, 0}), 1);  // leaves tool mode
    // Gives the cursor one more frame to follow the change of state before it is looked at.
    Frames(1);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolCursorTest, ValidAndNotValidLooksAndTheScalePop) {
    Tool("village1");
    MoveTo(ScreenOf({1, 0}));
    // The valid look means something only on ground that accepts a village, so both conditions are
    // settled before the tint is compared.
    ASSERT_TRUE(Block({1, 0})->IsEarth());
    ASSERT_TRUE(ToolCursorModelController::ToolValid);
    EXPECT_EQ(ActiveModels(), std::vector<std::string>{"village1"});
    EXPECT_EQ(Cursor()->CurrentTint(), Cursor()->profileToolValid);
    MoveTo(ScreenOf({2, 0}));  // a new block: the pop starts again from 0.9
    // Must be read directly after the move: the pop starts at 0.9 and grows, and half a second
    // later it is back at 1.
    EXPECT_LT(Cursor()->transform()->localScale().x, 0.95f);
    Frames(30);
    EXPECT_NEAR(Cursor()->transform()->localScale().x, 1.f, 1e-3f);
    // A train needs a track: not valid on a bare block, and no pop.
    Tool("Train");
    MoveTo(ScreenOf({0, 2}));
    Frames(20);
    EXPECT_FALSE(ToolCursorModelController::ToolValid);
    EXPECT_EQ(Cursor()->CurrentTint(), Cursor()->profileToolNotValid);
    EXPECT_NEAR(Cursor()->transform()->localScale().x, 1.f, 1e-3f);
}

TEST_F(ToolCursorTest, BlockAddingToolsPreviewOnEmptyCellsAndTheOthersStayOnTheLastBlock) {
    // (7, 0) holds a hidden block: the floor ray meets the cell, the block ray nothing.
    Tool("Tool Raise Block");
    MoveTo(ScreenOf({1, 0}));
    // Kept to compare exactly: over the empty cell the raise tool has to leave the hover model
    // where it was, not move it near.
    const glm::vec3 onBlock = HoverPos();
    EXPECT_TRUE(ToolCursorModelController::ToolValid) << "a plain block can rise";
    MoveTo(ScreenOf({7, 0}));
    // These two settle the case under test: the pointer has a floor cell but no block.
    ASSERT_TRUE(MouseUX::IsOnFloorGrid);
    ASSERT_FALSE(MouseUX::IsHoverBlock);
    EXPECT_EQ(HoverPos(), onBlock);
    Tool("Tool Water Block");
    MoveTo(ScreenOf({7, 0}));
    // The water tool can fill an empty cell, so here the hover model follows the floor's snap
    // position instead of the last block.
    EXPECT_EQ(HoverPos(), MouseUX::FloorSnapPos);
    EXPECT_EQ(MouseUX::FloorCoords, (Cell{7, 0}));
    EXPECT_TRUE(ToolCursorModelController::ToolValid) << "the hidden cell takes a water block";
    EXPECT_EQ(Cursor()->CurrentTint(), Cursor()->profileToolValid);
}

TEST_F(ToolCursorTest, TheModelTurnsWithTheToolDirection) {
    Tool("Train");
    MoveTo(ScreenOf({0, 2}));
    // Read after the tool is chosen, when its direction is 0, so the wheel's step is the one
    // change between the two readings.
    const float before = Cursor()->transform()->localEulerAngles().y;
    engine::Input::Queue(engine::InputEvent::Wheel({0.f, 1.f}));
    Frames(1);
    // Two pixels stay within the same block but count as a pointer movement.
    MoveTo(ScreenOf({0, 2}) + glm::vec2(2.f, 0.f));
    EXPECT_NEAR(Cursor()->transform()->localEulerAngles().y,
                Utils::DirectionToDegree(MouseUX::_inst->_toolDirection), 1e-3f);
    // Without this the test would also pass if the wheel had turned neither the direction nor the
    // model.
    EXPECT_NE(Cursor()->transform()->localEulerAngles().y, before);
}

}  // namespace TamselPuzzle
