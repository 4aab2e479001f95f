// The title scene's flow: choosing what to play loads the game scene in its mode, the back key closes the
// title's panels in order, the first-entry login prompt and the story index.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/ButtonEventManager.h"
#include "levels/NCM.h"
#include "levels/StoryDataManager.h"
#include "levels/SystemTool.h"
#include "levels/save/SaveFileStore.h"
#include "world/Land.h"

namespace TamselPuzzle {
namespace {

// Drives the title scene through clicks, back key presses and direct calls, then checks the static
// state and panels they leave behind. Each test starts from a loaded title scene whose graph has
// reached MainMenu. Input is handled over frames, so the tests run a frame after a click or key
// before they look at the result. Much of the state is static and outlives a case, so the
// table-driven tests set it again on each pass, and in two of the tables the order of the cases
// matters.
class TitleSceneFlowTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::SceneManager::LoadNow(kTitle);
        // A fatal failure here makes gtest skip the test body, so no test runs against a title
        // that never reached its menu.
        ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu")) << State(TitleGraph());
    }
    static bool Visible(const char* view) { return engine::Views::IsVisible(NCM::kGeneral, view); }
    void Back() {
        ControlManager::PressKeyNextFrame(KeyCode::Escape);
        Frames(1);
    }
};

TEST_F(TitleSceneFlowTest, ChoosingWhatToPlaySetsTheModeAndLevelAndLoadsTheGameScene) {
    using Clicks = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        Clicks clicks;  // each handled in its own frame; "SelectMap" is the story book's play button
        LevelEditorMode mode;
        bool cloud;
        const char* level;
    };
    // The order matters: the local map case leaves "My Map" in _gotoLevelName, and the cloud and
    // editor cases expect to find it still there.
    const Case cases[] = {
        {"story book", {{"SelectMap", "s_10020"}}, LevelEditorMode::Level, false, "s_10020"},
        {"local map",
         {{"Main Menu Free Play", ""}, {"free play", "My Map"}},
         LevelEditorMode::Free,
         false,
         "My Map"},
        // The cloud map keeps the name of the level played before.
        {"cloud map",
         {{"Main Menu Free Play", ""}, {"cloud mode", ""}},
         LevelEditorMode::Free,
         true,
         "My Map"},
        {"editor",
         {{"Main Menu Editor", ""}, {"Editor Recommand Confirm", ""}},
         LevelEditorMode::Editor,
         false,
         "My Map"},
    };
    AddStoryMap("s_10020", SmallLevel("LEVEL/title"));
    ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath("My Map"), SmallLevel("Mine")));
    // The cloud case picks no map by name, so the loaded map data has to be in place before its
    // click.
    CloudMapManager::LoadedMapData = std::make_shared<GameSaveData>(SmallLevel("cloud"));
    LevelManager::_gotoLevelName = "s_10020";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager::_lastIsLevel = false;  // else the title reopens the book
        engine::SceneManager::LoadNow(kTitle);
        ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu"));
        for (const auto& [event, arg] : c.clicks) {
            if (event == "SelectMap")
                ButtonEventManager().SelectLevel(arg);
            else
                Click(event, arg);
            Frames(1);
        }
        ASSERT_TRUE(RunUntilScene(kGame));
        EXPECT_EQ(LevelManager::Mode, c.mode);
        EXPECT_EQ(LevelManager::IsCloudMap, c.cloud);
        EXPECT_EQ(LevelManager::_gotoLevelName, c.level);
        EXPECT_FALSE(Visible(NCM::kFreePlayPanel));
        ASSERT_TRUE(RunUntil(GameGraph, "Editing")) << State(GameGraph());
        if (c.mode != LevelEditorMode::Editor) {
            EXPECT_NE(Land::Inst->GetBlock({2, 0}), nullptr);
        }
    }
}

TEST_F(TitleSceneFlowTest, BackKeyClosesTheFreePlayPanelThenTheSettingsWhichAreSaved) {
    Click("Main Menu Free Play");
    Frames(1);
    NCM::Title_ShowSettingPanel();
    // The free play panel goes first although the settings were opened after it. One press closes
    // one panel, so the settings stay visible and their file is not yet written.
    Back();
    EXPECT_FALSE(Visible(NCM::kFreePlayPanel));
    EXPECT_TRUE(Visible(NCM::kSettingPanel));
    EXPECT_EQ(State(TitleGraph()), "MainMenu");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "settings.SGP"));
    Back();
    EXPECT_FALSE(Visible(NCM::kSettingPanel));
    EXPECT_FALSE(ModalOverlay::Blocking);
    // The file was absent after the first press, so it was closing the settings that wrote it.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "settings.SGP"));
}

