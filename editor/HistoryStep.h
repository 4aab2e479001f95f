// One undo step: the whole map as it was before a change, with labels nothing reads back.
#pragma once

#include "editor/HistoryAction.h"
#include "editor/HistoryTargetType.h"
#include "levels/save/GameSaveData.h"

namespace TamselPuzzle {

struct HistoryStep {
    GameSaveData SceneData;
    HistoryTargetType TargetType = HistoryTargetType::UnKnow;
    HistoryAction _historyAction = HistoryAction::UnKnow;
    // Tells a step apart from a later one holding an equal map (the delayed removal after an undo).
    long long _serial = 0;
};

}  // namespace TamselPuzzle
