// The game scene's UI coordination: the relays, the dispatch of button names, the back key, the finish
// upload, the clear dialog, the pop-up messages and the small view operations.
#include <gtest/gtest.h>

#include "engine/data/Localization.h"

#include <stdexcept>

#include "SceneFixture.h"
#include "editor/ContextPopup.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/EditorUIManager.h"
#include "levels/Environment.h"
#include "levels/GameSceneLocal.h"
#include "levels/GameSceneManager.h"
#include "levels/MessageManager.h"
#include "levels/SystemTool.h"
#include "levels/UiEventCenter.h"
#include "levels/UiToStateGraphRelay.h"
#include "online/NetworkMessagePanel.h"
#include "ui/UIMessage.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {
namespace {

// Drives the editor scene through button names, relay messages and the back key, then checks which
// views are visible and what the scene state became. Input given by Click, a relay call or Back
// takes effect only once Frames has run the scene on, so the expectations come after a frame. The
// fixture starts in editor mode with the handbook hidden, the network text empty and the view call
// log cleared. Views, the overlay, the editor state and the level mode are static, so tests that
// change a mode put it back. The last test uses no scene and runs a small graph on its own object.
class UiCoordinationTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        StartGame(LevelEditorMode::Editor);
        // The untitled map opened the handbook; start from a clear screen.
        EditorUIManager::HideHandbook();
        NetworkMessagePanel::Text.clear();
        // Cleared last because hiding a view is logged too; otherwise the tests would count the
        // setup's own calls.
        engine::Views::ClearCalls();
    }
    // Counts shows and hides alike, since each comparison adds 1 or 0. A view shown once and
    // hidden once gives 2.
    static int CallsOf(std::string_view view) {
        int n = 0;
        for (const engine::ViewCall& call : engine::Views::Calls()) n += call.name == view;
        return n;
    }
    // Only arms the key for the coming frame, so a test must run Frames(1) before it looks at the
    // panels.
    static void Back() { ControlManager::PressKeyNextFrame(KeyCode::Escape); }
};

TEST_F(UiCoordinationTest, ClicksAreHandledAtTheEndOfTheFrameOncePerClick) {
    auto* relay = engine::GameObject::Find("Canvas")->GetComponent<UiEventCenter>();
    relay->OnUIButtonMessage({"Scratch Board", UIButtonBehaviour::Click});
    relay->OnUIButtonMessage({"Scratch Board", UIButtonBehaviour::Click});
    relay->OnUIButtonMessage({"Scratch Board", UIButtonBehaviour::Down});
    // Still zero: the relay has kept the names and acts on them when the frame ends.
    EXPECT_EQ(CallsOf(DZView::ScratchBoard), 0);
    Frames(1);
    // Shown by the first click, hidden by the second; the press itself is no click.
    EXPECT_EQ(CallsOf(DZView::ScratchBoard), 2);
    // The count alone would not tell a toggle from two shows; the hidden board does.
    EXPECT_FALSE(DZView::IsVisible(DZView::ScratchBoard));

    // A game event carries no button behaviour, yet its name takes the same route as a click.
    relay->OnGameEventMessage({"Help"});
    Frames(1);
    EXPECT_TRUE(DZView::IsVisible(DZView::Handbook));

    // A disabled relay stops listening, so the click below is dropped and the count stays at the 2
    // reached earlier.
    relay->SetEnabled(false);
    EXPECT_FALSE(relay->IsListening());
    relay->OnUIButtonMessage({"Scratch Board", UIButtonBehaviour::Click});
    Frames(1);
    EXPECT_EQ(CallsOf(DZView::ScratchBoard), 2);
}

TEST_F(UiCoordinationTest, EveryRelayOfTheSceneHearsEveryName) {
    // Both names go out before a single frame, and each means something to a different listener.
    // Seeing both effects shows that neither relay kept a name from the other.
    Click("Help");
    Click("UnlockNextLevelBySecretCode");
    Frames(1);
    // The coordinator took the first, the scene graph's relay the second.
    EXPECT_TRUE(DZView::IsVisible(DZView::Handbook));
    EXPECT_TRUE(Entered(GameGraph(), "SecretCode"));
}

