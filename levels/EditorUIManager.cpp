// The game scene's UI coordinator.
#include "levels/EditorUIManager.h"

#include <stdexcept>
#include <utility>

#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "editor/History.h"
#include "editor/ObjectHighlightManager.h"
#include "editor/SelectionBox.h"
#include "editor/TouchTrackDrawer.h"
#include "editor/TrackDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/LayerManagerUI.h"
#include "input/MouseUX.h"
#include "input/TouchUX.h"
#include "levels/DZView.h"
#include "levels/Environment.h"
#include "levels/GameSceneLocal.h"
#include "levels/GameSceneManager.h"
#include "levels/LevelManager.h"
#include "levels/NCM.h"
#include "levels/SystemTool.h"
#include "online/CloudFinishPanel.h"
#include "online/CloudMainMenu.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "platform/PlatformManager.h"
#include "ui/AutomatonPanel.h"
#include "ui/ConnerToolBar.h"
#include "ui/ControlHint.h"
#include "ui/FreeModeMainMenu.h"
#include "ui/GoalFinishPanel.h"
#include "ui/Handbook.h"
#include "ui/LevelFinishPanel.h"
#include "ui/LevelInfoText.h"
#include "ui/MainMenuMap.h"
#include "ui/MainMenuPanel.h"
#include "ui/MainSystemToolBar.h"
#include "ui/MainToolPanel.h"
#include "ui/MapInfoMapEditPanel.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ResourceButton.h"
#include "ui/ScratchBoard.h"
#include "ui/SettingsPanel.h"
#include "ui/StoryLevelInfoPanel.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyMakerManager.h"
#include "ui/UploadPanel.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {
namespace {

using Action = void (*)();
// Pairs a name with a plain function pointer. The lambdas in the tables capture nothing, so they
// convert to this pointer type and the tables can be constexpr. In kBackChain the name is that of
// a view tested for visibility; in the other tables it is an event name.
struct EventRow {
    std::string_view name;
    Action action;
};

// Without a PlatformManager instance the answer comes from a default-built BuildSettings, so this
// can be asked before the platform object exists.
bool LayerModuleDisabled() {
    return PlatformManager::Inst ? PlatformManager::Inst->build.disableLayerModule
                                 : BuildSettings{}.disableLayerModule;
}

// Used on the way back from test mode and from a run. With the module disabled it shows nothing
// and leaves a debug line, so callers need no check of their own.
void ShowLayerPanelUnlessDisabled() {
    if (LayerModuleDisabled())
        engine::Log::Debug("[EditorUIManager] layer module disabled");
    else
        LayerManagerUI::ShowView(false);
}

// Refreshes the touch and the tool panel buttons together, without asking for the scene's UI type,
// so callers need not know which set is in use.
void RefreshSolutionMarkButtons() {
    TouchUX::UpdateSolutionMarkButtonsVisible();
    MainToolPanel::UpdateSolutionMarkButtonsVisible();
}

// The list is shown first and its state updated afterwards, so the update is the last word on what
// the list displays.
void ShowAndRefreshGoalList() {
    ToyGoalListUi::ShowView(false);
    ToyGoalListUi::UpdateUIState();
}

// OnGoalFinished opens one of these three depending on the kind of map. Hiding all of them spares
// the callers from working out that choice again.
void HideFinishPanels() {
    GoalFinishPanel::HideView(false);
    LevelFinishPanel::HideView(false);
    CloudFinishPanel::HideView(false);
}

// The overlay goes up before the question, so the UI behind it is already blocked when the confirm
// panel appears.
void ExitConfirmWithOverlay() {
    ModalOverlay::EnableBlocking();
    DZView::Show_Exit_Confirm();
}

// Tool events: taken before the interaction of the UI type sees a name.
constexpr EventRow kToolEvents[] = {
    {"delete map confirm", &MainMenuMap::ConfirmDeleteMap},
    {"delete map cancel", &MainMenuMap::CancelDeleteMap},
    {"overwrite confirm", &MainMenuMap::ConfirmOverwrite},
    {"overwrite cancel", &MainMenuMap::CancelOverwrite},
    {"Edit Play Run", &AutomatonSystem::OnUiPlay},
    {"Edit Play Stop", &AutomatonSystem::OnUiPause},
    {"Edit Play Reset", &AutomatonSystem::OnUiStop},
    {"Option", &EditorUIManager::ShowSettingPanel},
    {"Close Setting Panel", &EditorUIManager::CloseSettingPanel},
    {"Scene Exit",
     [] {
         ExitConfirmWithOverlay();
         EditorUIManager::CloseMainMenu();
     }},
    {"main menu exit",
     [] {
         // The question and the panels are put away before the scene's state machine is told to
         // leave.
         DZView::Hide_Exit_Confirm();
         EditorUIManager::HideAll(false);
         GameSceneManager::FsmEvent("Exit To Title");
     }},
    {"main menu resume", [] { DZView::Hide_Exit_Confirm(); }},
    {"main menu close", &EditorUIManager::CloseMainMenu},
    {"story level settings",
     [] {
         // The hold is taken under the panel's own view name, the same name CloseSettingPanel
         // releases; a different name here would leave the overlay held. Unlike ShowSettingPanel,
         // this route does not close the main menu.
         ModalOverlay::Hold(SettingsPanel::kViewName);
         SettingsPanel::ShowView(false);
     }},
    {"story level quit",
     [] {
         // The story panel makes way first, then the exit question takes over with its overlay.
         StoryLevelInfoPanel::HideView(false);
         ExitConfirmWithOverlay();
     }},
    {"story level resume", [] { StoryLevelInfoPanel::HideView(false); }},
    {"Reset Camera", &CameraControler::ResetCamera},
    {"Edit Sys Clear", &EditorUIManager::OnCleanButton},
    {"clean scene confirm", &EditorUIManager::OnCleanSceneConfirmed},
    {"clean scene cancel", &EditorUIManager::OnCleanSceneCanceled},
    {"Scratch Board", &EditorUIManager::ShowScratchBoard},
    {"Close Scratch Board", [] { ScratchBoard::HideView(false); }},
    {"Open Map Folder", &SystemTool::OpenMapFolder},
    {"Help", &EditorUIManager::ShowHandbook},
    {"handbook close", &EditorUIManager::HideHandbook},
    {"EditMapInfoButton", [] { MapInfoMapEditPanel::Open(MapInfoMapEditPanel::Usage::OtherButton); }},
};

// The weather names have their own row type because they carry a value for Environment::SetEnv
// instead of a function to run.
struct WeatherRow {
    std::string_view name;
    EnvType env;
};
// Event names and enumerators differ in wording: "Weather Desert" selects EnvType::Sand. Match on
// the row, not on the spelling.
constexpr WeatherRow kWeatherEvents[] = {
    {"Weather Normal", EnvType::Normal},
    {"Weather Desert", EnvType::Sand},
    {"Weather Snow", EnvType::Snow},
};

// The rest, after the context pop-up and the finish panel buttons.
constexpr EventRow kOtherEvents[] = {
    {"Selection Rotate CW", &SelectionBox::RotateCw},
    {"Selection Rotate CCW", &SelectionBox::RotateCcw},
    {"Selection Remove", &SelectionBox::RemoveSelected},
    {"Exit To Title", [] { GameSceneManager::FsmEvent("Exit To Title"); }},
    {"Reset Level",
     [] {
         engine::Log::Info("[EditorUIManager] Reset Level");
         GameSceneManager::FsmEvent("Reset Level");
     }},
    {"Confirm Toy Maker", &ToyMakerManager::OnToyMakerConfirmed},
    {"Close Toy Maker", &ToyMakerManager::OnToyMakerClosed},
    {"Upload Finish Confirm",
     [] {
         // Confirming the finished upload closes the map list along with the message, while the
         // back key closes just the message.
         DZView::Hide_Uploaded_Confirm();
         MainMenuMap::HideView(false);
     }},
    {"Close PopUp Panel", [] {}},
    {"Res Count Button", [] {}},
    {"Edit Sys Exit", [] { engine::Log::Info("[EditorUIManager] Edit Sys Exit"); }},
};

// The back chain: the first visible view of the list is closed, and nothing more.
constexpr EventRow kBackChain[] = {
    {"Handbook", &EditorUIManager::HideHandbook},
    {"Scratch Board", [] { ScratchBoard::HideView(false); }},
    {"Upload Finish Confirm Panel", [] { DZView::Hide_Uploaded_Confirm(); }},
    {"Back To Home Panel", [] { DZView::Hide_Exit_Confirm(); }},
    {"Overwrite Confirm Panel", &MainMenuMap::CancelOverwrite},
    {"Delete Map Confirm Panel", [] { DZView::Hide_DeleteMap_Confirm(); }},
    {"Delete Cloud Map Panel", [] { DZView::Hide_DeleteCloudMap_Confirm(); }},
    {"Clean Confirm Panel", &EditorUIManager::OnCleanSceneCanceled},
    {"Network Message Panel", &NetworkMessagePanel::Hide},
    {"Upload Panel", &UploadPanel::OnCancelUploadButton},
    {"Finish Panel", &EditorUIManager::OnGoalFinishModify},
    {"Cloud Finish Panel", &EditorUIManager::OnGoalFinishModify},
    {"Toy Maker", &ToyMakerManager::OnToyMakerClosed},
    {"ScreenCapture", &MapInfoMapEditPanel::CloseCaptureMode},
    {"Map Info Edit Panel", &MapInfoMapEditPanel::OnCancelButton},
    {"Main Menu Map", &MainMenuMap::OnCloseButton},
    {"Setting Panel", &EditorUIManager::CloseSettingPanel},
    {"Main Menu Panel", &EditorUIManager::CloseMainMenu},
    {"Cloud Main Menu", &EditorUIManager::CloseMainMenu},
    {"Free Mode Main Menu", &EditorUIManager::CloseMainMenu},
    {"Story Level Panel", [] { StoryLevelInfoPanel::HideView(false); }},
};

// Linear search that returns the first match, so a duplicate name further down a table would be
// unreachable. Every row holds a real function, which makes nullptr a clear "not in this table".
// For example, "Undo" is in no table and gives nullptr, which is why TakesEvent lists it
// separately.
template <size_t N>
Action Find(const EventRow (&table)[N], std::string_view name) {
    for (const EventRow& row : table)
        if (row.name == name) return row.action;
    return nullptr;
}

// Walks the tree depth first, parent before children, and tests obj itself too. It keeps
// descending below a match, so a button nested inside another button's object is collected as
// well.
void CollectResourceButtons(engine::GameObject* obj, std::vector<engine::Ref<engine::GameObject>>& out) {
    if (obj->GetComponent<ResourceButton>()) out.emplace_back(obj);
    for (engine::Transform* child : obj->transform()->children())
        CollectResourceButtons(child->gameObject(), out);
}

}  // namespace

