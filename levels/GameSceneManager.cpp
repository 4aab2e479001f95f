// The game scene's flow: graph events, level clock, goal-finished flow.
#include "levels/GameSceneManager.h"

#include <stdexcept>
#include <string>

#include "editor/ContextPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/scene3d/Camera.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SettingsAsset.h"
#include "levels/SystemTool.h"
#include "levels/TimeScaleManager.h"
#include "ui/AutomatonPanel.h"

namespace TamselPuzzle {

using engine::Log;
using engine::Str;

// Turns what happens in the game into named events for the scene graph, and runs the level clock
// and the finish flow. Awake takes the graph's runner from its own object. The event calls pass
// through FsmEvent, which throws without a manager but only warns and drops the event without a
// runner. GoalFinished either goes straight on to GoalFinishedAfterCapture or asks for a
// screenshot and leaves that second step to a separate call. StartLevelClock must have run before
// the finish, or the time is counted from 0.
void GameSceneManager::Awake() {
    _inst = this;
    _fsm = gameObject()->GetComponent<engine::FsmRunner>();
    handBookInfo = SettingsAsset::LoadOrDefault<LevelHandBookInfo>(LevelHandBookInfo::kAssetName);
}

void GameSceneManager::Start() {
    if (auto* cam = engine::GameObject::Find("Main Camera"))
        CurrentCamera = cam->GetComponent<engine::Camera>();
}

void GameSceneManager::OnDestroy() {
    // The runner and camera are static too, so an old manager destroyed after a new one woke must
    // leave all three alone.
    if (_inst != this) return;
    _inst = nullptr;
    _fsm = nullptr;
    CurrentCamera = nullptr;
}

GameSceneManager& GameSceneManager::_need(const char* what) {
    if (!_inst) throw std::logic_error(Str("GameSceneManager.", what, ": no game scene manager"));
    return *_inst;
}

void GameSceneManager::FsmEvent(std::string_view eventString) {
    _need("FsmEvent");
    if (!_fsm) {
        Log::Warning(Str("GameSceneManager : no scene graph for event '", eventString, "'"));
        return;
    }
    _fsm->SendEvent(eventString);
}

// The event name is a plain string, so the compiler will not notice a spelling that differs from
// the graph's.
void GameSceneManager::ExitToTitleEvent() {
    FsmEvent("Exit To Title");
}
void GameSceneManager::ResetLevelEvent() {
    FsmEvent("Reset Level");
}
void GameSceneManager::CleanSceneEvent() {
    FsmEvent("clean scene");
}
void GameSceneManager::SecretCodeToNextLevelEvent() {
    FsmEvent("UnlockNextLevelBySecretCode");
}

void GameSceneManager::OnMapLoaded() {
    // Checked first, so that a missing manager throws before any popup is closed.
    _need("OnMapLoaded");
    ContextPopup::HideAll(false);
    FsmEvent("Map Loaded");
}

void GameSceneManager::OnTutorFinished() {
    // FsmEvent would throw without a manager, so the test comes before it.
    if (_inst) FsmEvent("Tutor Finished");
}

void GameSceneManager::StartLevelClock() {
    _need("StartLevelClock")._levelStartTime = engine::Time::time;
}

bool GameSceneManager::IsCurrentLevelHasTutor() {
    return _need("IsCurrentLevelHasTutor").handBookInfo.ContainsLevel(LevelManager::CurrentLevelName);
}

void GameSceneManager::GoalFinished() {
    GameSceneManager& self = _need("GoalFinished");
    // Counted before the branch, so a finish still waiting for its screenshot is included; the
    // second step does not count again.
    ++self.goalFinishedCount;
    TimeScaleManager::SetScaleIndex(1);
    AutomatonPanel::ResetTimeScaleUI();
    if (LevelManager::IsCloudMap || LevelManager::IsLevelMode()) {
        Log::Info("GameSceneManager : GoalFinished, capture the finish screenshot");
        SystemTool::CaptureScreenshotForFinish();
        // Falling through would run the finish steps now, ahead of the step that follows the
        // capture.
        return;
    }
    GoalFinishedAfterCapture();
}

void GameSceneManager::GoalFinishedAfterCapture() {
    GameSceneManager& self = _need("GoalFinishedAfterCapture");
    Log::Info("GoalFinishedAfterCapture");
    LevelManager::SetAutomatonPass();
    EditorUIManager::OnGoalFinished();
    // The cast drops the fraction: a clock started at 12.5 and read at 75.25 gives 62.75, stored
    // as 62. The time is read in this step, so game time that passes during a capture counts too.
    LevelManager::FinishTime = static_cast<int>(engine::Time::time - self._levelStartTime);
    Log::Info(Str("GameSceneManager : GoalFinished | time = ", LevelManager::FinishTime,
                  "s todo capture snapshot"));
    // Sent last, so the graph reacts with the pass and FinishTime already set.
    FsmEvent("on goal finished");
}

}  // namespace TamselPuzzle
