// The command set both scenes' graphs call by name ("NCM.Game_StartLevel0"): the game scene's numbered
// steps, the desktop editor's commands, the title scene's and the story book's. Most steps start
// animations and return at once; the graphs wait between numbered steps.
#pragma once

#include <string>

#include "editor/ContextType.h"

namespace engine {
// A declaration is enough because this header only handles pointers to it; a source file that
// calls its members must include engine/core/GameObject.h, as SceneBuilders.cpp does.
class GameObject;
}

namespace TamselPuzzle {

// Every member is static and there are no mutable fields, so nobody creates an NCM and whatever a
// command changes lives elsewhere. SceneBuilders::RegisterAll calls RegisterCommands before it
// registers the scene builders, so the names are in place before a builder loads title.json or
// game.json. Those graphs refer to commands as text: renaming a method compiles, yet a graph still
// using the old name no longer matches, and a new method needs registering before a graph can call
// it.
class NCM {
  public:
    // Registers every command (and the level queries the graphs branch on) with the graph registry.
    static void RegisterCommands();

    // ---- game scene
    static void Game_StartPrepareScene();
    // The trailing digit is a step's place in its sequence, not a level number. Because a step can
    // return while its animation is still running, calling 0 to 3 back to back from C++ loses the
    // waits the graph puts between them.
    static void Game_StartLevel0();
    static void Game_StartLevel1();
    static void Game_StartLevel2();
    static void Game_StartLevel3();
    static void Game_ShowTitle();
    static void Game_HideTitle();
    static void Game_Ready();
    static void Game_TutorialStart();
    static void Game_TutorialEnd();
    static void Game_StartEditorMode();
    static void Game_EnterRunMode();
    static void Game_ExitRunMode();
    static void Game_LoadMap1();
    static void Game_LoadMap2();
    static void Game_LoadMap3();
    static void Game_LoadMap4();
    static void Game_CleanEditor1();
    static void Game_CleanEditor2();
    static void Game_CleanEditor3();
    static void Game_CleanEditor4();
    static void Game_CleanEditor5();
    static void Game_ResetLevel1();
    static void Game_ResetLevel2();
    static void Game_ResetLevel3();
    static void Game_ExitToTitle1();
    static void Game_ExitToTitle2();
    static void Game_GoTitleScene();
    static void Game_SetCurrentLevelPlayedAndSave();
    static bool IsCurrentLevelHasTutor();

    // ---- desktop editor
    static bool Mouse_IfShowContextAfterTool();
    // GameGraphPath gives the same graph for mouse and touch, and registration does not depend on
    // the interface, so these names also exist in a touch scene, where BuildGameScene does not
    // call MouseUX::BuildSceneObjects.
    static void Mouse_CancelToolMode();
    static void Mouse_EnterIdleMode();
    static float Mouse_EnterContextMode(engine::GameObject* sceneObject, ContextType contextType,
                                        float focusTime);
    static void Mouse_ToolFirstClickOnBlock(engine::GameObject* selectedBlockObject);
    static ContextType Mouse_ClickContextType(engine::GameObject* obj);
    static void UX_ShowContext(engine::GameObject* selectedBlock, ContextType contextType);
    static void UX_SelectionMoveUpdate();

    // ---- title scene
    static void Title_Start();
    // The string is taken by reference, so work that outlasts the call must keep its own copy of
    // the name.
    static void Title_PlayStoryLevel(const std::string& levelName);
    static void Title_PlayLocalLevel(const std::string& levelName);
    static void Title_PlayCloudLevel();
    static void Title_PlayEditor();
    static void Title_ShowEditorRecommendation();
    static void Title_HideEditorRecommendation();
    static void Title_ShowSettingPanel();
    static void Title_HideSettingPanel();
    static void Title_ShowFreePlayPanel();
    static void Title_HideFreePlayPanel();
    static void Title_StartMainMenu();
    static void Title_HideMainMenu();
    static void Title_EnterBookMode();
    static void Title_ExitBookMode();
    static void Title_OpenBookByButton();
    static void Title_OpenBookBackFromLevel();
    static void Title_CancelDeleteMap();
    static void Title_ConfirmDeleteMap();
    static void Title_CacheLocalMap();
    static bool IsChapterJustUnlocked();

    // ---- story book
    static void Book_ShowView(bool instant);
    // BuildTitleScene lays out the story book, and only if StoryDataManager::Inst is set;
    // BuildGameScene never does.
    static void Book_HideView(bool instant);
    static void Book_Start();
    static void Book_CloseFinished();
    static void Book_StartChapterSelect();
    static void Book_StartLevelSelect();
    static void Book_StartChapterStory();
    static void Book_StartLevelStory();
    static void Book_GoLevelPage();
    static void Book_BackFromLevel();
    static void Book_FinishLevelStory1();
    static void Book_FinishLevelStory2();
    static void Book_FinishLevelStory3();
    static void Book_UpdateTmpPage();
    static void Book_UpdateTmpPagePrev();
    static void Book_PrepareTmpPage();
    static void Book_PrevChapterPageFromLevel();
    static void Book_NextChapterPageFromLevel();
    static void Book_PrevChapterPageLeft();
    static void Book_PrevChapterPageRight();
    static void Book_NextChapterPageLeft();
    static void Book_NextChapterPageRight();
    static void Book_HideAllChapterStory();
    static void Book_HideAllLevelStory();
    // Mind the argument order: bool and int convert silently, so a swapped call (2, true) compiles
    // and arrives as visible = true, exceptPageIndex = 1. Book_SetLevelStoryVisible has the same
    // signature.
    static void Book_SetChapterStoryVisible(bool visible, int exceptPageIndex);
    static void Book_SetLevelStoryVisible(bool visible, int exceptPageIndex);
    static void Book_ChapterStoryNextPage();
    static void Book_ChapterStoryPrevPage();
    static void Book_ChapterStoryUpdatePage();
    static void Book_TurnLevelStory();
    static void Book_LevelStoryNextPage();
    static void Book_LevelStoryPrevPage();
    static void Book_LevelStoryUpdatePage();

    // View names the commands use.
    static constexpr const char* kGeneral = "General";
    // These are plain character pointers: == between two of them compares addresses, so convert
    // one side to std::string to compare text.
    static constexpr const char* kTitleCategory = "Title";
    static constexpr const char* kLevelTitleView = "Level Title";
    static constexpr const char* kFreePlayPanel = "Free Play Panel";
    static constexpr const char* kSettingPanel = "Setting Panel";
    // The text and the identifier are spelled differently, so use the constant instead of retyping
    // the name.
    static constexpr const char* kEditorRecommendPanel = "Editor Recommand Panel";
    static constexpr const char* kDeleteMapConfirmPanel = "Delete Map Confirm Panel";
    static constexpr const char* kTitleLevelList = "Title Level List";
    static constexpr const char* kTitleMainMenu = "Title Main Menu";
    static constexpr const char* kStoryBook = "Story Book";
    static constexpr const char* kLevelInfoPanel = "Level Info Panel";
    // The cue of the clearing clouds.
    static constexpr const char* kCloudCue = "云雾消散";

  private:
    static void _resetCamera();
};

}  // namespace TamselPuzzle