TEST_F(UiCoordinationTest, ButtonNamesReachTheirPanels) {
    struct Case {
        const char* event;
        std::string_view shown;   // empty: none
        std::string_view hidden;  // empty: none
        bool blocking;
    };
    // The rows are one walk through the panels in a single scene, so their order matters: each
    // starts from the panels and the overlay its predecessor left. "handbook close", for example,
    // has something to close only because "Help" ran before it.
    const Case cases[] = {
        {"Help", DZView::Handbook, {}, true},
        {"handbook close", {}, DZView::Handbook, false},
        {"story level quit", DZView::Exit_Confirm_Panel, DZView::Story_Main_Panel, true},
        {"main menu resume", {}, DZView::Exit_Confirm_Panel, false},
        // The settings panel keeps the overlay though the menu behind it closed.
        {"Option", DZView::Setting_Panel, DZView::Editor_Main_Panel, true},
        {"Close Setting Panel", DZView::Editor_Main_Panel, DZView::Setting_Panel, true},
        {"main menu close", {}, DZView::Editor_Main_Panel, false},
        {"EditMapInfoButton", DZView::MapInfoEdit_Panel, {}, true},
        {"Upload Finish Confirm", {}, DZView::UploadFinish_Confirm, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Click(c.event);
        Frames(1);
        if (!c.shown.empty()) {
            EXPECT_TRUE(DZView::IsVisible(c.shown));
        }
        if (!c.hidden.empty()) {
            EXPECT_FALSE(DZView::IsVisible(c.hidden));
        }
        // Checked for each row, also where no panel is named, because the overlay has to follow
        // the panels that remain open and not just the last one closed.
        EXPECT_EQ(ModalOverlay::Blocking, c.blocking);
    }
    // The walk above opened and closed the settings panel; by its end the settings file is on
    // disk.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "settings.SGP"));

    Click("Weather Desert");
    Frames(1);
    EXPECT_EQ(Environment::CurrentEnvType, EnvType::Sand);

    // Names nobody takes change nothing.
    engine::Views::ClearCalls();
    // The four names share one frame; a view call caused by any of them would leave the log
    // non-empty.
    for (const char* ignored : {"Unnamed", "Res Count Button", "Close PopUp Panel", "no such button"})
        Click(ignored);
    Frames(1);
    EXPECT_TRUE(engine::Views::Calls().empty());
}

TEST_F(UiCoordinationTest, ASceneOfNeitherInterfaceRefusesNamesThatReachTheTools) {
    // The cast gives a value that matches neither interface, so code that chooses by interface has
    // to throw. The manager is called directly here, without Click, so that the exception arrives
    // inside EXPECT_THROW and not in the middle of a frame.
    GameSceneLocal::Inst->editorUIType = static_cast<EditorUIType>(7);
    EXPECT_THROW(EditorUIManager::CheckButtonEvent("Tool Erase"), std::invalid_argument);
    EXPECT_THROW(EditorUIManager::StartUx(), std::invalid_argument);
    // Names decided before the tools need no interface.
    EXPECT_NO_THROW(EditorUIManager::CheckButtonEvent("Unnamed"));
    EXPECT_NO_THROW(EditorUIManager::CheckButtonEvent("Help"));
    // A valid interface is back in place before the fixture's teardown runs.
    GameSceneLocal::Inst->editorUIType = EditorUIType::Mouse;
}

TEST_F(UiCoordinationTest, BackKeyClosesTheFirstOpenPanelOnly) {
    EditorUIManager::ShowSettingPanel();
    // With both panels open, one key press may close the handbook only; the settings have to wait
    // for the next press.
    EditorUIManager::ShowHandbook();
    Back();
    Frames(1);
    EXPECT_FALSE(DZView::IsVisible(DZView::Handbook));
    EXPECT_TRUE(DZView::IsVisible(DZView::Setting_Panel));
    Back();
    Frames(1);
    EXPECT_FALSE(DZView::IsVisible(DZView::Setting_Panel));
    // Closing the settings in the editor brings its menu back; the next back closes that.
    EXPECT_TRUE(DZView::IsVisible(DZView::Editor_Main_Panel));
    Back();
    Frames(1);
    EXPECT_FALSE(DZView::IsVisible(DZView::Editor_Main_Panel));
}

TEST_F(UiCoordinationTest, BackKeyWithNothingOpenDependsOnTheEditorState) {
    struct Case {
        EditorState state;
        bool menuOpens;
        bool contextCloses;
    };
    DZView::Show(DZView::Left_Conner_Bar);
    // The expected results differ by state: selecting opens the menu, an open context is closed
    // instead, and the tool and track states do neither. Both flags are never true together.
    for (const Case c : {Case{EditorState::Select, true, false}, Case{EditorState::Context, false, true},
                         Case{EditorState::Tool, false, false}, Case{EditorState::Track, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EditorCore::State = c.state;
        // The counter keeps growing over the cases, so each round compares it with the value taken
        // just before the key.
        const int hidden = ContextPopup::HideAllCount;
        Back();
        Frames(1);
        EXPECT_EQ(DZView::IsVisible(DZView::Editor_Main_Panel), c.menuOpens);
        EXPECT_EQ(ContextPopup::HideAllCount > hidden, c.contextCloses);
        // Closes the menu that the Select case opened; left open, it would be the panel the next
        // back key closes, and the next case expects it hidden.
        EditorUIManager::CloseMainMenu();
    }
    EditorCore::State = EditorState::Select;
}

TEST_F(UiCoordinationTest, UploadFromTheFinishPanelAsksForALoginFirst) {
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        // An empty optional means nobody is logged in; a default-constructed user record is enough
        // to count as a login.
        TamselGame::user.CurrentUserInfo = (loggedIn) ? std::optional<UserInfoData>(UserInfoData{}) : std::nullopt;
        // The round without a login leaves its prompt in this text, which would fail the empty
        // checks of the next round.
        NetworkMessagePanel::Text.clear();
        GameSceneManager::GoalFinished();
        ASSERT_TRUE(DZView::IsVisible(DZView::Editor_Finish_Panel));
        Click("FinishUpload");
        Frames(1);
        EXPECT_FALSE(DZView::IsVisible(DZView::Editor_Finish_Panel));
        EXPECT_TRUE(AutomatonSystem::IsStopped());
        // The answer is delayed. After 1 + 50 = 51 frames neither the prompt nor the map info
        // panel may have appeared; after 20 more, 71 in all, one of them must have.
        Frames(50);
        EXPECT_EQ(NetworkMessagePanel::Text, "");
        EXPECT_FALSE(DZView::IsVisible(DZView::MapInfoEdit_Panel));
        Frames(20);
        // The two outcomes exclude each other: without a login there is the prompt and no panel,
        // with one the panel and no prompt.
        EXPECT_EQ(NetworkMessagePanel::Text, loggedIn ? "" : engine::Localization::Get("MSG/please_log_in"));
        EXPECT_EQ(DZView::IsVisible(DZView::MapInfoEdit_Panel), loggedIn);
        // The graph has to be back in Editing before the next round finishes a goal again.
        ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
        DZView::Hide(DZView::MapInfoEdit_Panel);
    }
}

TEST_F(UiCoordinationTest, CancellingTheClearKeepsTheMapButItsTextsAreGone) {
    // Both texts are filled first, so finding them empty at the end is an effect of the clear
    // request.
    SystemTool::SetCurrentSceneTitle("Bridge");
    SystemTool::SetCurrentSceneDesc("Over the river");
    // The automaton is set running so that the stop seen below can be put down to the clear
    // button.
    Click("Edit Play Run");
    Frames(1);
    ASSERT_TRUE(AutomatonSystem::IsRunning());
    Click("Edit Sys Clear");
    Frames(1);
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_TRUE(DZView::IsVisible(DZView::CleanScene_Confirm_Panel));
    EXPECT_TRUE(ModalOverlay::Blocking);
    Click("clean scene cancel");
    Frames(1);
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    EXPECT_FALSE(DZView::IsVisible(DZView::CleanScene_Confirm_Panel));
    EXPECT_FALSE(ModalOverlay::Blocking);
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "");
    EXPECT_EQ(SystemTool::GetCurrentSceneDesc(), "");
    // The map's contents are not inspected; that the graph did not enter Clean1 stands for the map
    // having been kept.
    EXPECT_FALSE(Entered(GameGraph(), "Clean1"));
}

TEST_F(UiCoordinationTest, CommonMessagesReplaceEachOtherAndNamedOnesStackBelow) {
    MessageManager& messages = *MessageManager::Inst;
    for (const char* term : {"MSG/layer_locked", "MSG/invalid_terrain", "MSG/portal_color_conflict"})
        messages.Pop_Common_Message(term, 0.f, 0.f, 2.f, nullptr);
    // Three common messages in a row leave one entry, the last. This is an assertion because the
    // next line indexes the stack.
    ASSERT_EQ(messages._stack.size(), 1u);
    EXPECT_EQ(messages._stack[0]->GetComponent<UIMessage>()->textTerm, "MSG/portal_color_conflict");

    MessageManager::PopMessage("Msg_Saved", 0.f, 0.f, 2.f);
    MessageManager::PopMessage("Msg_Saved", 0.f, 0.f, 2.f);
    // Named messages are not replaced, even by the same name: one common entry plus two named ones
    // makes 3.
    ASSERT_EQ(messages._stack.size(), 3u);
    // A larger y is higher up, so index 0 is the top message and later entries hang below it.
    EXPECT_GT(messages._stack[0]->transform()->localPosition().y,
              messages._stack[1]->transform()->localPosition().y);
    EXPECT_GT(messages._stack[1]->transform()->localPosition().y,
              messages._stack[2]->transform()->localPosition().y);

    // Anchored on a block a quarter up the middle of the view.
    engine::Camera* camera = GameSceneLocal::Inst->MainCamera;
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.25f});
    auto* block = engine::GameObject::Create("Block");
    // A point 10 units along the ray projects back to the ray's own viewport point, (0.5, 0.25).
    block->transform()->SetPosition(ray.origin + ray.direction * 10.f);
    messages.mainCamera = camera;
    messages.Pop_Common_Message("MSG/layer_locked", 0.f, 0.f, 2.f, block->transform());
    // Half of 1920 is 960 and a quarter of 1080 is 270. The tolerance absorbs the rounding of the
    // trip through world space and back.
    EXPECT_NEAR(messages.AnchoredPosition().x, 960.f, 0.5f);
    EXPECT_NEAR(messages.AnchoredPosition().y, 270.f, 0.5f);

    // The message goes after its stay time; one that is not on the stack is left alone.
    engine::GameObject* shown = messages._stack.back().Get();
    // Enough frames to outlast the stay time of 2 given to each message.
    Frames(150);
    EXPECT_TRUE(messages._stack.empty());
    // The stack no longer holds the entry, so the object is reached through the pointer taken
    // before; it was switched off.
    EXPECT_FALSE(shown->activeSelf());
    messages.RemoveMessage(block);
    EXPECT_TRUE(block->activeSelf());
}

