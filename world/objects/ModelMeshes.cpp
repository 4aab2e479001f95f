// Generators of the game's mesh kinds and the shared mesh cache.
#include "world/objects/ModelMeshes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/Global.h"
#include "world/objects/ObjectModels.h"

namespace TamselPuzzle {
namespace {

using engine::Mesh;
using Params = ModelMeshes::Params;

// A game kind drawn as a built-in shape; the part's own parameters win over these.
Mesh::Generator Shape(std::string builtin, Params defaults) {
    return [builtin = std::move(builtin), defaults = std::move(defaults)](Mesh& m) {
        Params merged = defaults;
        for (const auto& [name, value] : m.params()) merged[name] = value;
        Mesh shape = Mesh::Make(builtin, std::move(merged));
        m.positions = std::move(shape.positions);
        m.normals = std::move(shape.normals);
        m.indices = std::move(shape.indices);
    };
}

// A plank from the edge towards startPort to the edge towards endPort, in the track model's frame (grid
// plane x-y, up is -z), bending through the cell's centre.
void BuildTrack(Mesh& m) {
    constexpr float LevelHeight = 0.4f;
    constexpr int Segments = 8;
    const float halfWidth = m.Param("width", 0.2f) * 0.5f;
    const float thickness = m.Param("thickness", 0.04f);
    glm::vec3 start = ObjectModels::PortEdge(static_cast<int>(m.Param("startPort", 4.f)));
    glm::vec3 end = ObjectModels::PortEdge(static_cast<int>(m.Param("endPort", 1.f)));
    start.z = -LevelHeight * m.Param("startLevel", 0.f);
    end.z = -LevelHeight * m.Param("endLevel", 0.f);
    const glm::vec3 centre(0.f, 0.f, 0.5f * (start.z + end.z));
    // The quadratic curve through start, centre (at t 0.5) and end.
    const glm::vec3 control = 2.f * centre - 0.5f * (start + end);
    auto point = [&](float t) { return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end; };
    const glm::vec3 up(0.f, 0.f, -1.f);
    std::vector<glm::vec3> left, right;
    for (int i = 0; i <= Segments; ++i) {
        const float t = static_cast<float>(i) / Segments;
        glm::vec3 tangent = point(std::min(1.f, t + 0.01f)) - point(std::max(0.f, t - 0.01f));
        glm::vec3 side = glm::normalize(glm::cross(tangent, up)) * halfWidth;
        left.push_back(point(t) - side);
        right.push_back(point(t) + side);
    }
    const glm::vec3 down = -up * thickness;
    for (int i = 0; i < Segments; ++i) {
        m.AddQuad(left[i], right[i], right[i + 1], left[i + 1]);
        m.AddQuad(left[i + 1] + down, right[i + 1] + down, right[i] + down, left[i] + down);
    }
}

const std::vector<std::pair<std::string, Mesh::Generator>>& Families() {
    static const std::vector<std::pair<std::string, Mesh::Generator>> families = {
        {"track_", BuildTrack},
        {"building_", Shape("Box", {{"width", 0.8f}, {"height", 0.6f}, {"depth", 0.8f}})},
        {"solo_", Shape("Pyramid", {{"width", 0.4f}, {"height", 0.5f}, {"depth", 0.4f}})},
        {"paint_", Shape("Box", {{"width", 0.5f}, {"height", 0.1f}, {"depth", 0.5f}})},
        {"toy_hole", Shape("Cylinder", {{"radius", 0.06f}, {"height", 0.21f}, {"segments", 8.f}})},
    };
    return families;
}

std::map<std::pair<std::string, Params>, std::shared_ptr<const Mesh>>& Cache() {
    static std::map<std::pair<std::string, Params>, std::shared_ptr<const Mesh>> cache;
    return cache;
}

}  // namespace

void ModelMeshes::_registerGenerators() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    const std::pair<const char*, Mesh::Generator> kinds[] = {
        {"block_full", Shape("HexColumn", {{"height", 0.4f}})},
        {"block_lower", Shape("HexColumn", {{"height", 0.2f}})},
        {"block_base", Shape("HexColumn", {{"outerRadius", 0.52f}, {"height", 0.1f}})},
        {"rotator", Shape("Cylinder", {{"radius", 0.12f}, {"height", 0.04f}})},
        {"train_head", Shape("Box", {{"width", 0.3f}, {"height", 0.3f}, {"depth", 0.55f}})},
        {"train_cabin", Shape("Box", {{"width", 0.3f}, {"height", 0.25f}, {"depth", 0.5f}})},
        {"rope", Shape("Box", {{"width", 0.02f}, {"height", 0.02f}, {"depth", 0.06f}})},
        {"trigger", Shape("Cylinder", {{"radius", 0.2f}, {"height", 0.05f}})},
        {"floater", Shape("Cylinder", {{"radius", 0.3f}, {"height", 0.1f}})},
        {"toy_prism", Shape("HexColumn", {{"outerRadius", 0.25f}, {"height", 0.2f}})},
        {"toy_pyramid", Shape("Pyramid", {{"width", 0.5f}, {"height", 0.2f}, {"depth", 0.5f}})},
        {"toy_prism_half", Shape("Box", {{"width", 0.25f}, {"height", 0.2f}, {"depth", 0.5f}})},
        {"toy_pyramid_half", Shape("Prism", {{"width", 0.25f}, {"height", 0.2f}, {"depth", 0.5f}})},
        {"exclamation", Shape("Box", {{"width", 0.08f}, {"height", 0.3f}, {"depth", 0.08f}})},
        {"balloon", Shape("Cylinder", {{"radius", 0.25f}, {"height", 0.35f}, {"segments", 12.f}})},
        {"clock_door", Shape("Box", {{"width", 0.15f}, {"height", 0.25f}, {"depth", 0.02f}})},
    };
    for (const auto& [kind, generator] : kinds) {
        if (!Mesh::HasGenerator(kind)) Mesh::RegisterGenerator(kind, generator);
    }
}

std::shared_ptr<const Mesh> ModelMeshes::Get(const std::string& kind, const Params& params) {
    auto key = std::make_pair(kind, params);
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    _registerGenerators();
    if (!Mesh::HasGenerator(kind)) {
        for (const auto& [prefix, generator] : Families()) {
            if (kind.rfind(prefix, 0) == 0) {
                Mesh::RegisterGenerator(kind, generator);
                break;
            }
        }
    }
    auto mesh = std::make_shared<const Mesh>(Mesh::Make(kind, params));
    Cache().emplace(std::move(key), mesh);
    return mesh;
}

engine::MeshRenderer* ModelMeshes::AddRenderer(engine::GameObject* go, const std::string& kind,
                                               const std::string& material, const Params& params) {
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = Get(kind, params);
    r->SetSharedMaterial(Global::SharedMaterial(material));
    return r;
}

std::size_t ModelMeshes::CachedCount() {
    return Cache().size();
}

}  // namespace TamselPuzzle