// ---- lifecycle ----

void EditorUIManager::Awake() {
    // Inst and UiMuted are static and outlive a scene. Without the reset, a UI hidden in the
    // previous scene would make Update ignore the back key in this one.
    Inst = this;
    UiMuted = false;
    auto* title =
        PanelLayout::Label(gameObject(), "Level Title Text", "", {0.5f, 0.5f}, {0.f, 240.f}, {1400.f, 120.f});
    title->fontSize = 64.f;
    // SetLevelTitle writes through this reference and gives up with a warning when it is empty, so
    // the label has to exist before a title is set.
    levelTitle = engine::Ref<engine::GameObject>(title->gameObject());
    // Registers the label under the title view's name. OnDestroy undoes this, so the two must use
    // the same constant.
    PanelView::Bind(NCM::kLevelTitleView, title->gameObject());
    HideAll(true);
}

void EditorUIManager::Start() {
    // The resource buttons stand for the scene's "Function UI" objects.
    _allFunctionUIObjects.clear();
    // With no active scene the list stays empty and UpdateAllFunctionUI has nothing to refresh.
    // Objects are picked by their ResourceButton component, not by the FunctionUITag constant.
    if (engine::Scene* scene = engine::SceneManager::ActiveScene())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            CollectResourceButtons(root, _allFunctionUIObjects);
    ConnerToolBar::UpdateMapInfoEditButtonVisibility();
}