TEST_F(UiCoordinationTest, MarkBarOnlyInTheEditorAndLoginButtonOnlyWithTheLoginSystem) {
    DZView::Show_Touch_Mark_Bar();
    EXPECT_TRUE(DZView::IsVisible(DZView::Touch_Mark_Bar));
    // Hidden before the mode changes, so a visible bar afterwards could only come from the second
    // show call.
    DZView::Hide_Touch_Mark_Bar();
    LevelManager::Mode = LevelEditorMode::Level;
    DZView::Show_Touch_Mark_Bar();
    EXPECT_FALSE(DZView::IsVisible(DZView::Touch_Mark_Bar));
    LevelManager::Mode = LevelEditorMode::Editor;

    for (const bool enabled : {true, false}) {
        PlatformManager::Inst->build.enableTamselLoginSystem = enabled;
        engine::Views::ClearCalls();
        DZView::Show_LoginButton_Panel(false);
        EXPECT_EQ(DZView::IsVisible(DZView::LoginButtonPanel), enabled);
        // Exactly one view call is made in both cases. With the login system on it is an animated
        // show; with it off the call is instant and the panel stays hidden, although the same
        // false is passed in.
        ASSERT_EQ(engine::Views::Calls().size(), 1u);
        EXPECT_EQ(engine::Views::Calls()[0].instant, !enabled);
        DZView::Hide_LoginButton_Panel(false);
        EXPECT_EQ(engine::Views::Calls().back().instant, !enabled);
    }
}

