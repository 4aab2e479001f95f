// The game scene's fade layer: dark while a level is laid out, clear once the field has risen, and a
// fade out that dips through black and comes back.
#include <gtest/gtest.h>

#include "../levels/SceneFixture.h"
#include "ui/FadeOverlay.h"

namespace TamselPuzzle {
namespace {

class FadeOverlayTest : public SceneTest {};

TEST_F(FadeOverlayTest, LevelFadesInOverTheFieldsRiseAndFadeOutNeverLeavesItDark) {
    AddStoryMap("s_fade", SmallLevel("fade"));
    LevelManager::SetLevelMode();
    LevelManager::_gotoLevelName = "s_fade";
    engine::SceneManager::LoadNow(kGame);
    ASSERT_TRUE(RunUntil(GameGraph, "Level1"));
    Frames(2);
    EXPECT_FLOAT_EQ(FadeOverlay::Alpha(), 1.f) << "dark while the level is laid out";
    ASSERT_TRUE(RunUntil(GameGraph, "Level2"));
    Frames(30);
    EXPECT_GT(FadeOverlay::Alpha(), 0.f);
    EXPECT_LT(FadeOverlay::Alpha(), 1.f) << "fading while the blocks rise";
    ASSERT_TRUE(RunUntil(GameGraph, "Level3"));
    EXPECT_FLOAT_EQ(FadeOverlay::Alpha(), 0.f);

    FadeOverlay::HideAndFadeOut();
    Frames(25);
    EXPECT_GT(FadeOverlay::Alpha(), 0.9f) << "through black";
    Frames(30);
    EXPECT_FLOAT_EQ(FadeOverlay::Alpha(), 0.f) << "and back";
    FadeOverlay::ShowAndFadeIn();
    EXPECT_FLOAT_EQ(FadeOverlay::Alpha(), 1.f);
    Frames(65);
    EXPECT_FLOAT_EQ(FadeOverlay::Alpha(), 0.f);
}

}  // namespace
}  // namespace TamselPuzzle