void EditorUIManager::Update() {
    // The frame comparison below covers the case where the toolbar has already cleared UiMuted
    // this frame. If the UI returns in frame 120, the press is dropped in frame 120 and a new
    // press in frame 121 reaches the back chain.
    if (!ControlManager::IsButtonDown_ClosePanel()) return;
    // While the UI is hidden the key only brings it back (the corner toolbar does that, before or after
    // this update in the same frame).
    if (UiMuted || _unMutedFrame == engine::Time::frameCount) return;
    CheckBackButtonOrGesture();
}

void EditorUIManager::OnDestroy() {
    // The next scene's manager may have run Awake before this one is destroyed. Then Inst and the
    // title binding belong to the newer one, and clearing them here would cut it off.
    if (Inst != this) return;
    Inst = nullptr;
    PanelView::Unbind(NCM::kLevelTitleView);
}

// ---- dispatch ----

void EditorUIManager::CheckButtonEvent(const std::string& eventName) {
    // Dropped before the tool step, so this name reaches no handler and cannot trigger the
    // exception for an unknown UI type.
    if (eventName == "Unnamed") return;
    if (eventName == "Undo") {
        EditorCore::Undo();
        return;
    }
    if (eventName == "Redo") {
        EditorCore::Redo();
        return;
    }
    // The tool step runs ahead of the weather rows, the context pop-up and the finish buttons. A
    // name that the mouse or touch interaction claims therefore goes no further, even if a later
    // step lists it too.
    if (_checkToolEvent(eventName)) return;
    for (const WeatherRow& row : kWeatherEvents) {
        if (row.name == eventName) {
            Environment::SetEnv(row.env);
            return;
        }
    }
    // The pop-up is asked before the finish buttons and kOtherEvents, so it can claim a name that
    // those also use.
    if (ContextPopup::CheckEvent(eventName)) return;
    if (eventName == "FinishNext") {
        OnGoalFinishUINext();
        return;
    }
    // Ends the run and restores the editing UI before the upload starts. The finish panels close
    // first, then the automaton stops, then the toolbars return, and last the scene leaves run
    // mode.
    if (eventName == "FinishUpload") {
        GoalFinishPanel::HideView(false);
        CloudFinishPanel::HideView(false);
        AutomatonSystem::ForceStop();
        if (EditorCore::TestMode)
            ConnerToolBar::OnTestModeButton();
        else
            MainSystemToolBar::ShowView(false);
        OnExitRunningMode();
        AutomatonPanel::ResetButtons();
        MainToolPanel::ShowToolBar(!LevelManager::IsEditorMode());
        GameSceneManager::FsmEvent("exit run mode");
        // The delayed part runs as a routine on the component, so it needs an instance; without
        // one the rest of the clean-up has still been done.
        if (Inst) Inst->_finishUploadRoutine();
        return;
    }
    if (eventName == "FinishModify") {
        OnGoalFinishModify();
        return;
    }
    // The result is dropped on purpose of the flow: this is the last step, so a name nobody knows
    // ends here without an error.
    _checkOtherEvent(eventName);
}

