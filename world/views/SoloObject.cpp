// The view of villages and creatures.
#include "world/views/SoloObject.h"

#include "editor/ObjectHighlightManager.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/scene3d/MeshRenderer.h"
#include "world/views/Human.h"
#include "world/views/ViewPalette.h"

namespace TamselPuzzle {

// Makes one blank entry per model, so modelList must be filled before the first selection or lock.
// The flag keeps a second run from replacing entries already in use.
void SoloObject::_saveMaterials() {
    if (_materialsSaved) return;
    _materialsSaved = true;
    _matList.assign(modelList.size(), SavedMaterial());
}

void SoloObject::_resetHumanPose() {
    if (type != SoloObjectType::Human) return;
    if (Human* h = gameObject()->GetComponent<Human>()) h->ResetCharacterTransform();
}

// SetSelect and SetLock call _saveMaterials rather than this method, so there is no recursion.
void SoloObject::_ensureStarted() {
    if (_started) return;
    _started = true;
    _saveMaterials();
    SetSelect(false);
    SetLock(false);
    _resetHumanPose();
}

void SoloObject::Start() {
    _ensureStarted();
}

void SoloObject::SetSelect(bool state) {
    _saveMaterials();
    _selected = state;
    // The reset stops a walk in progress and puts the character back at its origin. Deselecting
    // neither sends the event nor resets the pose.
    if (type == SoloObjectType::Human && state) {
        if (auto* fsm = gameObject()->GetComponent<engine::FsmRunner>()) fsm->SendEvent(FsmOnHumanSelected);
        _resetHumanPose();
    }
    ObjectHighlightManager::SetInSelection(highlightModel, state);
}

void SoloObject::SetLock(bool state) {
    _saveMaterials();
    // Entries of _matList belong to the models at the same index in modelList.
    SavedMaterial::ShowLookOnAll(modelList, _matList, state, ViewPalette::LockedMaterial());
}

void SoloObject::OnLayerObjectRemove() {
    SetSelect(false);
    SetLock(false);
    _resetHumanPose();
}

// Changes only the layer; _selected keeps its value.
void SoloObject::DisableHighlight() {
    if (highlightModel) highlightModel->SetLayerRecursively(0);
}

}  // namespace TamselPuzzle
