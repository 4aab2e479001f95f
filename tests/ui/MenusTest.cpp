// The menus of the title and the game scene: every button's event is waited for, the map dialog's and
// the free play browser's rules, refused saves, the upload capture, stale temporary files, and Escape and
// the overlay around modal panels.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../levels/SceneFixture.h"
#include "editor/ContextPopup.h"
#include "editor/ObjectHighlightManager.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "input/MouseUX.h"
#include "levels/EditorUIManager.h"
#include "levels/MessageManager.h"
#include "levels/SystemTool.h"
#include "levels/save/SaveFileStore.h"
#include "online/NetworkMessagePanel.h"
#include "ui/ConnerToolBar.h"
#include "ui/DialogLayout.h"
#include "ui/FadeOverlay.h"
#include "ui/FreePlayPanel.h"
#include "ui/MainMenuMap.h"
#include "ui/MainMenuPanel.h"
#include "ui/MapInfoMapEditPanel.h"
#include "ui/MapInfoPanel.h"
#include "ui/MapList.h"
#include "ui/MapThumb.h"
#include "ui/UploadPanel.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

// Works the menus by clicking named buttons or calling the panels' handlers, lets frames pass,
// then checks which views are open, the message text and the map files on disk. The two helpers at
// the top walk the active scene's object tree, parent before children, to gather its buttons. The
// fixture resets static panel state and can enter the editor, count saved maps and save through
// the dialog. Title tests load that scene and wait for its graph to reach MainMenu before they
// click. Tests that need particular map files write them before opening the list that shows them.
void CollectButtons(engine::GameObject* obj, std::vector<engine::ui::Button*>& out) {
    if (auto* b = obj->GetComponent<engine::ui::Button>()) out.push_back(b);
    for (engine::Transform* child : obj->transform()->children()) CollectButtons(child->gameObject(), out);
}

// The pointers belong to the objects of the active scene. Take a new list after loading another
// scene, as the event test does between title and game.
std::vector<engine::ui::Button*> AllButtons() {
    std::vector<engine::ui::Button*> buttons;
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        CollectButtons(root, buttons);
    return buttons;
}

class MenusTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The counter is static and goes on across tests; the upload tests compare it with exact
        // numbers, so it has to start at zero.
        UploadPanel::ShowCount = 0;
        NetworkMessagePanel::Text.clear();
        // A test may leave a callback here that refers to its own local variables. It must be gone
        // before the next test can trigger it.
        FreePlayPanel::OnlineTab = nullptr;
    }
    void TearDown() override {
        // Takes out the capture source a test has installed, such as the one that returns an empty
        // image, so that later tests capture normally.
        engine::ScreenCapture::SetSource({});
        SceneTest::TearDown();
    }
    void Editor() {
        StartGame(LevelEditorMode::Editor);
        EditorUIManager::HideHandbook();
    }
    static std::string Shown(const char* term) { return DialogLayout::Term(term); }
    // Counts regular files with the extension .bytes only. A directory named "Blocked.bytes" and
    // temporary files are left out, and with the error code passed in, a missing directory counts
    // as 0 instead of throwing.
    static int MapFiles(const fs::path& dir) {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            n += e.is_regular_file() && e.path().extension() == ".bytes";
        return n;
    }
    // Saves the current map as a new one through the dialog's save button.
    void SaveNewFromDialog() {
        // The order matters: the dialog has to be open before a new name is chosen, and the name
        // chosen before saving. Callers count files as soon as this returns, so the frames a save
        // may need are run here.
        MainMenuPanel::ClickSave();
        MainMenuMap::Inst->OnSaveNewButton();
        MainMenuMap::Inst->OnSaveButton();
        Frames(10);
    }
};