// Answers without running any action. It has to be kept in step with CheckButtonEvent: a name
// compared there directly must also stand in kOwn, or it is reported as not taken.
bool EditorUIManager::TakesEvent(std::string_view eventName) {
    static constexpr std::string_view kOwn[] = {"Unnamed",    "Undo",         "Redo",
                                                "FinishNext", "FinishUpload", "FinishModify"};
    for (std::string_view own : kOwn)
        if (own == eventName) return true;
    for (const WeatherRow& row : kWeatherEvents)
        if (row.name == eventName) return true;
    if (Find(kToolEvents, eventName) || Find(kOtherEvents, eventName)) return true;
    // Looks through the transitions of all states, not just the current one, so true means that
    // some state reacts to the name, not that it would react now. A missing object, runner or
    // graph counts as no match.
    if (engine::GameObject* flow = engine::GameObject::Find("Game Scene"))
        if (auto* graph = flow->GetComponent<engine::FsmRunner>(); graph && graph->graph())
            for (const auto& state : graph->graph()->states())
                if (state.on.count(eventName)) return true;
    return false;
}

bool EditorUIManager::_checkToolEvent(const std::string& eventName) {
    // The shared table wins over the interaction. Its names also work in a scene whose UI type is
    // neither mouse nor touch, because they return before the exception is reached.
    if (Action action = Find(kToolEvents, eventName)) {
        action();
        return true;
    }
    if (GameSceneLocal::IsMouseUI()) return MouseUX::CheckToolEvent(eventName);
    if (GameSceneLocal::IsTouchUI()) return TouchUX::CheckToolEvent(eventName);
    throw std::invalid_argument(
        "EditorUIManager.CheckButtonEvent: the scene's UI type is neither Mouse nor Touch");
}

// A row with an empty action, such as "Res Count Button", still gives true: the name counts as
// taken although nothing happens.
bool EditorUIManager::_checkOtherEvent(const std::string& eventName) {
    Action action = Find(kOtherEvents, eventName);
    if (!action) return false;
    action();
    return true;
}

void EditorUIManager::_finishUploadRoutine() {
    // The lambda is a temporary that is gone once this statement ends, while the coroutine lives
    // on. It captures nothing; a captured this or local would dangle after the wait.
    StartRoutine([]() -> engine::Routine {
        // The login is checked after the one-second wait, so a player who logs in or out during
        // that second is judged by the later state.
        co_await engine::Seconds(1.f);
        if (NetworkManager::IsLogin())
            MapInfoMapEditPanel::Open(MapInfoMapEditPanel::Usage::BeforeUpload);
        else
            NetworkMessagePanel::ShowErrorMsg("MSG/please_log_in");
    }());
}

void EditorUIManager::CheckBackButtonOrGesture() {
    if (!Inst) return;
    engine::Log::Info("[EditorUIManager] CheckBackButtonOrGesture");
    // The order of the rows is the priority. With "Setting Panel" and "Main Menu Panel" both
    // visible, one press runs CloseSettingPanel alone, because its row comes first. Put a view
    // that opens on top of another above it in the table.
    for (const EventRow& row : kBackChain) {
        if (DZView::IsVisible(row.name)) {
            row.action();
            return;
        }
    }
    // Reached when no view of the chain is visible. An open context is left first; the menu opens
    // only in the Select state with the left corner bar showing. In other states the press does
    // nothing.
    if (EditorCore::IsInState(EditorState::Context))
        ForceExitContext();
    else if (DZView::IsVisible(DZView::Left_Conner_Bar) && EditorCore::IsInState(EditorState::Select))
        MainSystemToolBar::OnShowMenuButton();
}

// ---- level start ----

