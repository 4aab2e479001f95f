// The kit's small widgets: dragged content settling back inside the screen, layout anchors by
// orientation, and the frame animation's steps and ends.
#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiDragContent.h"
#include "platform/antiaddiction/AntiLoadingAnimation.h"
#include "platform/antiaddiction/AntiUIAutoFix.h"

namespace OrvelGame::AntiAddiction {
namespace {

class AntiWidgetsTest : public EngineTest {
  protected:
    engine::ui::RectTransform* Element(glm::vec2 size) {
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        auto* rt = engine::ui::RectTransform::Create("Element", canvas->gameObject());
        rt->sizeDelta = size;
        return rt;
    }
};

TEST_F(AntiWidgetsTest, DraggedContentFollowsThePointerAndSettlesInsideTheScreen) {
    auto* rt = Element({200.f, 100.f});  // 1280x720 screen: 1920x1080 canvas units, 2/3 px per unit
    auto* drag = rt->gameObject()->AddComponent<AntiDragContent>();
    engine::PointerEventData e;
    e.position = {650.f, 360.f};
    drag->OnBeginDrag(e);
    e.position = {1300.f, 700.f};  // 10 px right of the screen, 20 px lower than the pointer started
    drag->OnDrag(e);
    EXPECT_NEAR(drag->ScreenCentre().x, 1290.f, 0.01f);
    drag->OnEndDrag(e);
    Frames(20);
    // Half the content is 200 * 2/3 / 2 px wide and 100 * 2/3 / 2 px high.
    EXPECT_NEAR(drag->ScreenCentre().x, 1280.f - 200.f / 3.f, 0.5f);
    EXPECT_NEAR(drag->ScreenCentre().y, 720.f - 100.f / 3.f, 0.5f);

    // Content wider than the screen, hanging off its left edge, lines up with the left edge.
    rt->sizeDelta = {2400.f, 100.f};
    e.position = {640.f, 360.f};
    drag->OnBeginDrag(e);
    e.position = {-600.f, 360.f};
    drag->OnDrag(e);
    drag->OnEndDrag(e);
    Frames(20);
    EXPECT_NEAR(drag->ScreenCentre().x, 800.f, 0.5f);
    // Off neither edge's side first: it lines up with the right edge.
    e.position = {640.f, 360.f};
    drag->OnBeginDrag(e);
    e.position = {700.f, 360.f};
    drag->OnDrag(e);
    drag->OnEndDrag(e);
    Frames(20);
    EXPECT_NEAR(drag->ScreenCentre().x, 1280.f - 800.f, 0.5f);
}

TEST_F(AntiWidgetsTest, AutoFixTakesTheLandscapeAnchorsWithoutAController) {
    auto* rt = Element({10.f, 10.f});
    auto* fix = rt->gameObject()->AddComponent<AntiUIAutoFix>();
    fix->horizontalData = {{0.1f, 0.2f}, {0.3f, 0.4f}};
    fix->verticalData = {{0.5f, 0.5f}, {0.6f, 0.6f}};
    Frames(1);
    EXPECT_TRUE(fix->isHorizontal);
    EXPECT_EQ(rt->anchorMin, glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(rt->anchorMax, glm::vec2(0.3f, 0.4f));
}

TEST_F(AntiWidgetsTest, FrameAnimationStepsAtMostOneFramePerEngineFrameAndStopsAtTheEnd) {
    auto* rt = Element({10.f, 10.f});
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    auto* anim = rt->gameObject()->AddComponent<AntiLoadingAnimation>();
    anim->SpriteFrames = {"a", "b", "c"};
    anim->FPS = 5.f;
    anim->AutoPlay = true;
    Frames(1);
    EXPECT_TRUE(anim->IsPlaying);
    Frames(13);  // 0.22 s: one step
    EXPECT_EQ(image->texture, "b");
    Frames(3, 1.f);  // a slow frame rate drops the excess
    EXPECT_EQ(anim->mCurFrame, 2);
    EXPECT_FALSE(anim->IsPlaying) << "past the last frame without Loop";
    EXPECT_EQ(image->texture, "c");
    anim->Loop = true;
    anim->PlayReverse();
    Frames(1, 1.f);
    EXPECT_EQ(image->texture, "b");
    anim->Stop();
    EXPECT_EQ(image->texture, "a");
    EXPECT_FALSE(anim->IsPlaying);
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