// A misspelt event name does nothing visible when the button is clicked, so every named button is
// compared with what its scene listens for.
TEST_F(MenusTest, EveryButtonOfBothScenesSendsAnEventThatAStateOrTheDispatchWaitsFor) {
    engine::SceneManager::LoadNow(kTitle);
    ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu"));
    // The events of all states are thrown together: a button passes if some state waits for its
    // event, whichever state is current when the button is shown.
    std::set<std::string> titleEvents;
    for (const auto& state : TitleGraph()->graph()->states())
        for (const auto& [event, target] : state.on) titleEvents.insert(event);
    int named = 0;
    for (engine::ui::Button* b : AllButtons()) {
        // Buttons without an event name are not part of this rule. The minimum counts after both
        // loops keep the test from passing on a scene where no named button was found.
        if (b->eventName.empty()) continue;
        ++named;
        EXPECT_TRUE(titleEvents.count(b->eventName))
            << "title button '" << b->gameObject()->name() << "' sends '" << b->eventName
            << "' that no state waits for";
    }
    EXPECT_GE(named, 8);

    Editor();
    named = 0;
    for (engine::ui::Button* b : AllButtons()) {
        if (b->eventName.empty()) continue;
        ++named;
        // The dispatch's own tables and the scene graph, then what it asks in its turn.
        const bool taken = EditorUIManager::TakesEvent(b->eventName) ||
                           MouseUX::CheckToolEvent(b->eventName) || ContextPopup::CheckEvent(b->eventName);
        EXPECT_TRUE(taken) << "game button '" << b->gameObject()->name() << "' sends '" << b->eventName
                           << "' that nothing takes";
    }
    EXPECT_GE(named, 20);
}

TEST_F(MenusTest, RefusedOrFailedSavesSayWhyAndKeepNoCaptureNorTestMode) {
    Editor();
    // A directory stands where the map file would go, so the name is accepted but the write fails.
    // MapFiles does not count it, which keeps the expected number of saved maps at 0.
    fs::create_directories(dataDir / "PlayerMaps" / "Blocked.bytes");  // the disk refuses that file
    struct Case {
        const char* name;
        bool upload;
        const char* term;
        bool diskError;
    };
    // Two kinds of refusal, through both ways of saving: a name that would leave the folder or is
    // empty, and a good name whose file cannot be written. Only the second kind may log an error.
    const Case cases[] = {
        {"../outside", false, SystemTool::SaveRefusedNameTerm, false},
        {"", true, SystemTool::SaveRefusedNameTerm, false},
        {"Blocked", false, SystemTool::SaveFailedTerm, true},
        {"Blocked", true, SystemTool::SaveFailedTerm, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.upload ? " upload" : ""));
        NetworkMessagePanel::Text.clear();
        SystemTool::CleanScreenshot();
        if (c.upload)
            SystemTool::SaveAndUpload(c.name);
        else
            SystemTool::InEditorSave(c.name);
        // Compares addresses, not letters, which works because the table holds this very constant.
        // A bad name has to be refused before test mode is switched on, so this is checked before
        // any frame runs; a disk error is judged only after the frames below.
        if (c.term == SystemTool::SaveRefusedNameTerm) {
            EXPECT_FALSE(EditorCore::TestMode) << "refused at once";
        }
        Frames(4);
        EXPECT_EQ(NetworkMessagePanel::Text, Shown(c.term));
        EXPECT_TRUE(DZView::IsVisible(DZView::NetworkMessage_Panel));
        EXPECT_FALSE(EditorCore::TestMode);
        EXPECT_FALSE(SystemTool::Inst->currentSceneScreenshot) << "no capture kept";
        EXPECT_EQ(UploadPanel::ShowCount, 0);
        EXPECT_EQ(MapFiles(dataDir / "PlayerMaps"), 0);
        // A disk refusal is logged as an error (by the store and by the map writer).
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error) > 0, c.diskError) << log.Errors();
        // Each row counts its own errors. Without this the last row would pass on the error logged
        // by the row before it.
        log.Clear();
    }
}