void EditorUIManager::StartUx() {
    const bool editor = LevelManager::IsEditorMode();
    if (editor) {
        ConnerToolBar::ShowEditorOnlyUI();
        if (!LayerModuleDisabled()) LayerManagerUI::ShowView(true);
    } else {
        ConnerToolBar::ShowLevelOnlyUI();
        LayerManagerUI::HideView(true);
    }
    LevelInfoText::UpdateText();
    // The mode's toolbars and the info text are already set at this point. Everything below
    // depends on the scene object, including the direct use of Inst for developMode further down.
    if (!GameSceneLocal::Inst) {
        engine::Log::Warning("GameSceneLocal.Inst == null UX not started");
        return;
    }
    if (GameSceneLocal::IsMouseUI())
        MouseUX::OnStartUx();
    else if (GameSceneLocal::IsTouchUI())
        TouchUX::OnStartUx();
    else
        throw std::invalid_argument(
            "EditorUIManager.StartUx: the scene's UI type is neither Mouse nor Touch");
    EditorCore::NewStart();
    // Clears an overlay left from before the start. It has to stay ahead of the handbook step at
    // the end, which may switch blocking on again for an untitled map.
    ModalOverlay::DisableBlocking();
    // Editor and other non-level maps get the toolbar and fresh track icons here; Land may not
    // exist yet, hence the check.
    if (!LevelManager::IsLevelMode()) {
        MainToolPanel::ShowToolBar(false);
        if (Land::Inst) Land::Inst->UpdateAllTrackSolutionIcons();
    }
    // The branch at the top merely skips showing the panel. This hides it outright, in case
    // something else made it visible.
    if (LayerModuleDisabled()) {
        engine::Log::Info("[EditorUIManager] layer module disabled");
        LayerManagerUI::HideView(true);
    }
    AutomatonPanel::ResetButtons();
    if (editor)
        ConnerToolBar::UpdateTestModeSwitchButton();
    else
        ConnerToolBar::ConnerButtons_Hide();
    ConnerToolBar::UpdateRunPassButtons();
    RefreshSolutionMarkButtons();
    ShowAndRefreshGoalList();
    MainToolPanel::ResourceNumberButtons_Update();
    MainToolPanel::ResourceNumberButtons_Snap();
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    if (editor) {
        // A map counts as untitled when its title is empty or equals the localized placeholder.
        // Both cases open the handbook behind an overlay, unless the scene is in develop mode; a
        // map with a real title starts without it.
        const std::string title = SystemTool::GetCurrentSceneTitle();
        const bool titled =
            !title.empty() && title != engine::Localization::Get("Menu/level_title_placeholder");
        if (!titled && !GameSceneLocal::Inst->developMode) {
            ModalOverlay::EnableBlocking();
            Handbook::ShowView(false);
        }
    }
    Handbook::UpdateRedDot();
}

void EditorUIManager::StartAsLevelMode() {
    MainToolPanel::SetLevelMode();
}

// Covers the mouse tool panel, context pop-ups, layer panel and goal list. The corner and system
// toolbars are left alone; HidePanelBeforeResetEditor is the wider variant.
void EditorUIManager::HideAll(bool instant) {
    MainToolPanel::HideView_Mouse(instant);
    ContextPopup::HideAll(instant);
    LayerManagerUI::HideView(instant);
    ToyGoalListUi::HideView(instant);
}

// Counterpart of ShowPanelAfterResetEditor. Both tool panel variants are hidden whatever the UI
// type; on the way back CheckToolBarVisible decides about them. A panel added here needs its line
// there too.
void EditorUIManager::HidePanelBeforeResetEditor() {
    engine::Log::Info("[EditorUIManager] HidePanelBeforeResetEditor");
    MainToolPanel::HideView_Touch(false);
    MainToolPanel::HideView_Mouse(false);
    MainSystemToolBar::HideView(false);
    AutomatonPanel::HideView(false);
    ConnerToolBar::HideView(false);
    ToyGoalListUi::HideView(false);
    DZView::Hide_Touch_Mark_Bar(false);
    LayerManagerUI::HideView(false);
}

void EditorUIManager::ShowPanelAfterResetEditor() {
    engine::Log::Info("[EditorUIManager] ShowPanelAfterResetEditor");
    MainToolPanel::CheckToolBarVisible();
    MainSystemToolBar::ShowView(false);
    AutomatonPanel::ShowView(false);
    ConnerToolBar::ShowView(false);
    ToyGoalListUi::ShowView(false);
    DZView::Show_Touch_Mark_Bar(false);
    LayerManagerUI::ShowView(false);
}

// ---- editor, test mode, runs ----

void EditorUIManager::OnUIEventBreakToolMode() {
    // The Tool state is ended through MouseUX for either UI type, while the Track state goes to
    // the drawer of the scene's type. In other states the call does nothing, so it can be made
    // before any UI action.
    if (EditorCore::IsInState(EditorState::Tool)) {
        MouseUX::UIBreakToolMode();
    } else if (EditorCore::IsInState(EditorState::Track)) {
        if (GameSceneLocal::IsTouchUI())
            TouchTrackDrawer::ForceExit();
        else if (GameSceneLocal::IsMouseUI())
            TrackDrawer::ForceExit();
    }
}

