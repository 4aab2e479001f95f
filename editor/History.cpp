// The editor's undo history.
#include "editor/History.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "world/Land.h"

namespace TamselPuzzle {

namespace {

// Finds the step by serial instead of taking the last one, because by the time of a delayed
// removal another step may have been pushed behind it. A serial no longer in the list removes
// nothing.
void removeStep(long long serial) {
    std::erase_if(History::_steps, [serial](const HistoryStep& s) { return s._serial == serial; });
}

// In a level the rebuilt objects are fixed again one frame later, when the loaded map has settled.
engine::Routine settleUndoInLevel(long long serial) {
    co_await engine::NextFrame();
    LevelManager::SetLevelFlagWithCurrentLevelData();
    removeStep(serial);
}

}  // namespace

// A fresh instance also puts _executeFrame back to 0, so the wait between undos is counted from
// frame 0 again.
void History::Init() {
    _inst = std::make_unique<History>();
    _steps.clear();
    _redoSteps.clear();
}

History& History::_current() {
    if (!_inst) _inst = std::make_unique<History>();
    return *_inst;
}

HistoryStep History::_snapshot(HistoryTargetType targetType, HistoryAction action) {
    HistoryStep step;
    step.SceneData = SystemTool::GetSceneData();
    // The writer hands out the live tables; a step keeps its own, so undoing a mark narrows a limit the
    // mark widened.
    if (step.SceneData.UsableResource)
        step.SceneData.UsableResource = std::make_shared<UsableResourceTable>(*step.SceneData.UsableResource);
    if (step.SceneData.ResourceLimit)
        step.SceneData.ResourceLimit = std::make_shared<ResourceLimitTable>(*step.SceneData.ResourceLimit);
    step.TargetType = targetType;
    step._historyAction = action;
    // Counting up before use makes the first serial 1, so 0 marks a step that never came from
    // here.
    step._serial = ++_nextSerial;
    return step;
}

// The oldest step goes before the new one is added: with 16 held, one is erased and the list ends
// at 16 again. A new edit passes cleanRedo as true to drop the redo list; Redo passes false to
// keep the rest of it.
void History::Save(HistoryTargetType targetType, HistoryAction action, bool cleanRedo) {
    if (cleanRedo) _redoSteps.clear();
    if (static_cast<int>(_steps.size()) >= MAX_STEP) _steps.erase(_steps.begin());
    _steps.push_back(_snapshot(targetType, action));
}

// The land is emptied first so that the snapshot loads onto a bare map. Loading works on a local
// copy, as the step is const here.
void History::_rebuild(const HistoryStep& step) {
    if (Land::Inst) Land::Inst->Reset();
    GameSaveData data = step.SceneData;
    SystemTool::LoadedGameDataToScene(data, true);
}

bool History::Undo() {
    LevelManager::CleanAutomatonPass();
    History& h = _current();
    const int frame = engine::Time::frameCount;
    // After an attempt in frame 100, frames 101 to 103 are refused and 104 is the first to pass.
    // An attempt that finds no step still restarts this wait, since the frame is stored before the
    // list is checked.
    if (frame < h._executeFrame + ExecuteIntervalFrame) {
        engine::Log::Debug("need to wait between undo");
        return false;
    }
    h._executeFrame = frame;
    if (_steps.empty()) return false;

    // The present map must be recorded before the rebuild replaces it, or Redo would have nothing
    // to return to.
    _redoSteps.push_back(_snapshot(HistoryTargetType::UnKnow, HistoryAction::UnKnow));
    const HistoryStep& undone = _steps.back();
    const long long serial = undone._serial;
    _rebuild(undone);
    if (LevelManager::IsLevelMode() || LevelManager::IsFreeMode()) {
        // The routine leaves the step in the list for one more frame, which is shorter than the
        // four-frame wait, so the next undo does not meet it again. With no SystemTool to run the
        // routine, both actions happen at once.
        if (SystemTool::Inst)
            SystemTool::Inst->StartRoutine(settleUndoInLevel(serial));
        else {
            LevelManager::SetLevelFlagWithCurrentLevelData();
            removeStep(serial);
        }
    } else {
        removeStep(serial);
    }
    return true;
}

bool History::Redo() {
    LevelManager::CleanAutomatonPass();
    History& h = _current();
    const int frame = engine::Time::frameCount;
    if (frame < h._executeFrame + ExecuteIntervalFrame) {
        engine::Log::Debug("wait for undo redo finish execute");
        return false;
    }
    h._executeFrame = frame;
    if (_redoSteps.empty()) return false;

    // Saving comes before the rebuild so that this redo can itself be undone. It must not clean
    // the redo list, because the step to apply is taken from there on the next line.
    Save(HistoryTargetType::UnKnow, HistoryAction::UnKnow, false);
    const HistoryStep next = std::move(_redoSteps.back());
    _redoSteps.pop_back();
    _rebuild(next);
    if (LevelManager::IsLevelMode() || LevelManager::IsFreeMode())
        LevelManager::SetLevelFlagWithCurrentLevelData();
    return true;
}

void History::SetLastStepType(HistoryTargetType type) {
    if (!_steps.empty()) _steps.back().TargetType = type;
}

}  // namespace TamselPuzzle
