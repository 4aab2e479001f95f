// The generic view of every building model: lock look, selection outline and solution icon.
//
// The parts' own materials are taken once, the first time the view needs them (its start, or a lock
// that comes before it), so a model locked on the frame it is built still unlocks to its own look.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/ISolutionObject.h"

namespace TamselPuzzle {

class StationObject : public engine::Component, public ISolutionObject {
  public:
    std::vector<engine::GameObject*> modelList;  // the visible parts (each with a ModelRenderer)
    engine::GameObject* highlightObject = nullptr;
    std::vector<std::string> _matList;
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