// Does not test for the Context state, so callers use it as a plain clean-up step. Highlights go
// first, then the pop-ups, and touch scenes get an extra notice.
void EditorUIManager::ForceExitContext() {
    ObjectHighlightManager::ContextCleanSelection();
    ContextPopup::HideAll(false);
    if (GameSceneLocal::IsTouchUI()) TouchUX::OnCloseContext();
}

// The history is cleaned and the selection and context are left while the old mode still holds.
// The refresh calls at the end follow EditorCore's switch, so that they see the new mode.
void EditorUIManager::EnterTestMode() {
    History::Clean();
    SelectionBox::ExitSelection();
    ForceExitContext();
    EditorCore::EnterTestMode();
    MainSystemToolBar::HideView(false);
    LayerManagerUI::HideView(false);
    MainSystemToolBar::SetCleanButtonVisible(false);
    RefreshSolutionMarkButtons();
    MainToolPanel::UpdateToolVisible();
    UpdateAllFunctionUI();
    ShowAndRefreshGoalList();
}

// Mirrors EnterTestMode with the same order around the switch. CloseMainMenu calls
// EditorCore::ExitTestMode directly and so skips the panel work done here.
void EditorUIManager::ExitTestMode() {
    History::Clean();
    ForceExitContext();
    EditorCore::ExitTestMode();
    MainSystemToolBar::ShowView(false);
    ShowLayerPanelUnlessDisabled();
    MainSystemToolBar::SetCleanButtonVisible(true);
    RefreshSolutionMarkButtons();
    MainToolPanel::UpdateToolVisible();
    UpdateAllFunctionUI();
    ShowAndRefreshGoalList();
}

// Restores the test mode UI after a run. Test mode itself was not left, so neither the history nor
// EditorCore's mode is touched, and the layer panel and clean button stay hidden.
void EditorUIManager::_testModeUI() {
    SelectionBox::ExitSelection();
    ForceExitContext();
    ConnerToolBar::ConnerButtons_Show();
    LayerManagerUI::HideView(false);
    MainSystemToolBar::SetCleanButtonVisible(false);
    UpdateAllFunctionUI();
    RefreshSolutionMarkButtons();
    ShowAndRefreshGoalList();
}

void EditorUIManager::OnEnterRunningMode() {
    ToyGoalListUi::HideAddGoalButton();
    ToyGoalListUi::SetRunningModeOn();
    LayerManagerUI::HideView(false);
    MainSystemToolBar::HideView(false);
    ObjectHighlightManager::DisableMouseHoverHighlight();
    ForceExitContext();
    ConnerToolBar::OnEnterRunMode();
    SelectionBox::ExitSelection();
    // This chain does nothing for an unknown UI type, unlike StartUx, which throws.
    if (GameSceneLocal::IsMouseUI())
        MouseUX::OnAutomatonPlay();
    else if (GameSceneLocal::IsTouchUI())
        TouchUX::OnAutomatonPlay();
    AutomatonPanel::UpdateTimeClockIcon(false);
    engine::Log::Info("[EditorUIManager] OnEnterRunningMode");
    if (GameSceneLocal::IsTouchUI())
        MainToolPanel::HideView_Touch(false);
    else
        MainToolPanel::HideView_Mouse(false);
}

void EditorUIManager::OnExitRunningMode() {
    ToyGoalListUi::UpdateUIState();
    ToyGoalListUi::SetRunningModeOff();
    if (LevelManager::IsEditorMode()) {
        // A run started from test mode returns to test mode. The early return skips the lines
        // below that would bring back the system toolbar and the full editing UI.
        if (EditorCore::TestMode) {
            _testModeUI();
            ConnerToolBar::OnExitRunMode();
            AutomatonPanel::UpdateTimeClockIcon(true);
            return;
        }
        ShowLayerPanelUnlessDisabled();
    }
    MainSystemToolBar::ShowView(false);
    ObjectHighlightManager::EnableMouseHoverHighlight();
    MainToolPanel::ShowToolBar(false);
    ConnerToolBar::OnExitRunMode();
    AutomatonPanel::UpdateTimeClockIcon(true);
}

void EditorUIManager::OnAutoStart() {
    AutomatonPanel::SetButtonRun();
    // The counter belongs to the instance and is skipped without one; the scene event is sent
    // either way.
    if (Inst) ++Inst->startCount;
    GameSceneManager::FsmEvent("go run mode");
}

// The flag is ignored. The tool bar is shown before the event, with false in the editor and true
// in other modes, the same values FinishUpload computes from IsEditorMode.
void EditorUIManager::OnAutoReset(bool) {
    AutomatonPanel::ResetButtons();
    if (Inst) ++Inst->resetCount;
    if (LevelManager::IsEditorMode()) {
        if (GameSceneLocal::IsTouchUI()) DZView::Show_Touch_Mark_Bar(false);
        MainToolPanel::ShowToolBar(false);
    } else {
        MainToolPanel::ShowToolBar(true);
    }
    GameSceneManager::FsmEvent("exit run mode");
}

