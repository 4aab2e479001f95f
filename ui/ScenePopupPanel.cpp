// The scene pop-up (stand-in).
#include "ui/ScenePopupPanel.h"

#include "engine/core/Log.h"
#include "platform/PlatformManager.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

void ScenePopupPanel::Hide() {
    if (_inst) _inst->visible = false;
}

void ScenePopupPanel::PopEndOfTrack(const glm::vec3& position) {
    _pop(Label::EndOfTrack, position);
}
void ScenePopupPanel::PopCrash(const glm::vec3& position) {
    _pop(Label::Crash, position);
}
void ScenePopupPanel::PopTriggerAccident(const glm::vec3& position) {
    _pop(Label::TriggerAccident, position);
}

void ScenePopupPanel::_pop(Label label, const glm::vec3& position) {
    if (AutomatonSystem::IsGoalFinished()) {
        engine::Log::Info("[ScenePopupPanel] goal finished, no pop-up");
        return;
    }
    if (_inst) {
        _inst->visible = true;
        _inst->label = label;
        _inst->position = position;
        ++_inst->popCount;
    }
    switch (label) {
        case Label::EndOfTrack:
            PlatformManager::Vibrate(VibrationType::EndOfTrack);
            break;
        case Label::Crash:
            PlatformManager::Vibrate(VibrationType::Crash);
            break;
        case Label::TriggerAccident:
            PlatformManager::Vibrate(VibrationType::TriggerCrash);
            break;
        case Label::None:
            break;
    }
}

}  // namespace TamselPuzzle
