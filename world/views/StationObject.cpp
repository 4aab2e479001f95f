// The generic view of every building model.
#include "world/views/StationObject.h"

#include "editor/ObjectHighlightManager.h"
#include "engine/anim/Tween.h"
#include "levels/LevelManager.h"
#include "world/objects/ModelRenderer.h"
#include "world/views/ViewPalette.h"

namespace TamselPuzzle {

void StationObject::PlayAppearPunch(engine::Transform* t) {
    engine::Tween::PunchScale(t, glm::vec3(0.3f), 0.2f, 5, 1.f).SetEase(engine::Ease::Linear);
}

void StationObject::_saveMaterials() {
    if (_materialsSaved) return;
    _materialsSaved = true;
    _matList.clear();
    for (engine::GameObject* part : modelList) {
        const ModelRenderer* r = part ? part->GetComponent<ModelRenderer>() : nullptr;
        _matList.push_back(r ? r->material : std::string());
    }
}

void StationObject::Start() {
    _saveMaterials();
    UpdateSolutionIcon();
}

void StationObject::SetLock(bool state) {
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

void StationObject::SetSelect(bool state) {
    if (highlightObject) ObjectHighlightManager::SetInSelection(highlightObject, state);
}

void StationObject::UpdateSolutionIcon() {
    if (solutionIcon) solutionIcon->SetActive(_isInSolution && LevelManager::IsEditorMode());
}

void StationObject::ToolMarkSolution() {
    _isInSolution = true;
    UpdateSolutionIcon();
}

void StationObject::ToolUnMarkSolution() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

void StationObject::CleanSolutionWhenRemove() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

}  // namespace TamselPuzzle
