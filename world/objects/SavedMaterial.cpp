#include "world/objects/SavedMaterial.h"

#include "engine/scene3d/MeshRenderer.h"

namespace TamselPuzzle {

void SavedMaterial::ShowLook(engine::MeshRenderer* renderer, std::shared_ptr<engine::Material> look) {
    if (!renderer || !look) return;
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
    if (instance_ && material_) {
        renderer->SetMaterial(*material_);
    } else {
        renderer->SetSharedMaterial(material_);
    }
    material_.reset();
}

}  // namespace TamselPuzzle