TEST_F(MenusTest, UploadOfAnUnchangedMapWithoutScreenshotCapturesFirstOrSaysItCannot) {
    Editor();
    // Login and pass take away the upload button's refusals, and an unmodified map needs no
    // saving, so the missing screenshot is the one thing left to deal with.
    TamselGame::user.CurrentUserInfo = UserInfoData{};
    LevelManager::SetAutomatonPass();
    LevelManager::ModifiedAfterSave = false;
    // The working case has to come first: the failing source installed for the second one stays in
    // place until TearDown.
    for (bool captureWorks : {true, false}) {
        SCOPED_TRACE(captureWorks ? "capture works" : "capture fails");
        UploadPanel::ShowCount = 0;
        SystemTool::CleanScreenshot();
        if (!captureWorks) engine::ScreenCapture::SetSource([] { return engine::Image(); });
        ConnerToolBar::Inst->OnUploadButtonClicked();
        Frames(3);
        EXPECT_FALSE(EditorCore::TestMode);
        // Taking the picture must not mark the map as changed, or an upload would leave unsaved
        // work behind.
        EXPECT_FALSE(LevelManager::ModifiedAfterSave);
        if (captureWorks) {
            EXPECT_EQ(UploadPanel::ShowCount, 1);
            EXPECT_TRUE(UploadPanel::ScrShot);
        } else {
            EXPECT_EQ(UploadPanel::ShowCount, 0);
            EXPECT_EQ(NetworkMessagePanel::Text, Shown(SystemTool::CaptureFailedTerm));
        }
    }
}

TEST_F(MenusTest, StaleTemporaryFilesOfFinishedWritersGoAtStartOthersStay) {
    const fs::path maps = dataDir / "PlayerMaps";
    fs::create_directories(maps);
    // Process ids do not go above the system's limit, so the limit plus one belongs to no running
    // writer: 4194304 gives 4194305. The number here is used when the limit cannot be read.
    long pidMax = 4194304;
    if (std::ifstream in("/proc/sys/kernel/pid_max"); in) in >> pidMax;
    const std::string dead = ".map_1.bytes.tmp-" + std::to_string(pidMax + 1) + "-0";
    // Same pattern as the dead one, but with the id of this test's own process, which is running;
    // a writer that may still be at work keeps its file.
    const std::string mine = ".map_2.bytes.tmp-" + std::to_string(::getpid()) + "-3";
    for (const std::string& name : {dead, mine, std::string("notes.tmp-1-2"), std::string("map_3.bytes")})
        std::ofstream(maps / name) << "x";
    // The count has to be exactly one: besides the file of the running process, "notes.tmp-1-2",
    // which lacks the leading dot and the .bytes part, and a finished map must stay.
    EXPECT_EQ(SystemTool::RemoveStaleTemporaryFiles(), 1);
    EXPECT_FALSE(fs::exists(maps / dead));
    for (const std::string& kept : {mine, std::string("notes.tmp-1-2"), std::string("map_3.bytes")})
        EXPECT_TRUE(fs::exists(maps / kept)) << kept;
}

