// The 3D story book of the title: where it stands before the camera, what it shows in each state of the
// book, and its pages turning over the spine as the book's controller plays them.
#include <gtest/gtest.h>

#include "../levels/SceneFixture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "ui/StoryBook.h"
#include "ui/StoryBookManager.h"
#include "ui/story/BookModel.h"
#include "ui/story/BookPageSkin.h"
#include "ui/story/BookPageTurn.h"
#include "ui/story/BookTextures.h"

namespace TamselPuzzle {
namespace {

class BookModelTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::SceneManager::LoadNow(kTitle);
        Frames(2);
        ASSERT_NE(BookModel::Inst, nullptr);
    }
    static StoryBookManager& Manager() { return *StoryBookManager::_inst; }
    static StoryBook& Book() { return *StoryBook::Inst; }
    static void Press(engine::GameObject* go) { engine::EventSystem::ExecutePointerClick(go); }
    static bool Shown(const BookPageSkin* skin) { return skin->gameObject()->activeInHierarchy(); }
    static bool BindingShown() {
        return BookModel::Inst->transform()->Find("Binding")->gameObject()->activeInHierarchy();
    }
    // The texture a page side shows: 0 its front, 1 its back.
    static std::string SideTexture(const BookPageSkin* skin, int side) {
        return skin->transform()
            ->GetChild(side)
            ->gameObject()
            ->GetComponent<engine::MeshRenderer>()
            ->material()
            ->mainTexture;
    }
    static BookPageTurn* StoryPage(int chapter, int page) {
        return Manager()
            .chapterStoryPageRoots[chapter]
            ->GetChild(page)
            ->gameObject()
            ->GetComponent<BookPageTurn>();
    }
    // Frames enough for a page to land.
    void Turned() { Frames(static_cast<int>(BookPageTurn::kTurnSeconds * 60.f) + 3); }
};

// The open spread lies exactly under the 2D book view: 900 of the canvas's 1080 units high, centred.
TEST_F(BookModelTest, SpreadCoversTheBookViewBeforeTheCamera) {
    const engine::Camera& camera = *BookModel::Inst->camera;
    const engine::Transform* book = BookModel::Inst->transform();
    const float w = BookModel::kPageWidth, h = BookModel::kPageHeight * 0.5f;
    const glm::vec3 topLeft = camera.WorldToViewportPoint(book->TransformPoint({-w, 0.f, h}));
    const glm::vec3 bottomRight = camera.WorldToViewportPoint(book->TransformPoint({w, 0.f, -h}));
    const float margin = (1.f - BookModel::kViewHeight / 1080.f) * 0.5f;
    EXPECT_NEAR(topLeft.y, 1.f - margin, 1e-3f);
    EXPECT_NEAR(bottomRight.y, margin, 1e-3f);
    // The view is 1600 units wide on a canvas as wide as the screen's aspect makes it.
    const float halfWidth = 800.f / (1080.f * camera.aspect());
    EXPECT_NEAR(topLeft.x, 0.5f - halfWidth, 1e-3f);
    EXPECT_NEAR(bottomRight.x, 0.5f + halfWidth, 1e-3f);
    EXPECT_GT(topLeft.z, camera.nearClipPlane + BookModel::kPageWidth) << "a turning page stays in view";
}

// Closed: nothing of the book shows. Open on the chapter spread, then the chapter story, whose first page
// (showing the level spread) turns over and the printed page fades in; then the level spread.
TEST_F(BookModelTest, TheBookShowsItsSpreadsAndTurnsItsPages) {
    StoryBookManager& m = Manager();
    EXPECT_FALSE(BindingShown());
    EXPECT_FALSE(Shown(m.chapterRightPageRenderer));

    TitleGraph()->SendEvent("Main Menu Story");
    Frames(1);
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Chapter);
    EXPECT_TRUE(BindingShown());
    EXPECT_TRUE(Shown(m.chapterLeftPageRenderer) && Shown(m.chapterRightPageRenderer));
    EXPECT_FALSE(Shown(m.levelLeftPageRenderer));
    EXPECT_EQ(SideTexture(m.chapterLeftPageRenderer, 1), BookTextures::BackName("book/chapters_a1"));
    EXPECT_EQ(SideTexture(m.chapterRightPageRenderer, 0), "book/chapters_b0");

    Press(Book().hoverButtons[0]->gameObject());
    Frames(2);
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Story);
    BookPageTurn* first = StoryPage(0, 0);
    EXPECT_TRUE(first->turning());
    EXPECT_GT(first->angle, 0.f);
    EXPECT_LT(first->angle, BookPageTurn::kLeft);
    EXPECT_EQ(SideTexture(first->transform()->GetChild(1)->gameObject()->GetComponent<BookPageSkin>(), 0),
              "book/level_right_0");
    EXPECT_TRUE(StoryPage(0, 1)->gameObject()->activeInHierarchy()) << "the next page waits on the right";
    EXPECT_FLOAT_EQ(StoryPage(0, 1)->angle, 0.f);
    auto* printed = Book().chapterStoryContent->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_LT(printed->alpha, 1.f);
    Turned();
    EXPECT_FLOAT_EQ(first->angle, BookPageTurn::kLeft);
    EXPECT_FLOAT_EQ(printed->alpha, 1.f);

    // Next page over and back again.
    Press(Book().nextButton);
    Turned();
    EXPECT_FLOAT_EQ(StoryPage(0, 1)->angle, BookPageTurn::kLeft);
    Press(Book().prevButton);
    Turned();
    EXPECT_FLOAT_EQ(StoryPage(0, 1)->angle, 0.f);
    EXPECT_FLOAT_EQ(first->angle, BookPageTurn::kLeft);

    Press(Book().nextButton);
    Press(Book().nextButton);
    Frames(1);
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Level);
    EXPECT_FALSE(Shown(m.chapterRightPageRenderer));
    EXPECT_TRUE(Shown(m.levelLeftPageRenderer) && Shown(m.levelRightPageRenderer));
    EXPECT_EQ(SideTexture(m.levelLeftPageRenderer, 1), BookTextures::BackName("book/level_left_0"));
    EXPECT_EQ(SideTexture(m.levelRightPageRenderer, 0), "book/level_right_0");
    EXPECT_FALSE(first->gameObject()->activeInHierarchy());

    // The page that turns between chapters shows only while it turns.
    EXPECT_FALSE(Shown(m.levelTmpPageRenderer));
    StoryBookManager::NC_UpdateLevelTmpPageTexture();
    StoryBookManager::NC_TurnLevelTmpPage(true);
    Frames(2);
    EXPECT_TRUE(Shown(m.levelTmpPageRenderer));
    EXPECT_EQ(SideTexture(m.levelTmpPageRenderer, 1), BookTextures::BackName("book/level_left_1"));
    Turned();
    EXPECT_FALSE(Shown(m.levelTmpPageRenderer));
    EXPECT_FLOAT_EQ(m.levelTmpPageRenderer->gameObject()->GetComponent<BookPageTurn>()->angle,
                    BookPageTurn::kLeft);

    // Closing hides the book again.
    Press(Book().closeButton);
    Frames(2);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Closed);
    EXPECT_FALSE(BindingShown());
    EXPECT_FALSE(Shown(m.levelRightPageRenderer));
}

}  // namespace
}  // namespace TamselPuzzle