TEST_F(TitleSceneFlowTest, BackKeyWithNothingOpenGoesBackInTheBookAndQuitsOnlyOnAndroid) {
    struct Case {
        BuildTargetPlatform platform;
        bool bookOpen;
        bool quits;
    };
    // The quitting case last: a quit is not taken back.
    for (const Case c :
         {Case{BuildTargetPlatform::Windows, false, false}, Case{BuildTargetPlatform::Android, true, false},
          Case{BuildTargetPlatform::Android, false, true}}) {
        // Gives each case its own trace number: the platform's value times ten, plus 1 when the
        // book is open.
        SCOPED_TRACE(static_cast<int>(c.platform) * 10 + c.bookOpen);
        PlatformManager::Inst->build.targetPlatform = c.platform;
        StoryBookManager::State = c.bookOpen ? StoryBookState::Chapter : StoryBookState::Closed;
        // Without this, a line logged by an earlier case could be taken for this one's.
        log.Clear();
        Back();
        // The book takes the key (its pages decide the step back); nothing else does.
        EXPECT_EQ(log.Contains("[StoryBookManager] OnBackButton"), c.bookOpen);
        StoryBookManager::State = StoryBookState::Closed;
        EXPECT_EQ(engine::Engine::Inst()->QuitRequested(), c.quits);
    }
}

TEST_F(TitleSceneFlowTest, LoginPromptOnlyAtTheFirstEntryWhenTheBuildAsksAndNobodyIsLoggedIn) {
    struct Case {
        const char* name;
        bool ask;
        bool loggedIn;
        bool prompts;
        // The flag is used up only when the build asks: it stays true in the first case, but is
        // cleared in the second even though no prompt appears.
        bool flagAfter;
    };
    const Case cases[] = {
        {"build does not ask", false, false, false, true},
        {"already logged in", true, true, false, false},
        {"logged out", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TitleScene::_firstEnterCheckLoginFlag = true;
        PlatformManager::Inst->build.askForLoginOnStart = c.ask;
        TamselGame::user.CurrentUserInfo =
            (c.loggedIn) ? std::optional<UserInfoData>(UserInfoData{}) : std::nullopt;
        // Hidden first, so a visible panel can only come from the CheckLogin call below.
        DZView::Hide(DZView::NetworkLogin_Panel);
        TitleScene::CheckLogin();
        EXPECT_EQ(DZView::IsVisible(DZView::NetworkLogin_Panel), c.prompts);
        EXPECT_EQ(TitleScene::_firstEnterCheckLoginFlag, c.flagAfter);
        // Later entries never prompt, even after a logout.
        TamselGame::user.CurrentUserInfo.reset();
        DZView::Hide(DZView::NetworkLogin_Panel);
        // With nobody logged in and the build asking, only the cleared flag can hold the prompt
        // back now. The case that does not ask is left out because its flag is still true.
        if (c.ask) {
            TitleScene::CheckLogin();
            EXPECT_FALSE(DZView::IsVisible(DZView::NetworkLogin_Panel));
        }
    }
}

TEST_F(TitleSceneFlowTest, StoryIndexKeepsTheFirstLevelOfARepeatedMapName) {
    auto level = [](const char* mapName, const char* title) {
        LevelData l;
        l.mapName = mapName;
        l.mapTitle = title;
        return l;
    };
    StoryDataManager& story = *StoryDataManager::Inst;
    story.storyData.chapters.assign(2, {});
    story.storyData.chapters[0].levels = {level("s_1", "first")};
    story.storyData.chapters[1].levels = {level("s_2", "other"), level("s_1", "again")};
    story.BuildLevelDataDict();
    // Three levels share two map names, so the index has two entries.
    ASSERT_EQ(StoryDataManager::LevelDataDict.size(), 2u);
    EXPECT_EQ(StoryDataManager::LevelDataDict.at("s_1").mapTitle, "first");
    EXPECT_TRUE(log.Contains("repeats map s_1"));
    // The repeat is dropped from the index only; chapter 1 still lists both of its levels. With
    // two chapters the valid indices are 0 and 1, so 2 throws.
    EXPECT_EQ(StoryDataManager::GetChapterData(1).levels.size(), 2u);
    EXPECT_THROW(StoryDataManager::GetChapterData(2), std::out_of_range);
}

// The tabletop behind the menu stands its hex blocks up: every block's axis points up, its top cap at the
// top.
TEST_F(TitleSceneFlowTest, TheTabletopsBlocksStandUp) {
    int blocks = 0;
    for (engine::MeshRenderer* r : engine::MeshRenderer::All()) {
        if (!r->mesh || r->mesh->kind() != "block_full") continue;
        ++blocks;
        // Column 1 of the matrix is the block's local y axis in world space; normalizing removes
        // any scale. Upright gives y = 1, lying flat 0 and upside down -1, so the 0.999 limit
        // allows a tilt of about 2.5 degrees.
        const glm::vec3 axis = glm::normalize(glm::vec3(r->transform()->localToWorldMatrix()[1]));
        EXPECT_GT(axis.y, 0.999f) << r->gameObject()->name();
    }
    // The loop checks nothing if no block matches, so the count keeps the test from passing on an
    // empty tabletop.
    EXPECT_GT(blocks, 50);
}

}  // namespace
}  // namespace TamselPuzzle
