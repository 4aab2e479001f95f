// The editor's undo history: snapshots of the whole map, at most MAX_STEP undo steps and an uncapped redo
// list. Undo and redo rebuild the map from a snapshot and must be at least ExecuteIntervalFrame frames
// apart, so a rebuild settles before the next one starts.
#pragma once

#include <memory>
#include <vector>

#include "editor/HistoryAction.h"
#include "editor/HistoryStep.h"
#include "editor/HistoryTargetType.h"

namespace TamselPuzzle {

class History {
  public:
    static constexpr int MAX_STEP = 16;
    static constexpr int ExecuteIntervalFrame = 4;

    static inline std::unique_ptr<History> _inst;
    // Oldest first; the next redo last.
    static inline std::vector<HistoryStep> _steps;
    static inline std::vector<HistoryStep> _redoSteps;
    // Frame of the last undo or redo attempt that passed the wait.
    int _executeFrame = 0;

    static void Init();
    static void Clean() { Init(); }
    // Records the current map as the step before the change that follows.
    static void Save(HistoryTargetType targetType, HistoryAction action, bool cleanRedo);
    static bool Undo();
    static bool Redo();
    static void SetLastStepType(HistoryTargetType type);

  private:
    static History& _current();
    static HistoryStep _snapshot(HistoryTargetType targetType, HistoryAction action);
    static void _rebuild(const HistoryStep& step);
    static inline long long _nextSerial = 0;
};

}  // namespace TamselPuzzle