TEST_F(MenusTest, MapDialogSavesNewMapsOverwritesAfterConfirmingAndDeletes) {
    Editor();
    SystemTool::SetCurrentSceneTitle("First");
    SaveNewFromDialog();
    SystemTool::SetCurrentSceneTitle("Second");
    SaveNewFromDialog();
    ASSERT_EQ(MapFiles(dataDir / "PlayerMaps"), 2) << "two new names";
    EXPECT_FALSE(MainMenuMap::IsVisible());

    // Picking a map on the Save tab asks before writing over it, and already hides the dialog.
    MainMenuPanel::ClickSave();
    ASSERT_EQ(MainMenuMap::Inst->Thumbs().size(), 2u);
    MapThumb* older = MainMenuMap::Inst->Thumbs().back();  // newest first
    EXPECT_EQ(older->mapLabel->text, "First");
    const std::string name = older->mapName();
    // Switching the row's toggle on is what selects the map. The dialog then holds the file name,
    // not the title, and knows that saving means overwriting.
    older->toggle->SetIsOn(true);
    Frames(5);
    EXPECT_EQ(MainMenuMap::Inst->selectedMap, name);
    EXPECT_TRUE(MainMenuMap::Inst->overwrite);
    // The title is changed before the save so that the overwrite can be proved: the number of
    // files stays 2 either way, but the title read back must be "Renamed".
    SystemTool::SetCurrentSceneTitle("Renamed");
    MainMenuMap::Inst->OnSaveButton();
    EXPECT_TRUE(DZView::IsVisible(DZView::Overwrite_Confirm_Panel));
    EXPECT_FALSE(MainMenuMap::IsVisible());
    Click("overwrite cancel");
    Frames(10);
    EXPECT_EQ(MainMenuMap::Inst->saveCount, 2) << "cancel saves nothing";
    // The dialog is hidden by now, yet it still holds the selection from before the cancel, so
    // saving asks about the same map again. The saveCount of 2 above stems from the two new maps.
    MainMenuMap::Inst->OnSaveButton();
    Click("overwrite confirm");
    Frames(10);
    EXPECT_EQ(MapFiles(dataDir / "PlayerMaps"), 2) << "the file keeps its name";
    bool loaded = false;
    EXPECT_EQ(SystemTool::CheckAndGetTitle(name, loaded, true), "Renamed");

    // Deleting on the Load tab after the confirmation.
    MainMenuPanel::ClickLoad();
    MainMenuMap::OnSelectMap(name, true);
    MainMenuMap::Inst->OnDeleteSelectedMap();
    EXPECT_TRUE(DZView::IsVisible(DZView::DeleteMap_Confirm_Panel));
    Click("delete map confirm");
    Frames(2);
    EXPECT_FALSE(fs::exists(SystemTool::PlayerMapPath(name)));
    // Only the chosen map goes; "Second" is still there.
    EXPECT_EQ(MapFiles(dataDir / "PlayerMaps"), 1);
}

TEST_F(MenusTest, TypedFileNameIsCheckedBeforeItNamesAFileAndTheRowSaysWhy) {
    Editor();
    MainMenuPanel::ClickSave();
    MainMenuMap* dialog = MainMenuMap::Inst;
    // An empty name, the parent folder and both kinds of slash. The backslash is refused too,
    // although some systems would take it as an ordinary character of a file name.
    for (const char* bad : {"", "..", "a/b", "..\\up"}) {
        SCOPED_TRACE(bad);
        dialog->devSaveFilenameInput->SetText(bad);
        dialog->OnDevSaveButton();
        Frames(3);
        // One refusal has to appear in three places: the dialog's own field, the tip in the row
        // and the message panel.
        EXPECT_EQ(dialog->devSaveRefusal, SystemTool::SaveRefusedNameTerm);
        EXPECT_EQ(dialog->devSaveTip->text, Shown(SystemTool::SaveRefusedNameTerm));
        EXPECT_EQ(NetworkMessagePanel::Text, Shown(SystemTool::SaveRefusedNameTerm));
        EXPECT_EQ(MapFiles(dataDir / "PlayerMaps"), 0);
        EXPECT_FALSE(EditorCore::TestMode);
    }
    dialog->devSaveFilenameInput->SetText("s_demo");
    // Typing alone clears the old tip, before anything is saved; otherwise a corrected name would
    // still stand beside the reason for the previous one.
    EXPECT_TRUE(dialog->devSaveTip->text.empty());
    dialog->OnDevSaveButton();
    Frames(3);
    EXPECT_TRUE(dialog->devSaveRefusal.empty());
    EXPECT_TRUE(fs::exists(SystemTool::PlayerMapPath("s_demo")));
}