// Pause and resume change just the button. The scene stays in run mode and startCount does not
// rise, so a run paused twice still counts as one start.
void EditorUIManager::OnAutoPause() {
    AutomatonPanel::SetButtonPause();
}
void EditorUIManager::OnAutoResume() {
    AutomatonPanel::SetButtonRun();
}

// ---- finish panels ----

void EditorUIManager::OnGoalFinished() {
    ContextPopup::HideAll(false);
    // The cloud check comes first because a cloud map can also be in free mode, where the next
    // branch would show the level panel instead.
    if (LevelManager::IsCloudMap)
        CloudFinishPanel::ShowView(false);
    else if (LevelManager::IsLevelMode() || LevelManager::IsFreeMode())
        LevelFinishPanel::ShowView(false);
    else
        GoalFinishPanel::ShowView(false);
}

// Serves the button and the back key for the "Finish Panel" and "Cloud Finish Panel" rows. The
// automaton gets its event before the scene does.
void EditorUIManager::OnGoalFinishModify() {
    engine::Log::Info("[EditorUIManager] OnGoalFinishModify");
    HideFinishPanels();
    AutomatonSystem::FsmEvent(AutomatonSystem::FsmOnFinishUIModify);
    GameSceneManager::FsmEvent("Goal Finish UI Modify");
}

void EditorUIManager::OnGoalFinishUINext() {
    engine::Log::Info("[EditorUIManager] OnGoalFinishUINext");
    HideFinishPanels();
    // The score upload applies to cloud maps. The automaton hears of this step just in editor
    // mode; the scene's state machine hears of it in every mode.
    if (LevelManager::IsCloudMap) CloudFinishPanel::UploadScore();
    if (LevelManager::IsEditorMode()) AutomatonSystem::FsmEvent(AutomatonSystem::FsmOnFinishUIModify);
    GameSceneManager::FsmEvent("Goal Finish UI Next");
}

// ---- menus, settings, handbook, scratch board ----

void EditorUIManager::ShowSettingPanel() {
    ModalOverlay::EnableBlocking();
    // Held by the panel itself: closing the menu behind it must not take the overlay away.
    ModalOverlay::Hold(SettingsPanel::kViewName);
    SettingsPanel::ShowView(false);
    // CloseMainMenu switches blocking off, which is why the hold above must already be in place.
    // In level mode the menu is not closed, and CloseSettingPanel reopens none there.
    if (!LevelManager::IsLevelMode()) CloseMainMenu();
}

void EditorUIManager::CloseSettingPanel() {
    // Settings are saved on closing, so the back key saves them as well, since its row calls this
    // method.
    SystemTool::SaveSettings();
    ModalOverlay::Release(SettingsPanel::kViewName);
    SettingsPanel::HideView(false);
    if (LevelManager::IsFreeMode()) {
        FreeModeShowMainMenu();
    } else if (LevelManager::IsEditorMode()) {
        // ShowSettingPanel closed the menu and with it the blocking, so both are restored when the
        // player returns to the editor menu.
        ModalOverlay::EnableBlocking();
        MainMenuPanel::ShowView(false);
    }
}

void EditorUIManager::EditorModeShowMainMenu() {
    ModalOverlay::EnableBlocking();
    MainMenuPanel::ShowView(false);
}

void EditorUIManager::FreeModeShowMainMenu() {
    if (LevelManager::IsCloudMap)
        CloudMainMenu::ShowView(false);
    else
        FreeModeMainMenu::ShowView(false);
}

void EditorUIManager::CloseMainMenu() {
    ModalOverlay::DisableBlocking();
    // Free mode has two possible menus, chosen by IsCloudMap in FreeModeShowMainMenu. Both are
    // hidden, and the return keeps test mode and MainMenuPanel untouched.
    if (LevelManager::IsFreeMode()) {
        FreeModeMainMenu::HideView(false);
        CloudMainMenu::HideView(false);
        return;
    }
    if (EditorCore::TestMode) EditorCore::ExitTestMode();
    MainMenuPanel::HideView(true);
}

void EditorUIManager::ShowHandbook() {
    ModalOverlay::EnableBlocking();
    Handbook::ShowView(false);
}

void EditorUIManager::HideHandbook() {
    ModalOverlay::DisableBlocking();
    Handbook::HideView(false);
}

void EditorUIManager::ShowScratchBoard() {
    // Any tool or track drawing in progress is ended first, whether this call then opens the board
    // or closes it.
    OnUIEventBreakToolMode();
    if (ScratchBoard::IsVisible())
        ScratchBoard::HideView(false);
    else
        ScratchBoard::ShowView(false);
}

// ---- clearing the editor map ----

