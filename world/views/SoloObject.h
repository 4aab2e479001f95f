// The view of villages and creatures: lock look and selection outline; a human creature is also told
// when it is selected ("OnSelect" to its graph) and its pose reset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/ILayerObject.h"
#include "world/objects/SavedMaterial.h"
#include "world/views/SoloObjectType.h"

namespace TamselPuzzle {

class SoloObject : public engine::Component, public ILayerObject {
  public:
    static constexpr const char* FsmOnHumanSelected = "OnSelect";

    engine::GameObject* highlightModel = nullptr;
    std::vector<engine::GameObject*> modelList;
    SoloObjectType type = SoloObjectType::None;
    std::vector<SavedMaterial> _matList;
    bool _selected = false;

    void SetSelect(bool state) override;
    void SetLock(bool state) override;
    void OnLayerObjectRemove() override;
    // The object the selection outline draws.
    engine::GameObject* GetHighlight() const { return highlightModel; }
    // Out of the pointer's highlight layer (render layer 0).
    void DisableHighlight();

    void Start() override;

  private:
    void _ensureStarted();
    void _saveMaterials();
    void _resetHumanPose();
    bool _started = false;
    bool _materialsSaved = false;
};

}  // namespace TamselPuzzle