TEST_F(MenusTest, FreePlayListsTitledMapsPlaysTheChosenOneAndAsksForALoginOnTheCloudTabs) {
    // Both files are written before the title scene loads, so the browser finds them when its
    // local tab opens. They differ in the title, which decides whether a map is listed.
    ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath("titled"), SmallLevel("Harbour")));
    ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath("untitled"), SmallLevel("")));
    engine::SceneManager::LoadNow(kTitle);
    ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu"));
    bool cloudAsked = false;
    // Stands in for the cloud side and only notes that it was called. The first tab change is made
    // without a login and must not get this far; the second, with a user set, must.
    FreePlayPanel::OnlineTab = [&](const std::string&, engine::GameObject*, engine::GameObject*) {
        cloudAsked = true;
    };
    Click("Main Menu Free Play");
    Frames(60);
    FreePlayPanel* panel = FreePlayPanel::Inst;
    EXPECT_EQ(panel->currentTab, "local");
    ASSERT_EQ(panel->Thumbs().size(), 1u) << "a map without a title is not listed";
    EXPECT_EQ(panel->Thumbs()[0]->mapLabel->text, "Harbour");

    panel->OnToggleTab("cloud");
    EXPECT_EQ(NetworkMessagePanel::Text, Shown("MSG/please_log_in"));
    EXPECT_FALSE(cloudAsked);
    TamselGame::user.CurrentUserInfo = UserInfoData{};
    panel->OnToggleTab("bookmark");
    EXPECT_TRUE(cloudAsked) << "the cloud side is handed the tab";
    // Logged out again, so the local map below is chosen and played without an account.
    TamselGame::user.CurrentUserInfo.reset();

    panel->Thumbs()[0]->toggle->SetIsOn(true);
    Frames(5);
    panel->PlaySelectedMap();
    ASSERT_TRUE(RunUntilScene(kGame));
    EXPECT_EQ(LevelManager::Mode, LevelEditorMode::Free);
    // The level is handed on by its file name, "titled", not by the title "Harbour" that the row
    // shows.
    EXPECT_EQ(LevelManager::_gotoLevelName, "titled");
}

TEST_F(MenusTest, FreePlaySortDropDownOrdersTheLocalListAsItsCaptionSays) {
    const char* titles[] = {"Beta", "Alpha", "Gamma"};  // written oldest first
    for (int i = 0; i < 3; ++i) {
        const std::string name = "m" + std::to_string(i);
        ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath(name), SmallLevel(titles[i])));
        // The three files are written within moments of each other, so their times are set by
        // hand, an hour apart: m0 is three hours old, m2 one hour.
        fs::last_write_time(SystemTool::PlayerMapPath(name),
                            fs::file_time_type::clock::now() - std::chrono::hours(3 - i));
    }
    engine::SceneManager::LoadNow(kTitle);
    ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu"));
    Click("Main Menu Free Play");
    Frames(60);
    FreePlayPanel* panel = FreePlayPanel::Inst;
    engine::ui::Dropdown* sort = panel->localDropdown.Get();
    ASSERT_NE(sort, nullptr);
    auto shown = [panel] {
        std::vector<std::string> names;
        for (MapThumb* t : panel->Thumbs()) names.push_back(t->mapName());
        return names;
    };
    struct Case {
        int option;
        const char* caption;
        std::vector<std::string> order;
    };
    // By title the order is Alpha (m1), Beta (m0), Gamma (m2), which differs from both date
    // orders. The rows start with option 2 because a fresh tab stands at 0; this way each row
    // really changes the value.
    const Case cases[] = {
        {2, "Title A to Z", {"m1", "m0", "m2"}},
        {3, "Title Z to A", {"m2", "m0", "m1"}},
        {1, "Oldest first", {"m0", "m1", "m2"}},
        {0, "Newest first", {"m2", "m1", "m0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        sort->SetValue(c.option);
        EXPECT_EQ(sort->captionText->text, c.caption);
        // No frame passes after SetValue, so the caption and the list must both have changed
        // within the call.
        EXPECT_EQ(shown(), c.order);
    }
    // Opening the tab again starts from its first option.
    sort->SetValue(2);
    panel->OnToggleTab("local");
    Frames(60);
    EXPECT_EQ(sort->value(), 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"m2", "m1", "m0"}));
}

