#include "engine/scene3d/MeshRenderer.h"

namespace engine {
namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    if (registryIndex_ < 0) return;
    auto& all = Registry();
    MeshRenderer* last = all.back();
    all[static_cast<size_t>(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    registryIndex_ = -1;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = false;
}

Material* MeshRenderer::material() {
    if (!instanced_) {
        auto copy =
            material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>("Default");
        copy->name += " (Instance)";
        material_ = std::move(copy);
        instanced_ = true;
    }
    return material_.get();
}

void MeshRenderer::SetMaterial(const Material& value) {
    material_ = std::make_shared<Material>(value);
    instanced_ = true;
}

}  // namespace engine