// The relay of a graph scene: names and their arguments reach the graph on the relay's object.
class StateGraphRelayTest : public EngineTest {};

TEST_F(StateGraphRelayTest, NamesAndArgumentsReachTheGraphAtTheEndOfTheFrame) {
    auto* owner = engine::GameObject::Create("Title Scene");
    auto* graph = owner->AddComponent<engine::FsmRunner>();
    auto loaded = engine::FsmGraph::Parse(
        R"({ "start": "Idle", "states": { "Idle": { "on": { "free play": "Play" } }, "Play": {} } })",
        "relay");
    // Stops here with the parser's message, since a failed parse gives no graph to run.
    ASSERT_TRUE(loaded) << loaded.error;
    graph->SetGraph(loaded.graph);
    auto* relay = owner->AddComponent<UiToStateGraphRelay>();
    Frames(1);
    // The graph has an exit named "free play", so an Up event that got through would have moved it
    // to Play.
    relay->OnUIButtonMessage({"free play", UIButtonBehaviour::Up});
    Frames(1);
    EXPECT_EQ(graph->CurrentState(), "Idle");
    // Goes through the shared event sender and not the relay's own method, which shows that the
    // relay is subscribed. The state must not move before the frame ends.
    engine::UiEvents::Send("free play", "My Map");
    EXPECT_EQ(graph->CurrentState(), "Idle");
    Frames(1);
    EXPECT_EQ(graph->CurrentState(), "Play");
    // The argument travels with the name and can still be read from the runner after the
    // transition.
    EXPECT_EQ(graph->eventArg(), "My Map");
}

}  // namespace
}  // namespace TamselPuzzle
