// Draws a mesh with a material. The material is shared until `material()` is first asked for: then the
// renderer takes its own copy (named "<name> (Instance)") and changes through it touch only this
// renderer. Setting a shared material drops the instance. Drawn while enabled on an active object.
//
//   r->SetSharedMaterial(assets.matTrack);           // shared with every track
//   r->material()->SetColor("_EmissionColor", c);    // this renderer only
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::shared_ptr<const Mesh> mesh;

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one (or a default material) on first use.
    Material* material();
    // Makes a copy of `value` this renderer's own material.
    void SetMaterial(const Material& value);
    bool HasInstanceMaterial() const { return instanced_; }

    // Renderers that draw now, in the order they were enabled (swap-removal).
    static const std::vector<MeshRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Renderer;
    // What the scene renderer keeps of this renderer between frames, so a frame looks nothing up.
    struct DrawState {
        std::uint64_t owner = 0;  // the scene renderer that filled it in, and its mesh generation
        const Mesh* mesh = nullptr;
        const void* gpu = nullptr;
        glm::mat4 model{0.f};
        int stillFrames = 0;
    };
    DrawState drawState_;
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
    int registryIndex_ = -1;
};

}  // namespace engine
