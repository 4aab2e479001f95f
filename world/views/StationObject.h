// The generic view of every building model: lock look, selection outline and solution icon.
//
// Each part's own material (its painted copy included) is kept while the lock look is on and comes back
// with the unlock, so a model locked on the frame it is built still unlocks to its own look.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/ISolutionObject.h"
#include "world/objects/SavedMaterial.h"

namespace TamselPuzzle {

class StationObject : public engine::Component, public ISolutionObject {
  public:
    std::vector<engine::GameObject*> modelList;  // the visible parts (each with a MeshRenderer)
    engine::GameObject* highlightObject = nullptr;
    std::vector<SavedMaterial> _matList;
    bool _isInSolution = false;
    engine::GameObject* solutionIcon = nullptr;

    // The appear punch of a building's scale: +0.3 on each axis over 0.2 s.
    static void PlayAppearPunch(engine::Transform* t);

    void SetLock(bool state);
    void SetSelect(bool state);

    // ISolutionObject
    bool IsInSolution() const override { return _isInSolution; }
    void SetInSolution(bool state) override { _isInSolution = state; }
    void ToolMarkSolution() override;
    void ToolUnMarkSolution() override;
    void UpdateSolutionIcon() override;
    void CleanSolutionWhenRemove() override;

    void Start() override;

  private:
    void _saveMaterials();
    bool _materialsSaved = false;
};

}  // namespace TamselPuzzle
