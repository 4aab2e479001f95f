/*
 * Registers enabled renderers and manages each one's shared or private material. The registry and
 * DrawStates are parallel arrays: registryIndex_ addresses both, so every insertion and removal
 * must change them together.
 */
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

std::vector<MeshRenderer::DrawState>& MeshRenderer::DrawStates() {
    static std::vector<DrawState> states;
    return states;
}

void MeshRenderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
    // A fresh state is added on each enable, so nothing cached before a disable is reused.
    DrawStates().emplace_back();
}

void MeshRenderer::OnDisable() {
    if (registryIndex_ < 0) return;
    auto& all = Registry();
    auto& states = DrawStates();
    const auto at = static_cast<size_t>(registryIndex_);
    MeshRenderer* last = all.back();
    all[at] = last;
    // The state moves with its renderer. With A, B, C listed, disabling A puts C and its state at
    // index 0.
    states[at] = states.back();
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    states.pop_back();
    registryIndex_ = -1;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = false;
}

Material* MeshRenderer::material() {
    if (!instanced_) {
        // Copying leaves other holders of the shared material untouched. The returned pointer
        // lasts only while this material is held, so do not keep it across SetSharedMaterial or
        // SetMaterial.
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