void EditorUIManager::OnCleanButton() {
    if (LevelManager::IsEditorMode()) {
        SystemTool::SetCurrentSceneTitle("");
        SystemTool::SetCurrentSceneDesc("");
    }
    EditorCore::SetSelectMode();
    ControlHint::OnMouseToolChanged(ToolType::None);
    OnUIEventBreakToolMode();
    AutomatonSystem::ForceStop();
    // Blocks the UI until the question is answered. OnCleanSceneConfirmed and OnCleanSceneCanceled
    // both lift it, and the back key goes through the latter.
    ModalOverlay::EnableBlocking();
    if (GameSceneLocal::IsMouseUI()) MouseUX::OnSceneReload();
    DZView::Show_CleanScene_Confirm();
}

void EditorUIManager::OnCleanSceneConfirmed() {
    ModalOverlay::DisableBlocking();
    DZView::Hide_CleanScene_Confirm();
    // Outside the editor a confirmed clean is the same "Reset Level" event the reset button sends;
    // in the editor the scene gets "clean scene" once the pop-ups are closed.
    if (!LevelManager::IsEditorMode()) {
        GameSceneManager::FsmEvent("Reset Level");
    } else {
        ContextPopup::HideAll(false);
        GameSceneManager::FsmEvent("clean scene");
    }
}

void EditorUIManager::OnCleanSceneCanceled() {
    DZView::Hide_CleanScene_Confirm();
    ModalOverlay::DisableBlocking();
}

// ---- hiding the UI ----

void EditorUIManager::OnMuteUIButton() {
    ConnerToolBar::MuteButton_Switch_Invisible();
    GameSceneLocal::MuteUI();
    UiMuted = true;
}

void EditorUIManager::OnUnMuteUIButton() {
    ConnerToolBar::MuteButton_Switch_Visible();
    GameSceneLocal::UnMuteUI();
    UiMuted = false;
    // Remembered for Update, which may run later in this frame and would otherwise treat the same
    // key press as a back command.
    _unMutedFrame = engine::Time::frameCount;
    MainToolPanel::CheckAndSetToolPanelVisibleNextFrame();
}

// Does not set UiMuted, so Update still answers the back key. The counter gates nothing; it
// returns to 0 only if each call is matched by a TempUnMuteUI.
void EditorUIManager::TempMuteUI() {
    engine::Log::Info("[EditorUIManager] TempMuteUI");
    ++UiMuteCount;
    GameSceneLocal::MuteUI();
    ConnerToolBar::HideView(true);
}

void EditorUIManager::TempUnMuteUI() {
    engine::Log::Info("[EditorUIManager] TempUnMuteUI");
    --UiMuteCount;
    GameSceneLocal::UnMuteUI();
    ConnerToolBar::ShowView(true);
}

void EditorUIManager::HideUiBeforeSave() {
    engine::Log::Info("[EditorUIManager] HideUiBeforeSave");
    ++UiHiddenForSaveCount;
    GameSceneLocal::HideUIBeforeSave();
}

// Call once for each HideUiBeforeSave. Beyond restoring the UI it closes the map list and the
// menus, so saving ends back in the scene.
void EditorUIManager::RecoverUiAfterSave() {
    engine::Log::Info("[EditorUIManager] RecoverUiAfterSave");
    --UiHiddenForSaveCount;
    GameSceneLocal::RecoverUIAfterSave();
    ModalOverlay::DisableBlocking();
    MainMenuMap::HideView(false);
    CloseMainMenu();
    // CloseMainMenu returns early in free mode without hiding this panel, so it is hidden here for
    // that case.
    MainMenuPanel::HideView(true);
}

// ---- level title, function UI ----

void EditorUIManager::SetLevelTitle(const std::string& levelTitleText) {
    // Without an instance or a title label nothing changes, not even the static LevelTitle, which
    // keeps its previous text.
    if (!Inst || !Inst->levelTitle) {
        engine::Log::Warning("levelTitle object not set.");
        return;
    }
    if (auto translated = engine::Localization::TryGet(levelTitleText)) {
        LevelTitle = *translated;
    } else {
        engine::Log::Info("level manager title no translate : " + levelTitleText);
        LevelTitle = levelTitleText;
    }
    if (auto* text = Inst->levelTitle->GetComponent<engine::ui::Text>()) text->text = LevelTitle;
}

// Works on the list gathered in Start, so buttons created later are not refreshed. Empty
// references and objects that have lost their ResourceButton are skipped.
void EditorUIManager::UpdateAllFunctionUI() {
    engine::Log::Debug("EditorUIManager.UpdateAllFunctionUI");
    if (!Inst) return;
    for (const auto& obj : Inst->_allFunctionUIObjects)
        if (obj)
            if (auto* button = obj->GetComponent<ResourceButton>()) button->UpdateResUiState();
}

}  // namespace TamselPuzzle
