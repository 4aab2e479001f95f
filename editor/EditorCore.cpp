// The editor core stand-in: the scene flow's resets.
#include "editor/EditorCore.h"

#include "editor/History.h"
#include "engine/core/Log.h"
#include "levels/LevelManager.h"
#include "levels/TimeScaleManager.h"
#include "ui/AutomatonPanel.h"
#include "world/Land.h"

namespace TamselPuzzle {

bool EditorCore::TestMode = false;

void EditorCore::Awake() {
    Inst = this;
    History::Clean();
    TimeScaleManager::SetScaleIndex(1);
}

void EditorCore::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void EditorCore::ResetMap() {
    ++ResetMapCount;
    if (Land::Inst) Land::Inst->Reset();
    TimeScaleManager::SetScaleIndex(1);
    AutomatonPanel::ResetTimeScaleUI();
    LevelManager::OnSceneReset();
}

void EditorCore::SetSelectMode() {
    ++SelectModeCount;
    State = EditorState::Select;
    engine::Log::Debug("EditorCore.SetSelectMode");
}

void EditorCore::Undo() {
    engine::Log::Debug("EditorCore.Undo");
}

void EditorCore::Redo() {
    engine::Log::Debug("EditorCore.Redo");
}

void EditorCore::NewStart() {
    engine::Log::Debug("EditorCore.NewStart");
}

}  // namespace TamselPuzzle
