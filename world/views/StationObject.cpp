// The generic view of every building model.
#include "world/views/StationObject.h"

#include "editor/ObjectHighlightManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/LevelManager.h"
#include "world/views/ViewPalette.h"

namespace TamselPuzzle {

void StationObject::PlayAppearPunch(engine::Transform* t) {
    engine::Tween::PunchScale(t, glm::vec3(0.3f), 0.2f, 5, 1.f).SetEase(engine::Ease::Linear);
}

// The first of Start and SetLock to run sizes _matList to one slot per part, so modelList must be
// filled before either. Later calls leave slots that may already hold a part's own material.
void StationObject::_saveMaterials() {
    if (_materialsSaved) return;
    _materialsSaved = true;
    _matList.assign(modelList.size(), SavedMaterial());
}

void StationObject::Start() {
    _saveMaterials();
    UpdateSolutionIcon();
}

// A lock may come before Start, so the slots are made ready here too.
void StationObject::SetLock(bool state) {
    _saveMaterials();
    SavedMaterial::ShowLookOnAll(modelList, _matList, state, ViewPalette::LockedMaterial());
}

void StationObject::SetSelect(bool state) {
    if (highlightObject) ObjectHighlightManager::SetInSelection(highlightObject, state);
}

// The icon needs both the mark and editor mode. SetInSolution changes just the flag, so call this
// after it to bring the icon up to date.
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