TEST_F(MenusTest, FreePlayDeletesTheChosenMapThroughTheTitleGraphsConfirmation) {
    ASSERT_TRUE(SaveFileStore().Write(SystemTool::PlayerMapPath("gone"), SmallLevel("Gone")));
    engine::SceneManager::LoadNow(kTitle);
    ASSERT_TRUE(RunUntil(TitleGraph, "MainMenu"));
    Click("Main Menu Free Play");
    Frames(60);
    // at() throws on an empty list, so a map that is not listed fails here and not through a bad
    // pointer.
    FreePlayPanel::Inst->Thumbs().at(0)->toggle->SetIsOn(true);
    Frames(5);
    FreePlayPanel::Inst->OnDeleteSelectedMap();
    EXPECT_TRUE(DZView::IsVisible(DZView::DeleteMap_Confirm_Panel));
    Click("delete map confirm");
    Frames(3);
    EXPECT_FALSE(fs::exists(SystemTool::PlayerMapPath("gone")));
    EXPECT_FALSE(DZView::IsVisible(DZView::DeleteMap_Confirm_Panel));
    // The confirmation is a detour of the title graph: once it is confirmed, the player has to be
    // back in the browser and not in the main menu.
    EXPECT_EQ(State(TitleGraph()), "FreePlay");
}

TEST_F(MenusTest, EscapeWhileTheUiIsHiddenOnlyShowsItAgain) {
    Editor();
    AutomatonSystem::OnUiPlay();
    Frames(2);
    ASSERT_FALSE(AutomatonSystem::IsStopped());
    EditorUIManager::OnMuteUIButton();
    // The key has to be used up by showing the UI. The checks below make sure that the same press
    // neither ends the run nor opens the menu with its overlay.
    ControlManager::PressKeyNextFrame(KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(EditorUIManager::UiMuted);
    EXPECT_FALSE(AutomatonSystem::IsStopped()) << "the run goes on";
    EXPECT_FALSE(DZView::IsVisible(DZView::Editor_Main_Panel));
    EXPECT_FALSE(ModalOverlay::Blocking);
}

TEST_F(MenusTest, OverlayStaysOnWhileTheExitConfirmationIsOpen) {
    Editor();
    EditorUIManager::EditorModeShowMainMenu();
    Click("Scene Exit");  // closes the menu behind the confirmation
    Frames(1);
    EXPECT_TRUE(DZView::IsVisible(DZView::Exit_Confirm_Panel));
    EXPECT_FALSE(DZView::IsVisible(DZView::Editor_Main_Panel));
    // One modal panel closes while another opens, so the overlay has to go by what is still open.
    // Switching it off whenever a panel closes would leave the scene clickable behind the
    // confirmation.
    EXPECT_TRUE(ModalOverlay::Blocking);
    Click("main menu resume");
    Frames(1);
    EXPECT_FALSE(ModalOverlay::Blocking);
}

}  // namespace
}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

TEST_F(MenusTest, GameSceneStaysCoveredWhileTheFieldDropsAndFadesInOverItsRise) {
    AddStoryMap("s_fade", SmallLevel("Fade"));
    LevelManager::Mode = LevelEditorMode::Level;
    LevelManager::_gotoLevelName = "s_fade";
    engine::SceneManager::LoadNow(kGame);
    ASSERT_NE(FadeOverlay::Inst, nullptr);
    // Keeps the lowest opacity seen, so a single frame that lets the field show through is enough
    // to fail the test.
    float coveredUntilRise = 1.f;
    // The limit of 900 frames ends the wait if the graph never gets to Level2. Opacity is read
    // before each frame, so the frame that enters Level2, where the fade may begin, is not
    // counted.
    for (int i = 0; i < 900 && State(GameGraph()) != "Level2"; ++i) {
        coveredUntilRise = std::min(coveredUntilRise, FadeOverlay::Inst->group->alpha);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(coveredUntilRise, 1.f) << "the drop is hidden";
    // Thirty frames later the fade must be under way but not finished, hence the strict limits on
    // both sides.
    Frames(30);
    const float rising = FadeOverlay::Inst->group->alpha;
    EXPECT_GT(rising, 0.f);
    EXPECT_LT(rising, 1.f);
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    EXPECT_FLOAT_EQ(FadeOverlay::Inst->group->alpha, 0.f);
    // A transparent overlay that still blocked raycasts would swallow every click in the editor.
    EXPECT_FALSE(FadeOverlay::Inst->group->blocksRaycasts);
}

}  // namespace
}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

