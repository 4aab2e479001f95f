/*
 * Swaps a renderer's material for a temporary shared look and puts the kept one back, with
 * ShowLook and Restore paired on the same renderer through one saved slot.
 */
#include "world/objects/SavedMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"

namespace TamselPuzzle {

void SavedMaterial::ShowLook(engine::MeshRenderer* renderer, std::shared_ptr<engine::Material> look) {
    if (!renderer || !look) return;
    // Only the first look saves; a second call in a row would otherwise keep the look itself as
    // the renderer's own material.
    if (!lookShown_) {
        material_ = renderer->sharedMaterial();
        instance_ = renderer->HasInstanceMaterial();
        lookShown_ = true;
    }
    renderer->SetSharedMaterial(std::move(look));
}

void SavedMaterial::Restore(engine::MeshRenderer* renderer) {
    if (!renderer || !lookShown_) return;
    lookShown_ = false;
    // The saved flag picks the setter, so an instance material returns as an instance and not as a
    // shared one.
    if (instance_ && material_) {
        renderer->SetMaterial(*material_);
    } else {
        renderer->SetSharedMaterial(material_);
    }
    material_.reset();
}

void SavedMaterial::ShowLookOnAll(const std::vector<engine::GameObject*>& models,
                                  std::vector<SavedMaterial>& kept, bool on,
                                  const std::shared_ptr<engine::Material>& look) {
    for (size_t i = 0; i < models.size() && i < kept.size(); ++i) {
        auto* r = models[i] ? models[i]->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!r) continue;
        if (on) {
            kept[i].ShowLook(r, look);
        } else {
            kept[i].Restore(r);
        }
    }
}

}  // namespace TamselPuzzle
