// Headless title and game scenes built by the game's own scene builders, with their graphs, over a
// temporary data folder; UI clicks go through the UI queue as a button's would.
#pragma once

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "../EngineFixture.h"
#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/UiEvents.h"
#include "levels/DZView.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "levels/TitleScene.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/SaveFormat.h"
#include "online/CloudMapManager.h"
#include "online/NetworkManager.h"
#include "platform/PlatformManager.h"
#include "ui/ModalOverlay.h"
#include "ui/StoryBookManager.h"

namespace TamselPuzzle {

// Runs whole scenes without a window and drives them frame by frame. SetUp resets the static state
// that scenes share, points the data folder at a temporary one and registers the scene builders. A
// test then loads a scene, for example through StartGame, sends clicks and uses RunUntil or
// RunUntilScene to let frames pass until the expected state or scene is reached. TearDown takes
// the scene down before the data it was using.
class SceneTest : public EngineTest {
  protected:
    static constexpr const char* kTitle = "Title_SmallScreen";
    static constexpr const char* kGame = "Game_Touch";

    void SetUp() override {
        EngineTest::SetUp();
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        dataDir = std::filesystem::temp_directory_path() /
                  ("tp_scene_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        LevelManager::Mode = LevelEditorMode::Editor;
        LevelManager::IsCloudMap = false;
        LevelManager::_gotoLevelName.clear();
        LevelManager::CurrentLevelName.clear();
        LevelManager::_lastIsLevel = false;
        CloudMapManager::LoadedMapData.reset();
        // Put back to true because the flag is static and a title scene in an earlier test may
        // have changed it.
        TitleScene::_firstEnterCheckLoginFlag = true;
        TamselGame::user.CurrentUserInfo.reset();
        ModalOverlay::Reset();
        StoryBookManager::State = StoryBookState::Closed;
        EditorCore::TestMode = false;
        SceneBuilders::RegisterAll(false);
    }
    void TearDown() override {
        // First, so that the scene is gone before the overrides, the cloud record and the data
        // folder are taken away.
        EngineTest::TearDown();
        engine::Assets::ClearOverrides();
        CloudMapManager::LoadedMapData.reset();
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dataDir);
    }

    // Looks the graph up by its owner's name on each call. The result is null when the scene has
    // no such object or the object carries no graph.
    static engine::FsmRunner* Graph(const char* owner) {
        engine::GameObject* go = engine::GameObject::Find(owner);
        return go ? go->GetComponent<engine::FsmRunner>() : nullptr;
    }
    // Takes no arguments, so it can be handed to RunUntil as a function pointer.
    static engine::FsmRunner* GameGraph() { return Graph("Game Scene"); }
    static engine::FsmRunner* TitleGraph() { return Graph("Title Scene"); }
    // A missing graph gives a text instead of a crash, so it can be compared and printed while a
    // scene is still loading.
    static std::string State(engine::FsmRunner* graph) {
        return graph ? graph->CurrentState() : "(no graph)";
    }

    // Runs frames until the graph is in `state` (at most `limit` frames); true when it got there.
    bool RunUntil(engine::FsmRunner* (*graph)(), const std::string& state, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            // The graph is fetched anew each round, because a scene change can replace it and
            // leave an old pointer dangling.
            if (State(graph()) == state) return true;
            Frames(1);
        }
        // Checks once more after the last frame. With a limit of 0 this is the whole test.
        return State(graph()) == state;
    }
    bool RunUntilScene(const std::string& scene, int limit = 900) {
        for (int i = 0; i < limit && engine::SceneManager::ActiveSceneName() != scene; ++i) Frames(1);
        return engine::SceneManager::ActiveSceneName() == scene;
    }
    static bool Entered(engine::FsmRunner* graph, const std::string& state) {
        // The list of entered states also shows one that was passed through between two frames,
        // which RunUntil would miss. The graph must not be null.
        const auto& seen = graph->EnteredStates();
        return std::find(seen.begin(), seen.end(), state) != seen.end();
    }

    // A game scene in its editing state.
    void StartGame(LevelEditorMode mode, const std::string& level = "") {
        // Mode and level name are set before the load, so the scene finds them while it is being
        // built.
        LevelManager::Mode = mode;
        LevelManager::_gotoLevelName = level;
        engine::SceneManager::LoadNow(kGame);
        ASSERT_TRUE(RunUntil(GameGraph, "Editing")) << State(GameGraph());
    }
    // The UI reports a click; it is handled at the end of the frame.
    static void Click(const std::string& name, const std::string& arg = "") {
        engine::UiEvents::Send(name, arg);
    }

    // A small story level: three blocks in a row.
    static GameSaveData SmallLevel(const std::string& title) {
        GameSaveData r;
        r.Blocks = {{0, 0}, {1, 0}, {2, 0}};
        r.info_title = title;
        return r;
    }
    static void AddStoryMap(const std::string& name, const GameSaveData& record) {
        // Encoded as a shipped map would be, and in place until TearDown clears the overrides.
        engine::Assets::SetOverride("Maps/" + name + ".bytes", SaveFormat::Encode(record));
    }

    std::filesystem::path dataDir;
};

}  // namespace TamselPuzzle