TEST_F(MenusTest, UploadPanelStartsAtDifficultyTwoAndRefusesAnEmptyDescription) {
    Editor();
    SystemTool::SetCurrentSceneTitle("Hills");
    SystemTool::SetCurrentSceneDesc("");
    SystemTool::ShowUploadPanel();
    Frames(3);
    ASSERT_TRUE(DZView::IsVisible(DZView::Upload_Panel));
    EXPECT_EQ(UploadPanel::Inst->titleText->text, "Hills");
    // Leaves a choice of 4 behind and cancels, so the 2 found after reopening shows that the panel
    // resets the difficulty each time it is shown.
    UploadPanel::SetDif(4);
    UploadPanel::OnCancelUploadButton();
    SystemTool::ShowUploadPanel();
    EXPECT_EQ(LevelManager::Difficult, 2);
    int lit = 0;
    // A lit star is told by its red part, above 0.9. The count must agree with the difficulty, so
    // the stars are redrawn along with the number.
    for (const auto& star : UploadPanel::Inst->difImages) lit += star->color.x > 0.9f;
    EXPECT_EQ(lit, 2);
    engine::GameObject* upload =
        UploadPanel::Inst->gameObject()->transform()->FindDeep("Upload")->gameObject();
    // Goes through the event system like a real click, so the button's wiring is tested together
    // with the refusal. The description was emptied above; the title is set, so it cannot be the
    // cause.
    engine::EventSystem::ExecutePointerClick(upload);
    Frames(1);
    EXPECT_EQ(NetworkMessagePanel::Text, Shown(SystemTool::UploadEmptyInfoTerm));
}

}  // namespace
}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

TEST_F(MenusTest, PopUpMessageShowsItsTranslationWhereTheManagerPlacedIt) {
    Editor();
    MessageManager::Inst->Pop_Common_Message("MSG/please_log_in", 10.f, 20.f, 2.f, nullptr);
    Frames(1);
    // at() throws if nothing was put on the manager's stack, which fails the test before the
    // reference is used.
    engine::GameObject* msg = MessageManager::Inst->_stack.at(0).Get();
    ASSERT_NE(msg, nullptr);
    EXPECT_TRUE(msg->activeInHierarchy());
    EXPECT_EQ(msg->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->text,
              Shown("MSG/please_log_in"));
    const glm::vec2 at = msg->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
    // The position passed in is an offset from the manager's own anchor, so the expected place is
    // that anchor plus 10, 20.
    EXPECT_EQ(at, MessageManager::Inst->AnchoredPosition() + glm::vec2(10.f, 20.f));
}

}  // namespace
}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

TEST_F(MenusTest, CaptureModeHidesTheUiTakesTheThumbnailAndBringsTheEditorBack) {
    Editor();
    EditorUIManager::EditorModeShowMainMenu();
    // The menu is opened first and the map info panel after it, so capture mode has both to hide
    // and both to bring back.
    MapInfoMapEditPanel::Open(MapInfoMapEditPanel::Usage::ConnerButton);
    MapInfoMapEditPanel::Inst->titleInput->SetText("Dunes");
    MapInfoMapEditPanel::OnCaptureButton();
    // Entering capture mode must already store the typed title; otherwise the text would depend on
    // the hidden panel.
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "Dunes");
    EXPECT_TRUE(engine::Views::IsVisible("General", MapInfoMapEditPanel::kCaptureView));
    EXPECT_FALSE(MapInfoMapEditPanel::IsVisible());
    EXPECT_FALSE(MainMenuPanel::IsVisible());
    // Muting is counted, so whoever mutes has to unmute once: 1 during the capture, and back to 0
    // after it.
    EXPECT_EQ(EditorUIManager::UiMuteCount, 1);
    // Throws away any earlier picture, so the one found below must come from CaptureScreen.
    SystemTool::CleanScreenshot();
    MapInfoMapEditPanel::CaptureScreen();
    Frames(3);
    EXPECT_TRUE(SystemTool::Inst->currentSceneScreenshot);
    EXPECT_FALSE(engine::Views::IsVisible("General", MapInfoMapEditPanel::kCaptureView));
    EXPECT_TRUE(MapInfoMapEditPanel::IsVisible());
    EXPECT_TRUE(MainMenuPanel::IsVisible()) << "the menu that was open comes back";
    EXPECT_EQ(EditorUIManager::UiMuteCount, 0);
    EXPECT_FALSE(ObjectHighlightManager::IsMouseHoverHighlightEnabled())
        << "only closing capture mode turns it on";
    EXPECT_TRUE(MapInfoMapEditPanel::Inst->mapInfoPanel->hasPicture);
    // Enters capture mode a second time to leave it without a picture. This way out turns hover
    // highlighting back on, which taking the picture did not.
    MapInfoMapEditPanel::OnCaptureButton();
    MapInfoMapEditPanel::CloseCaptureMode();
    EXPECT_TRUE(ObjectHighlightManager::IsMouseHoverHighlightEnabled());
}

