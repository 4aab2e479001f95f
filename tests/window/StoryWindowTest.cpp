// The story on the real window, worked by SDL events pushed into SDL's queue: the book opened from the
// title's main menu, a chapter chosen, its story read, the first level chosen and played, and the level's
// label drawn in the game scene. Skipped when there is no display.
#include <gtest/gtest.h>

#include <imgui.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ScratchDataDir.h"
#include "SdlEvents.h"
#include "WidgetClicks.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/GameSceneManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "ui/LevelInfoText.h"
#include "ui/StoryBook.h"
#include "ui/StoryBookManager.h"
#include "ui/story/BookPageSkin.h"
#include "ui/story/LevelIcon.h"

namespace TamselPuzzle {
namespace {

constexpr float kFrame = 1.f / 60.f;

class StoryWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        data.emplace("tp_story_window");
        LevelManager::Mode = LevelEditorMode::Editor;
        LevelManager::_lastIsLevel = false;
        StoryBookManager::State = StoryBookState::Closed;
        engine::EngineConfig config;
        config.headless = false;
        // The size the title's default settings ask for, so the window keeps it.
        config.screenWidth = 1280;
        config.screenHeight = 720;
        config.windowTitle = "story";
        eng = std::make_unique<engine::Engine>(config);
        ASSERT_NE(eng->imgui(), nullptr) << "a display is set but the UI did not start";
        SceneBuilders::RegisterAll(false);
        engine::Localization::SetLanguage("en");
    }
    void TearDown() override {
        eng.reset();
        data.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kFrame);
    }
    static glm::ivec2 At(const engine::GameObject* obj, glm::vec2 fraction = {0.5f, 0.5f}) {
        return WidgetClicks::At(obj, fraction);
    }
    void Click(const engine::GameObject* obj) {
        ASSERT_TRUE(obj && obj->activeInHierarchy());
        WidgetClicks::Click(
            obj, [this](int n) { Frames(n); }, 2);
    }
    // The screen's pixels in a rectangle of GL's window coordinates (y from the bottom), read after the
    // UI is drawn.
    engine::Image ReadScreen(int x, int y, int w, int h) {
        area = {eng->renderer(), x, y, w, h, {}};
        const int hook = eng->AddFrameHook(engine::FramePhase::Render, [this] {
            ImGui::GetForegroundDrawList()->AddCallback(
                [](const ImDrawList*, const ImDrawCmd* cmd) {
                    auto* a = static_cast<Area*>(cmd->UserCallbackData);
                    a->pixels = a->renderer->ReadPixels(a->x, a->y, a->w, a->h);
                },
                &area);
        });
        Frames(1);
        eng->RemoveFrameHook(hook);
        return area.pixels;
    }
    // The pixels of a UI element's rectangle.
    engine::Image ScreenArea(const engine::GameObject* obj) {
        const glm::ivec2 lo = At(obj, {0.f, 0.f});
        const glm::ivec2 hi = At(obj, {1.f, 1.f});
        return ReadScreen(lo.x, engine::Screen::height - 1 - lo.y, hi.x - lo.x, lo.y - hi.y);
    }
    // Pixels of a rectangle that pass a test of their colour.
    template <typename Test>
    static int Count(const engine::Image& img, Test test) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < img.Pixels().size(); i += 4)
            n += test(img.Pixels()[i], img.Pixels()[i + 1], img.Pixels()[i + 2]) ? 1 : 0;
        return n;
    }
    static bool Paper(int r, int g, int b) { return r > 200 && g > 180 && r > b + 25; }
    static bool Cover(int r, int g, int b) { return r > 60 && r > 2 * g && r > b + 30; }

    // With TP_SHOT_DIR set, the whole screen is written there as <name>.png (to look at the book).
    void Shot(const std::string& name) {
        const char* dir = std::getenv("TP_SHOT_DIR");
        if (!dir) return;
        const engine::Image screen = ReadScreen(0, 0, engine::Screen::width, engine::Screen::height);
        if (auto png = screen.EncodePng()) {
            std::ofstream out(std::filesystem::path(dir) / (name + ".png"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        }
    }

    struct Area {
        engine::Renderer* renderer = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        engine::Image pixels;
    } area;
    std::optional<ScratchDataDir> data;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(StoryWindowTest, BookOpensByClicksAndTheFirstLevelShowsItsLabel) {
    engine::SceneManager::LoadNow(PlatformManager::GetTitleSceneName());
    Frames(5);
    engine::Transform* story =
        engine::GameObject::Find("Title Main Menu Holder")->transform()->FindDeep("Story");
    ASSERT_NE(story, nullptr);
    Click(story->gameObject());
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Chapter);
    StoryBook& book = *StoryBook::Inst;

    Frames(30);
    Shot("chapter");
    // The 3D book lies under the 2D view: its paper fills the view and its cover shows round it.
    const engine::GameObject* view = book.chapterContent->transform()->parent()->gameObject();
    const glm::ivec2 lo = At(view, {0.f, 0.f}), hi = At(view, {1.f, 1.f});
    const int bottom = engine::Screen::height - 1 - lo.y, top = engine::Screen::height - 1 - hi.y;
    const int midY = (bottom + top) / 2;
    EXPECT_GT(Count(ReadScreen(lo.x + 10, midY - 200, 30, 400), Paper), 30 * 400 * 9 / 10) << "no paper";
    EXPECT_GT(Count(ReadScreen(lo.x - 12, midY - 200, 8, 400), Cover), 8 * 400 * 9 / 10) << "no cover";
    EXPECT_GT(Count(ReadScreen(hi.x + 4, midY - 200, 8, 400), Cover), 8 * 400 * 9 / 10) << "no cover";
    // Above the book the sky shows, until a turning page rises into it.
    const int midX = (lo.x + hi.x) / 2;
    const auto aboveRight = [&] { return ReadScreen(midX + 120, top + 8, hi.x - midX - 160, 30); };
    EXPECT_EQ(Count(aboveRight(), Paper), 0);

    Click(book.hoverButtons[0]->gameObject());
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Story);
    Frames(3);
    Shot("story_turning");
    EXPECT_GT(Count(aboveRight(), Paper), 500) << "the first story page does not turn";
    Frames(50);
    Shot("story");
    EXPECT_EQ(Count(aboveRight(), Paper), 0) << "the turned page did not land";
    // The second page carries the first one's right half as it turns: the 2D page is not shown yet,
    // and the print's ink lies on the right.
    auto* second = StoryBookManager::_inst->chapterStoryPageRoots[0]->GetChild(1)->GetChild(1)->gameObject();
    const std::string print = second->GetComponent<BookPageSkin>()->front;
    EXPECT_EQ(print.rfind("book/print/", 0), 0u) << print;
    EXPECT_NE(eng->renderer()->TextureId(print), 0u);
    Click(book.nextButton);
    Frames(6);
    Shot("next_page_turning");
    const auto ink = [](int r, int g, int b) { return r < 110 && g < 90 && b < 70; };
    EXPECT_GT(Count(ReadScreen(midX + 40, bottom, hi.x - midX - 40, top - bottom), ink), 300)
        << "the turning page shows no print";
    Frames(40);
    Click(book.nextButton);
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Level);
    Frames(40);
    Shot("level");

    engine::GameObject* icon = book.levelPages[0]->transform()->Find("Level 1")->gameObject();
    Click(icon);
    ASSERT_EQ(book._selectedLevelName, "d0/c0_01");
    Frames(5);
    Shot("level_selected");
    // The task area shows the level's picture: its field of green blocks.
    const engine::Image picture = ScreenArea(book.taskScreenImage->gameObject());
    EXPECT_GT(Count(picture, [](int r, int g, int b) { return g > r + 30 && g > b + 40; }),
              picture.Width() * picture.Height() / 5)
        << "the level's picture is not drawn";
    Click(book.levelInfoPanel->transform()->Find("Play")->gameObject());
    auto gameState = [] {
        engine::GameObject* flow = engine::GameObject::Find("Game Scene");
        return flow ? flow->GetComponent<engine::FsmRunner>()->CurrentState() : std::string();
    };
    for (int i = 0; i < 900 && gameState() != "Tutorial" && gameState() != "Editing"; ++i) Frames(1);
    // The first level opens its handbook tutorial; closing the handbook ends it.
    if (gameState() == "Tutorial") GameSceneManager::OnTutorFinished();
    for (int i = 0; i < 300 && gameState() != "Editing"; ++i) Frames(1);
    ASSERT_EQ(gameState(), "Editing");
    ASSERT_TRUE(LevelManager::IsLevelMode());
    ASSERT_NE(LevelInfoText::_inst, nullptr);
    engine::ui::Text* label = LevelInfoText::_inst->_text;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "01  First Rails");

    // The label is on the screen: its rectangle looks different with the text and without it.
    Frames(10);
    const std::string text = label->text;
    const engine::Image with = ScreenArea(label->gameObject());
    label->text.clear();
    const engine::Image without = ScreenArea(label->gameObject());
    label->text = text;
    ASSERT_GT(with.Width() * with.Height(), 0);
    int differing = 0;
    for (int i = 0; i < with.Width() * with.Height() * 4; ++i)
        differing += std::abs(with.Pixels()[i] - without.Pixels()[i]) > 40;
    EXPECT_GT(differing, 20) << "the level label is not drawn";
}

}  // namespace
}  // namespace TamselPuzzle
