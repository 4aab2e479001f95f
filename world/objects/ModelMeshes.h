// The meshes and renderers of the models built in code.
//
// Every model part names a mesh kind: fixed kinds ("block_full", "train_head", "trigger", "toy_prism", ...)
// and families whose kinds carry the model id ("building_<id>", "solo_<id>", "paint_<id>",
// "toy_hole<n>", "track_<id>"). Their generators are registered with engine::Mesh on first use, and one
// mesh is built per kind and parameters, shared by every part that names them.
//
//   ModelMeshes::AddRenderer(go, "block_full", "matBlockEarth0");
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/scene3d/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace TamselPuzzle {

class ModelMeshes {
  public:
    using Params = std::map<std::string, float>;

    // The shared mesh of the kind and parameters, built on first use. An unknown kind gives an empty
    // mesh and the engine's error line.
    static std::shared_ptr<const engine::Mesh> Get(const std::string& kind, const Params& params = {});
    // A renderer on go drawing that mesh with the shared material of the name (Global::SharedMaterial).
    static engine::MeshRenderer* AddRenderer(engine::GameObject* go, const std::string& kind,
                                             const std::string& material, const Params& params = {});

    // Column pieces ("block_full", "block_lower", "block_base") leave out the faces their neighbours
    // hide: bit i is the side from corner i to corner i + 1, HiddenUnderside the face they stand on.
    // The same mesh with those faces left out (none: the mesh with every face); other kinds come back
    // as they are.
    static constexpr const char* HiddenFacesParam = "hiddenFaces";
    static constexpr unsigned HiddenUnderside = 1u << 6;
    static std::shared_ptr<const engine::Mesh> WithHiddenFaces(
        const std::shared_ptr<const engine::Mesh>& mesh, unsigned hidden);
    static unsigned HiddenFacesOf(const engine::Mesh& mesh);

    // Meshes built so far; parts naming the same kind and parameters add none.
    static std::size_t CachedCount();

  private:
    static void _registerGenerators();
};

}  // namespace TamselPuzzle
