// The view of villages and creatures.
#include "world/views/SoloObject.h"

#include "editor/ObjectHighlightManager.h"
#include "engine/fsm/FsmRunner.h"
#include "world/objects/ModelRenderer.h"
#include "world/views/Human.h"
#include "world/views/ViewPalette.h"

namespace TamselPuzzle {

void SoloObject::_saveMaterials() {
    if (_materialsSaved) return;
    _materialsSaved = true;
    _matList.clear();
    for (engine::GameObject* part : modelList) {
        const ModelRenderer* r = part ? part->GetComponent<ModelRenderer>() : nullptr;
        _matList.push_back(r ? r->material : std::string());
    }
}

void SoloObject::_resetHumanPose() {
    if (type != SoloObjectType::Human) return;
    if (Human* h = gameObject()->GetComponent<Human>()) h->ResetCharacterTransform();
}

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
    if (type == SoloObjectType::Human && state) {
        if (auto* fsm = gameObject()->GetComponent<engine::FsmRunner>()) fsm->SendEvent(FsmOnHumanSelected);
        _resetHumanPose();
    }
    ObjectHighlightManager::SetInSelection(highlightModel, state);
}

void SoloObject::SetLock(bool state) {
    _saveMaterials();
    const auto locked = ViewPalette::LockedMaterial();
    for (size_t i = 0; i < modelList.size(); ++i) {
        ModelRenderer* r = modelList[i] ? modelList[i]->GetComponent<ModelRenderer>() : nullptr;
        if (!r) continue;
        if (!state) {
            r->material = _matList[i];
        } else if (locked) {
            r->material = *locked;
        }
    }
}

void SoloObject::OnLayerObjectRemove() {
    SetSelect(false);
    SetLock(false);
    _resetHumanPose();
}

void SoloObject::DisableHighlight() {
    if (highlightModel) highlightModel->SetLayerRecursively(0);
}

}  // namespace TamselPuzzle