TEST_F(MenusTest, MapListsSortByDateOrCachedTitleBothWays) {
    Editor();
    const char* titles[] = {"beta", "Alpha", "gamma"};
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back("m" + std::to_string(i));
        ASSERT_TRUE(SystemTool::SaveData(names.back(), SmallLevel(titles[i])));
        fs::last_write_time(SystemTool::PlayerMapPath(names.back()),
                            fs::file_time_type::clock::now() - std::chrono::hours(3 - i));
        bool loaded = false;
        // Called for its side effect: it puts the title into the cache that sorting by title
        // reads. The map added after the loop skips this step on purpose.
        SystemTool::CheckAndGetTitle(names.back(), loaded, false);
    }
    names.push_back("uncached");
    // Written last and with its time left alone, so by date it is the newest, ahead of m2, which
    // was set back by an hour.
    ASSERT_TRUE(SystemTool::SaveData("uncached", SmallLevel("zeta")));
    struct Case {
        bool byDate;
        bool raise;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {true, true, {"m0", "m1", "m2", "uncached"}},
        {true, false, {"uncached", "m2", "m1", "m0"}},
        {false, true, {"m1", "m0", "m2"}},  // by character codes: "Alpha" < "beta"; no cached title: dropped
        {false, false, {"m2", "m0", "m1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MapList::Sorted(names, c.byDate, c.raise), c.order);

    // The dialog shows the sorted list reversed: option 3 (by date ascending) puts the newest first.
    MainMenuPanel::ClickLoad();
    MainMenuMap::Inst->OnRefreshMapButton();
    MainMenuMap::Inst->OnSortChanged(3);
    // All four maps are listed here, the uncached one included, since this sort goes by date.
    ASSERT_EQ(MainMenuMap::Inst->Thumbs().size(), 4u);
    EXPECT_EQ(MainMenuMap::Inst->Thumbs().front()->mapName(), "uncached");
    MainMenuMap::Inst->OnSortChanged(2);
    EXPECT_EQ(MainMenuMap::Inst->Thumbs().front()->mapName(), "m0");
    // A filter is a case-sensitive part of the title.
    auto shown = [] {
        std::vector<std::string> names;
        for (MapThumb* t : MainMenuMap::Inst->Thumbs()) names.push_back(t->mapName());
        return names;
    };
    MainMenuMap::Inst->OnMapNameInputChanged("ta");
    // "ta" is found in "beta" and "zeta". The filter keeps the order chosen above, oldest first,
    // so m0 comes before the uncached map.
    EXPECT_EQ(shown(), (std::vector<std::string>{"m0", "uncached"}));
    MainMenuMap::Inst->OnMapNameInputChanged("al");
    EXPECT_TRUE(shown().empty()) << "\"al\" does not match \"Alpha\"";
}

}  // namespace
}  // namespace TamselPuzzle
