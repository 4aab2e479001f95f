// The graphs' command set.
#include "levels/NCM.h"

#include <stdexcept>
#include <utility>

#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "editor/History.h"
#include "editor/SelectionBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmContext.h"
#include "engine/ui/Views.h"
#include "input/CameraControler.h"
#include "input/MouseUX.h"
#include "input/TouchCameraPanel.h"
#include "input/TouchUX.h"
#include "levels/AudioManager.h"
#include "levels/DZView.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/GameSceneManager.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "levels/TitleScene.h"
#include "platform/PlatformManager.h"
#include "ui/ConnerToolBar.h"
#include "ui/FadeOverlay.h"
#include "ui/FreePlayPanel.h"
#include "ui/MainSystemToolBar.h"
#include "ui/ModalOverlay.h"
#include "ui/SettingsPanel.h"
#include "ui/StoryBook.h"
#include "ui/StoryBookManager.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"

namespace TamselPuzzle {

using engine::Log;
using engine::Views;

namespace {

// Map commands get the land through here, so one that runs in a scene without a map throws at once
// instead of calling through a null pointer.
Land& TheLand() {
    if (!Land::Inst) throw std::logic_error("NCM: no map in the scene");
    return *Land::Inst;
}

void LogCommand(const std::string& what) {
    Log::Info("[NCM] " + what);
}

// The hide is posted to the main thread's queue instead of running inside the play command that
// asked for it, so that command finishes with the panel still in its present state.
void HideFreePlayPanelNextFrame() {
    engine::MainThread::Post([] { Views::Hide(NCM::kGeneral, NCM::kFreePlayPanel); });
}

void SetBook(StoryBookState state) {
    StoryBookManager::NC_SetState(state);
}

// A graph names a scene object by its name; "" is none.
engine::GameObject* ObjectArg(const engine::FsmContext& ctx, std::size_t i) {
    // MouseUX is asked first, since it can turn an argument into a block; the search through the
    // scene by name runs only when it returns none.
    const std::string& name = ctx.StringArg(i);
    if (name.empty()) return nullptr;
    if (engine::GameObject* block = MouseUX::ObjectFromArg(name)) return block;
    return engine::GameObject::Find(name);
}

// The level name a play command gets: its own argument, else the event's.
std::string NameArg(const engine::FsmContext& ctx) {
    // The count decides, not the content: an argument that is present but empty still wins over
    // the event's.
    return ctx.ArgCount() > 0 ? ctx.StringArg(0) : ctx.eventArg();
}

}  // namespace

// Binds each command name to its function. The strings are what the graphs refer to, so renaming a
// function is harmless while its string stays the same, but changing a string breaks every graph
// that uses it. Commands that take arguments or return a value are registered one by one below the
// table.
void NCM::RegisterCommands() {
    using engine::FsmCommands;
    using engine::FsmContext;
    // The steps without arguments, by name.
    static const std::pair<const char*, void (*)()> kPlain[] = {
        {"Game_StartPrepareScene", Game_StartPrepareScene},
        {"Game_StartLevel0", Game_StartLevel0},
        {"Game_StartLevel1", Game_StartLevel1},
        {"Game_StartLevel2", Game_StartLevel2},
        {"Game_StartLevel3", Game_StartLevel3},
        {"Game_ShowTitle", Game_ShowTitle},
        {"Game_HideTitle", Game_HideTitle},
        {"Game_Ready", Game_Ready},
        {"Game_TutorialStart", Game_TutorialStart},
        {"Game_TutorialEnd", Game_TutorialEnd},
        {"Game_StartEditorMode", Game_StartEditorMode},
        {"Game_EnterRunMode", Game_EnterRunMode},
        {"Game_ExitRunMode", Game_ExitRunMode},
        {"Game_LoadMap1", Game_LoadMap1},
        {"Game_LoadMap2", Game_LoadMap2},
        {"Game_LoadMap3", Game_LoadMap3},
        {"Game_LoadMap4", Game_LoadMap4},
        {"Game_CleanEditor1", Game_CleanEditor1},
        {"Game_CleanEditor2", Game_CleanEditor2},
        {"Game_CleanEditor3", Game_CleanEditor3},
        {"Game_CleanEditor4", Game_CleanEditor4},
        {"Game_CleanEditor5", Game_CleanEditor5},
        {"Game_ResetLevel1", Game_ResetLevel1},
        {"Game_ResetLevel2", Game_ResetLevel2},
        {"Game_ResetLevel3", Game_ResetLevel3},
        {"Game_ExitToTitle1", Game_ExitToTitle1},
        {"Game_ExitToTitle2", Game_ExitToTitle2},
        {"Game_GoTitleScene", Game_GoTitleScene},
        {"Game_SetCurrentLevelPlayedAndSave", Game_SetCurrentLevelPlayedAndSave},
        {"Mouse_CancelToolMode", Mouse_CancelToolMode},
        {"Mouse_EnterIdleMode", Mouse_EnterIdleMode},
        {"UX_SelectionMoveUpdate", UX_SelectionMoveUpdate},
        {"Title_Start", Title_Start},
        {"Title_PlayCloudLevel", Title_PlayCloudLevel},
        {"Title_PlayEditor", Title_PlayEditor},
        {"Title_ShowEditorRecommendation", Title_ShowEditorRecommendation},
        {"Title_HideEditorRecommendation", Title_HideEditorRecommendation},
        {"Title_ShowSettingPanel", Title_ShowSettingPanel},
        {"Title_HideSettingPanel", Title_HideSettingPanel},
        {"Title_ShowFreePlayPanel", Title_ShowFreePlayPanel},
        {"Title_HideFreePlayPanel", Title_HideFreePlayPanel},
        {"Title_StartMainMenu", Title_StartMainMenu},
        {"Title_HideMainMenu", Title_HideMainMenu},
        {"Title_EnterBookMode", Title_EnterBookMode},
        {"Title_ExitBookMode", Title_ExitBookMode},
        {"Title_OpenBookByButton", Title_OpenBookByButton},
        {"Title_OpenBookBackFromLevel", Title_OpenBookBackFromLevel},
        {"Title_CancelDeleteMap", Title_CancelDeleteMap},
        {"Title_ConfirmDeleteMap", Title_ConfirmDeleteMap},
        {"Title_CacheLocalMap", Title_CacheLocalMap},
        {"Book_Start", Book_Start},
        {"Book_CloseFinished", Book_CloseFinished},
        {"Book_StartChapterSelect", Book_StartChapterSelect},
        {"Book_StartLevelSelect", Book_StartLevelSelect},
        {"Book_StartChapterStory", Book_StartChapterStory},
        {"Book_StartLevelStory", Book_StartLevelStory},
        {"Book_GoLevelPage", Book_GoLevelPage},
        {"Book_BackFromLevel", Book_BackFromLevel},
        {"Book_FinishLevelStory1", Book_FinishLevelStory1},
        {"Book_FinishLevelStory2", Book_FinishLevelStory2},
        {"Book_FinishLevelStory3", Book_FinishLevelStory3},
        {"Book_UpdateTmpPage", Book_UpdateTmpPage},
        {"Book_UpdateTmpPagePrev", Book_UpdateTmpPagePrev},
        {"Book_PrepareTmpPage", Book_PrepareTmpPage},
        {"Book_PrevChapterPageFromLevel", Book_PrevChapterPageFromLevel},
        {"Book_NextChapterPageFromLevel", Book_NextChapterPageFromLevel},
        {"Book_PrevChapterPageLeft", Book_PrevChapterPageLeft},
        {"Book_PrevChapterPageRight", Book_PrevChapterPageRight},
        {"Book_NextChapterPageLeft", Book_NextChapterPageLeft},
        {"Book_NextChapterPageRight", Book_NextChapterPageRight},
        {"Book_HideAllChapterStory", Book_HideAllChapterStory},
        {"Book_HideAllLevelStory", Book_HideAllLevelStory},
        {"Book_ChapterStoryNextPage", Book_ChapterStoryNextPage},
        {"Book_ChapterStoryPrevPage", Book_ChapterStoryPrevPage},
        {"Book_ChapterStoryUpdatePage", Book_ChapterStoryUpdatePage},
        {"Book_TurnLevelStory", Book_TurnLevelStory},
        {"Book_LevelStoryNextPage", Book_LevelStoryNextPage},
        {"Book_LevelStoryPrevPage", Book_LevelStoryPrevPage},
        {"Book_LevelStoryUpdatePage", Book_LevelStoryUpdatePage},
    };
    // The table holds the bare name and the prefix is added here: "Game_Ready" becomes
    // "NCM.Game_Ready". The function pointer is copied into a local so that the lambda holds the
    // pointer itself and not a reference to the loop's entry.
    for (const auto& entry : kPlain) {
        void (*fn)() = entry.second;
        FsmCommands::Register(std::string("NCM.") + entry.first, [fn] { fn(); });
    }

    // These lambdas return their result, which is how a graph gets a value to branch on; the
    // table's functions are all void.
    FsmCommands::Register("NCM.IsCurrentLevelHasTutor", [] { return IsCurrentLevelHasTutor(); });
    FsmCommands::Register("NCM.IsChapterJustUnlocked", [] { return IsChapterJustUnlocked(); });
    FsmCommands::Register("NCM.Mouse_IfShowContextAfterTool", [] { return Mouse_IfShowContextAfterTool(); });
    // [object name, context type, focus time]; the focus time it returns goes to the variable "focusTime".
    FsmCommands::Register("NCM.Mouse_EnterContextMode", [](FsmContext& ctx) {
        const float wait = Mouse_EnterContextMode(ObjectArg(ctx, 0), static_cast<ContextType>(ctx.IntArg(1)),
                                                  ctx.FloatArg(2));
        ctx.SetVar("focusTime", wait);
    });
    FsmCommands::Register("NCM.Mouse_ToolFirstClickOnBlock",
                          [](FsmContext& ctx) { Mouse_ToolFirstClickOnBlock(ObjectArg(ctx, 0)); });
    // The type also goes to the variable "contextType", for the commands that open the pop-up.
    FsmCommands::Register("NCM.Mouse_ClickContextType", [](FsmContext& ctx) {
        // The type is worked out once and used for both the variable and the result, so the two
        // cannot differ. It is stored as a number, which UX_ShowContext and Mouse_EnterContextMode
        // cast back to ContextType.
        const int type = static_cast<int>(Mouse_ClickContextType(ObjectArg(ctx, 0)));
        ctx.SetVar("contextType", type);
        return type;
    });
    FsmCommands::Register("NCM.UX_ShowContext", [](FsmContext& ctx) {
        UX_ShowContext(ObjectArg(ctx, 0), static_cast<ContextType>(ctx.IntArg(1)));
    });
    FsmCommands::Register("NCM.Title_PlayStoryLevel",
                          [](FsmContext& ctx) { Title_PlayStoryLevel(NameArg(ctx)); });
    FsmCommands::Register("NCM.Title_PlayLocalLevel",
                          [](FsmContext& ctx) { Title_PlayLocalLevel(NameArg(ctx)); });
    FsmCommands::Register("NCM.Book_ShowView", [](FsmContext& ctx) { Book_ShowView(ctx.BoolArg(0)); });
    FsmCommands::Register("NCM.Book_HideView", [](FsmContext& ctx) { Book_HideView(ctx.BoolArg(0)); });
    FsmCommands::Register("NCM.Book_SetChapterStoryVisible", [](FsmContext& ctx) {
        Book_SetChapterStoryVisible(ctx.BoolArg(0), ctx.IntArg(1));
    });
    FsmCommands::Register("NCM.Book_SetLevelStoryVisible",
                          [](FsmContext& ctx) { Book_SetLevelStoryVisible(ctx.BoolArg(0), ctx.IntArg(1)); });

    // What the graphs branch on and the scene change they ask for.
    FsmCommands::Register("LevelManager.FSM_GetEditorMode",
                          [] { return static_cast<int>(LevelManager::FSM_GetEditorMode()); });
    FsmCommands::Register("LevelManager.IsEditorMode", [] { return LevelManager::IsEditorMode(); });
    FsmCommands::Register("LevelManager.LastPlayIsLevelMode",
                          [] { return LevelManager::LastPlayIsLevelMode(); });
    FsmCommands::Register("LevelManager.FSM_SetLastPlayIsStoryModeFalse",
                          [] { LevelManager::FSM_SetLastPlayIsStoryModeFalse(); });
    FsmCommands::Register("SceneManager.LoadScene",
                          [](FsmContext& ctx) { engine::SceneManager::Load(ctx.StringArg(0)); });
}

// ---- game scene

void NCM::Game_StartPrepareScene() {
    // History is emptied at the start of the scene, so steps recorded on an earlier map do not
    // carry over into this one.
    History::Clean();
    AudioManager::SwitchBgm("bgm_edit");
}

// First of four steps that start a level. The field is laid out here because Game_StartLevel1
// reads the level into it; Game_StartLevel2 then raises the blocks and Game_StartLevel3 settles
// their state. They are separate commands so that a graph can let time pass between them.
void NCM::Game_StartLevel0() {
    TheLand().InitLandBlocks(false);
    EditorUIManager::StartAsLevelMode();
}

// GotoLevel has to come before LoadGotoLevel, and the camera moves last, once the level's blocks
// are there to be framed.
void NCM::Game_StartLevel1() {
    LevelManager::GotoLevel();
    LevelManager::LoadGotoLevel(false);
    CameraControler::AnimateToMapCenter(1);
}

void NCM::Game_StartLevel2() {
    TheLand().RaiseAppearAll();
    FadeOverlay::ShowAndFadeIn();
}

// The land's state is brought up to date before LevelManager hears of the new level, so whatever
// reacts to that call finds a settled map. The touch camera, which _resetCamera switches off, is
// switched on again only at this last step, and only with the touch UI.
void NCM::Game_StartLevel3() {
    TheLand().UpdateState();
    LevelManager::OnNewLevelLoaded();
    if (GameSceneLocal::IsTouchUI()) TouchUX::DelayEnableTouchCamera();
}

void NCM::Game_ShowTitle() {
    Views::Show(kGeneral, kLevelTitleView);
    AudioManager::Play(kCloudCue, false);
}

void NCM::Game_HideTitle() {
    Views::Hide(kGeneral, kLevelTitleView);
}

// The level is marked as played as soon as it is ready, whether or not the player solves it. The
// clock starts before the UI does, so it is already running at the first possible input.
void NCM::Game_Ready() {
    LevelManager::SetCurrentLevelPlayed();
    GameSceneManager::StartLevelClock();
    EditorUIManager::StartUx();
}

void NCM::Game_TutorialStart() {
    EditorUIManager::ShowHandbook();
}

// Lifts the input block and the UI mute before the editor goes into select mode. The manual hint
// comes last, and only when LevelManager asks for it.
void NCM::Game_TutorialEnd() {
    ModalOverlay::DisableBlocking();
    ConnerToolBar::MuteButton_Switch_Visible();
    GameSceneLocal::UnMuteUI();
    EditorCore::SetSelectMode();
    if (LevelManager::ShowPlayHint()) MainSystemToolBar::ShowManualHint(false);
}

// Of the three places that lay out the field, only this one passes true; Game_CleanEditor4 passes
// false and raises the centre itself. The default name is set before the editor starts, so a new
// map does not go on under the name of the level played before.
void NCM::Game_StartEditorMode() {
    TheLand().InitLandBlocks(true);
    LevelManager::SetLevel(LevelManager::DefaultLevelName);
    LevelManager::StartEditor();
    FadeOverlay::ShowAndFadeIn();
    // The new map's island fills the view, as a loaded map does (the touch camera keeps its own zoom).
    if (!GameSceneLocal::IsTouchUI()) CameraControler::AnimateToMapCenter(1);
}

void NCM::Game_EnterRunMode() {
    EditorUIManager::OnEnterRunningMode();
}
void NCM::Game_ExitRunMode() {
    EditorUIManager::OnExitRunningMode();
}

// First of four steps that swap the map in place. The automaton is stopped before the objects
// disappear, so a run does not go on with pieces that are leaving the field.
void NCM::Game_LoadMap1() {
    AutomatonSystem::OnUiStop();
    TheLand().MakeAllObjectDisappear();
    FadeOverlay::HideAndFadeOut();
}

// The old map has to be cleared before the loaded data is put into the scene, or the two would
// mix. The screenshot that came with the loaded map then becomes the scene's own; without a
// SystemTool it is simply left alone.
void NCM::Game_LoadMap2() {
    EditorCore::ResetMap();
    SystemTool::LoadedGameData2Scene(true);
    if (SystemTool::Inst) SystemTool::Inst->currentSceneScreenshot = SystemTool::Inst->loadedScreenshot;
    _resetCamera();
}

void NCM::Game_LoadMap3() {
    FadeOverlay::ShowAndFadeIn();
    TheLand().RaiseAppearAll();
    CameraControler::AnimateToMapCenter(1);
}

// LevelManager is told of the new level only in editor mode, unlike in Game_StartLevel3, where it
// is always told. UpdateState comes first in both.
void NCM::Game_LoadMap4() {
    TheLand().UpdateState();
    if (LevelManager::IsEditorMode()) LevelManager::OnNewLevelLoaded();
    if (GameSceneLocal::IsTouchUI()) TouchUX::DelayEnableTouchCamera();
}

// First of five steps that empty the editor: the panel goes away here, the next steps fade out,
// clear the map and lay out a new field, and Game_CleanEditor5 brings the panel back. Stopping
// halfway would leave the panel hidden.
void NCM::Game_CleanEditor1() {
    EditorUIManager::HidePanelBeforeResetEditor();
}

void NCM::Game_CleanEditor2() {
    FadeOverlay::HideAndFadeOut();
    TheLand().MakeAllObjectDisappear();
}

void NCM::Game_CleanEditor3() {
    EditorCore::ResetMap();
    _resetCamera();
}

// The land is fetched once, so the check for a map covers both calls. Only the centre is raised
// here, where a loaded map raises everything with RaiseAppearAll.
void NCM::Game_CleanEditor4() {
    Land& land = TheLand();
    land.InitLandBlocks(false);
    FadeOverlay::ShowAndFadeIn();
    land.RaiseAppearCenter();
    if (!GameSceneLocal::IsTouchUI()) CameraControler::AnimateToMapCenter(1);
}

// Goals are reset only when the mode is exactly Editor; in other modes they stay as they were.
// This comes before UpdateState so that the state is worked out with the goals already reset, and
// the panel is shown after StartEditor for the same reason.
void NCM::Game_CleanEditor5() {
    if (LevelManager::FSM_GetEditorMode() == LevelEditorMode::Editor) GoalManager::ResetGoal();
    TheLand().UpdateState();
    LevelManager::StartEditor();
    EditorUIManager::ShowPanelAfterResetEditor();
    if (GameSceneLocal::IsTouchUI()) TouchUX::DelayEnableTouchCamera();
}

// Like Game_LoadMap1, but with the plain FadeOut. The three reset steps only clear the map and the
// camera and read no level, so the level comes back only through the loading steps.
void NCM::Game_ResetLevel1() {
    FadeOverlay::FadeOut();
    AutomatonSystem::OnUiStop();
    TheLand().MakeAllObjectDisappear();
}

void NCM::Game_ResetLevel2() {
    EditorCore::ResetMap();
}
void NCM::Game_ResetLevel3() {
    _resetCamera();
}
void NCM::Game_ExitToTitle1() {
    TheLand().MakeAllObjectDisappear();
}
void NCM::Game_ExitToTitle2() {
    FadeOverlay::HideAndFadeOut();
}
// The scene name comes from PlatformManager, because the title scene can differ between platforms.
void NCM::Game_GoTitleScene() {
    engine::SceneManager::Load(PlatformManager::GetTitleSceneName());
}

// Goes further than its name says: it records the current level as finished in the saved progress,
// while Game_Ready is the one that marks it as played.
void NCM::Game_SetCurrentLevelPlayedAndSave() {
    SystemTool::ProgressSetLevelFinished(LevelManager::CurrentLevelName, true);
}

bool NCM::IsCurrentLevelHasTutor() {
    return GameSceneManager::IsCurrentLevelHasTutor();
}

// The touch camera is reset while still enabled and then switched off. It stays off until
// Game_StartLevel3, Game_LoadMap4 or Game_CleanEditor5 switches it on again, so a sequence that
// calls this has to end in one of them. The ordinary camera is reset with either UI.
void NCM::_resetCamera() {
    if (GameSceneLocal::IsTouchUI()) {
        TouchCameraPanel::Hide(false);
        TouchUX::ResetCamera();
        TouchUX::DisableTouchCamera();
    }
    CameraControler::ResetCamera();
}

// ---- desktop editor

bool NCM::Mouse_IfShowContextAfterTool() {
    return EditorCore::IsToolShowContextAfterExit();
}
void NCM::Mouse_CancelToolMode() {
    MouseUX::CancelToolMode();
}
void NCM::Mouse_EnterIdleMode() {
    MouseUX::EnterIdleMode();
}

// The selection is left before the mode changes, and the pop-up gets its object before the camera
// starts to move. The result is the focus time reported by the camera, which may differ from the
// one passed in; the registered command hands it to the graph to wait for.
float NCM::Mouse_EnterContextMode(engine::GameObject* sceneObject, ContextType contextType, float focusTime) {
    SelectionBox::ExitSelection();
    MouseUX::EnterContextMode(contextType);
    ContextPopup::SetContextBlockObject(sceneObject, contextType);
    return CameraControler::CameraFocusToObject(sceneObject, focusTime, true);
}

// MouseUX reports through two output parameters, but this command has no result, so both are
// dropped. A graph learns whether to open the context pop-up from Mouse_IfShowContextAfterTool.
void NCM::Mouse_ToolFirstClickOnBlock(engine::GameObject* selectedBlockObject) {
    bool applied = false;
    bool showContext = false;
    MouseUX::ToolFirstClickOnBlock(selectedBlockObject, applied, showContext);
}

ContextType NCM::Mouse_ClickContextType(engine::GameObject* obj) {
    return MouseUX::GetClickContextType(obj);
}

void NCM::UX_ShowContext(engine::GameObject* selectedBlock, ContextType contextType) {
    MouseUX::ShowContext(selectedBlock, contextType);
}

void NCM::UX_SelectionMoveUpdate() {
    SelectionBox::OnMoving();
}

// ---- title scene

void NCM::Title_Start() {
    LogCommand("Title_Start");
    PlatformManager::CheckAndStartAntiAddiction();
    PlatformManager::CheckAgeTipTime();
    TitleScene::CheckLogin();
}

// The name is kept in a static member of LevelManager, so it survives the change from the title
// scene to the game scene, where Game_StartLevel1 goes to that level. This command only sets the
// name and the mode; the graph asks for the scene change itself.
void NCM::Title_PlayStoryLevel(const std::string& levelName) {
    LogCommand("Title_PlayStoryLevel " + levelName);
    LevelManager::_gotoLevelName = levelName;
    LevelManager::SetLevelMode();
}

// Hands over the name as a story level does, but in free mode. The free play panel it was chosen
// from is closed through the posted call.
void NCM::Title_PlayLocalLevel(const std::string& levelName) {
    LogCommand("Title_PlayLocalLevel " + levelName);
    LevelManager::_gotoLevelName = levelName;
    LevelManager::SetFreeMode();
    HideFreePlayPanelNextFrame();
}

// Stores no level name, unlike the two play commands that carry one.
void NCM::Title_PlayCloudLevel() {
    LogCommand("Title_PlayCloudLevel");
    LevelManager::SetCloudFreeMode();
    HideFreePlayPanelNextFrame();
}

void NCM::Title_PlayEditor() {
    LogCommand("Title_PlayEditor");
    LevelManager::SetEditorMode();
}

void NCM::Title_ShowEditorRecommendation() {
    LogCommand("Title_ShowEditorRecommendation");
    Views::Show(kGeneral, kEditorRecommendPanel);
}

void NCM::Title_HideEditorRecommendation() {
    LogCommand("Title_HideEditorRecommendation");
    Views::Hide(kGeneral, kEditorRecommendPanel);
}

// Hold and Release are paired by the key kSettingPanel, so Title_HideSettingPanel has to release
// with the same key or the overlay would stay held.
void NCM::Title_ShowSettingPanel() {
    LogCommand("Title_ShowSettingPanel");
    ModalOverlay::EnableBlocking();
    ModalOverlay::Hold(kSettingPanel);
    SettingsPanel::ShowView(false);
}

// Settings are written when the panel closes, not at each change, so a path that closes the panel
// without this command would not save them here.
void NCM::Title_HideSettingPanel() {
    LogCommand("Title_HideSettingPanel");
    ModalOverlay::DisableBlocking();
    ModalOverlay::Release(kSettingPanel);
    SettingsPanel::HideView(false);
    SystemTool::SaveSettings();
}

void NCM::Title_ShowFreePlayPanel() {
    LogCommand("Title_ShowFreePlayPanel");
    ModalOverlay::EnableBlocking();
    Views::Show(kGeneral, kFreePlayPanel);
}

void NCM::Title_HideFreePlayPanel() {
    LogCommand("Title_HideFreePlayPanel");
    ModalOverlay::DisableBlocking();
    Views::Hide(kGeneral, kFreePlayPanel);
}

// The level list is hidden at once, without its animation, so that it does not overlap the main
// menu coming in.
void NCM::Title_StartMainMenu() {
    LogCommand("Title_StartMainMenu");
    Views::Hide(kTitleCategory, kTitleLevelList, true);
    Views::Show(kTitleCategory, kTitleMainMenu);
}

void NCM::Title_HideMainMenu() {
    LogCommand("Title_HideMainMenu");
    Views::Hide(kTitleCategory, kTitleMainMenu);
}

void NCM::Title_EnterBookMode() {
    LogCommand("Title_EnterBookMode");
    DZView::Hide_LoginButton_Panel(false);
}

void NCM::Title_ExitBookMode() {
    LogCommand("Title_ExitBookMode");
    DZView::Show_LoginButton_Panel(false);
}

void NCM::Title_OpenBookByButton() {
    LogCommand("Title_OpenBookByButton");
    StoryBookManager::NC_Event_StartFromIndex();
}

void NCM::Title_OpenBookBackFromLevel() {
    LogCommand("Title_OpenBookBackFromLevel");
    StoryBookManager::NC_Event_StartFromLevelPage();
}

void NCM::Title_CancelDeleteMap() {
    LogCommand("Title_CancelDeleteMap");
    Views::Hide(kGeneral, kDeleteMapConfirmPanel);
}

// The confirm panel closes before the deletion starts. Title_CancelDeleteMap does only that first
// half, so the map stays.
void NCM::Title_ConfirmDeleteMap() {
    LogCommand("Title_ConfirmDeleteMap");
    Views::Hide(kGeneral, kDeleteMapConfirmPanel);
    FreePlayPanel::ConfirmDeleteMap();
}

void NCM::Title_CacheLocalMap() {
    LogCommand("Title_CacheLocalMap");
    SystemTool::CacheLocalMap();
}

// Reading the flag does not clear it, so a graph that asks twice gets the same answer until
// StoryBookManager changes it.
bool NCM::IsChapterJustUnlocked() {
    return StoryBookManager::ChapterJustUnlocked;
}

// ---- story book

void NCM::Book_ShowView(bool instant) {
    Views::Show(kGeneral, kStoryBook, instant);
    Views::Hide(kGeneral, kLevelInfoPanel, true);
}

void NCM::Book_HideView(bool instant) {
    Views::Hide(kGeneral, kStoryBook, instant);
}
void NCM::Book_Start() {
    SetBook(StoryBookState::Closed);
}
void NCM::Book_CloseFinished() {
    SetBook(StoryBookState::Closed);
}

// The book view is shown before the state changes, so the chapter page comes up in a book that is
// already opening. Book_StartLevelSelect changes only the state and relies on the book being open.
void NCM::Book_StartChapterSelect() {
    Book_ShowView(false);
    SetBook(StoryBookState::Chapter);
}

void NCM::Book_StartLevelSelect() {
    SetBook(StoryBookState::Level);
}

// The book is hidden first because the story plays outside its view. The state becomes Story
// before the current chapter's story is started, and the story has to be started before it can be
// turned.
void NCM::Book_StartChapterStory() {
    Book_HideView(false);
    SetBook(StoryBookState::Story);
    StoryBookManager::NC_StartCurrentChapterStory();
    StoryBookManager::NC_TurnCurrentChapterStory();
}

// Here the story starts before the state changes, the reverse of Book_StartChapterStory, and the
// book view is left as it is.
void NCM::Book_StartLevelStory() {
    StoryBookManager::NC_StartLevelStory();
    SetBook(StoryBookState::Story);
}

// The level just played is selected before the state becomes Level, so the level page already has
// its selection when it takes over.
void NCM::Book_GoLevelPage() {
    Book_ShowView(false);
    StoryBookManager::NC_SelectLevelWhenBackFromLevel();
    SetBook(StoryBookState::Level);
}

void NCM::Book_BackFromLevel() {
    StoryBookManager::NC_BackFromLevelMode();
    SetBook(StoryBookState::Closed);
}

// The view is shown first, since the unlock animation plays inside the book. The animation is
// split into three commands, start, next part and hide, so that the graph decides how long each
// lasts.
void NCM::Book_FinishLevelStory1() {
    Book_ShowView(false);
    LogCommand("Book_FinishLevelStory1");
    StoryBook::PlayChapterUnlockedAnimation();
}

void NCM::Book_FinishLevelStory2() {
    LogCommand("Book_FinishLevelStory2");
    StoryBook::PlayChapterUnlockedAnimationNext();
}

void NCM::Book_FinishLevelStory3() {
    LogCommand("Book_FinishLevelStory3");
    StoryBook::HideUnlockAnimation();
}

void NCM::Book_UpdateTmpPage() {
    StoryBookManager::NC_UpdateLevelTmpPageTexture();
}
void NCM::Book_UpdateTmpPagePrev() {
    StoryBookManager::NC_UpdateLevelTmpPageTexturePrev();
}
void NCM::Book_PrepareTmpPage() {
    StoryBookManager::NC_SetLevelTmpPageFrontEmptyBackWithLevelLeft();
}
void NCM::Book_PrevChapterPageFromLevel() {
    StoryBookManager::NC_SetPrevChapterFromLevelPage();
}
void NCM::Book_NextChapterPageFromLevel() {
    StoryBookManager::NC_SetNextChapterFromLevelPage();
}
// The left and right pages have commands of their own, for both directions, so a graph can change
// one side while the other still shows the old chapter.
void NCM::Book_PrevChapterPageLeft() {
    StoryBookManager::NC_SetLeftLevelPageToPrevChapter();
}
void NCM::Book_PrevChapterPageRight() {
    StoryBookManager::NC_SetRightLevelPageToPrevChapter();
}
void NCM::Book_NextChapterPageLeft() {
    StoryBookManager::NC_SetLeftLevelPageToNextChapter();
}
void NCM::Book_NextChapterPageRight() {
    StoryBookManager::NC_SetRightLevelPageToNextChapter();
}
void NCM::Book_HideAllChapterStory() {
    StoryBookManager::NC_HideAllChapterStoryPages();
}
void NCM::Book_HideAllLevelStory() {
    StoryBookManager::NC_HideAllLevelStoryPages();
}

// The registered command passes its arguments in this order: [false, 2] arrives as visible = false
// and exceptPageIndex = 2, which hides the current chapter's story pages other than page 2.
void NCM::Book_SetChapterStoryVisible(bool visible, int exceptPageIndex) {
    StoryBookManager::NC_SetAllCurrentChapterStoryPageVisibleExcept(visible, exceptPageIndex);
}

void NCM::Book_SetLevelStoryVisible(bool visible, int exceptPageIndex) {
    StoryBookManager::NC_SetAllCurrentLevelStoryPageVisibleExcept(visible, exceptPageIndex);
}

// Moving to another page and refreshing the view are separate commands: this does not call
// Book_ChapterStoryUpdatePage, so the graph chooses when the new page is drawn. The level story
// commands below are split in the same way.
void NCM::Book_ChapterStoryNextPage() {
    StoryBookManager::NC_SetStoryPageNext();
}
void NCM::Book_ChapterStoryPrevPage() {
    StoryBookManager::NC_SetStoryPagePrev();
}
void NCM::Book_ChapterStoryUpdatePage() {
    StoryBookManager::NC_UpdateStoryViewPage();
}
void NCM::Book_TurnLevelStory() {
    StoryBookManager::NC_TurnCurrentLevelStoryPage();
}
void NCM::Book_LevelStoryNextPage() {
    StoryBookManager::NC_SetLevelStoryPageNext();
}
void NCM::Book_LevelStoryPrevPage() {
    StoryBookManager::NC_SetLevelStoryPagePrev();
}
void NCM::Book_LevelStoryUpdatePage() {
    StoryBookManager::NC_UpdateLevelStoryViewPage();
}

}  // namespace TamselPuzzle
