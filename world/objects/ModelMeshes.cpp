// Generators of the game's mesh kinds and the shared mesh cache.
#include "world/objects/ModelMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// A face of a convex part, turned to face away from the part's centre whatever order the corners come in.
void OutwardQuad(Mesh& m, const glm::vec3& centre, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c + d) * 0.25f - centre) < 0.f) {
        std::swap(b, d);
    }
    m.AddQuad(a, b, c, d);
}

// A box from its eight corners: c[0..3] one end (in order around), c[4..7] the other end. Faces no one
// sees are left out (bit 0: the first end, bit 1: the second, bit 2 + i: the side from corner i).
void AddBox(Mesh& m, const std::array<glm::vec3, 8>& c, unsigned skip = 0) {
    glm::vec3 centre(0.f);
    for (const glm::vec3& p : c) centre += p * 0.125f;
    if (!(skip & 1u)) OutwardQuad(m, centre, c[0], c[1], c[2], c[3]);
    if (!(skip & 2u)) OutwardQuad(m, centre, c[4], c[5], c[6], c[7]);
    for (int i = 0; i < 4; ++i)
        if (!(skip & (4u << i))) OutwardQuad(m, centre, c[i], c[(i + 1) % 4], c[4 + (i + 1) % 4], c[4 + i]);
}

// Corner i of a hex column's ring, corners towards ±z: side i runs from corner i to corner i + 1.
glm::vec3 HexCorner(int i, float radius, float y) {
    const float a = glm::radians(90.f + 60.f * static_cast<float>(i));
    return glm::vec3(radius * std::cos(a), y, radius * std::sin(a));
}

// Which faces of a column piece its neighbours hide: bit i the side from corner i, bit 6 the underside.
unsigned HiddenFaces(const Mesh& m) {
    return static_cast<unsigned>(m.Param(ModelMeshes::HiddenFacesParam, 0.f));
}

// A flat hexagon at height y, as two quads: eight corners drawn where six triangles' own would be twelve.
void AddHexCap(Mesh& m, const glm::vec3& centre, float radius, float y) {
    OutwardQuad(m, centre, HexCorner(0, radius, y), HexCorner(1, radius, y), HexCorner(2, radius, y),
                HexCorner(3, radius, y));
    OutwardQuad(m, centre, HexCorner(3, radius, y), HexCorner(4, radius, y), HexCorner(5, radius, y),
                HexCorner(0, radius, y));
}

// A hex column with a bevelled top edge, from y 0 up to height. Only the sides below the bevel can be
// hidden: the bevels of neighbouring columns make the groove between them.
void BuildBevelHex(Mesh& m) {
    const float r = m.Param("outerRadius", 0.5f), h = m.Param("height", 0.4f);
    const float bevel = std::min(m.Param("bevel", 0.04f), h * 0.5f);
    const unsigned hidden = HiddenFaces(m);
    const glm::vec3 centre(0.f, h * 0.5f, 0.f);
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        if (!(hidden & (1u << i)))
            OutwardQuad(m, centre, HexCorner(i, r, 0.f), HexCorner(j, r, 0.f), HexCorner(j, r, h - bevel),
                        HexCorner(i, r, h - bevel));
        OutwardQuad(m, centre, HexCorner(i, r, h - bevel), HexCorner(j, r, h - bevel),
                    HexCorner(j, r - bevel, h), HexCorner(i, r - bevel, h));
    }
    AddHexCap(m, centre, r - bevel, h);
    if (!(hidden & ModelMeshes::HiddenUnderside)) AddHexCap(m, centre, r, 0.f);
}

// A plain hex column (the block's base), with the same corners and hidden faces as the bevelled one.
void BuildPlainHex(Mesh& m) {
    const float r = m.Param("outerRadius", 0.5f), h = m.Param("height", 0.1f);
    const unsigned hidden = HiddenFaces(m);
    // Closed in on every side, the base lies under its own column and its neighbours': nothing shows.
    if (hidden == 127u) return;
    const glm::vec3 centre(0.f, h * 0.5f, 0.f);
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        if (!(hidden & (1u << i)))
            OutwardQuad(m, centre, HexCorner(i, r, 0.f), HexCorner(j, r, 0.f), HexCorner(j, r, h),
                        HexCorner(i, r, h));
    }
    AddHexCap(m, centre, r, h);
    if (!(hidden & ModelMeshes::HiddenUnderside)) AddHexCap(m, centre, r, 0.f);
}

// A track piece from the edge towards startPort to the edge towards endPort, in the track model's frame
// (grid plane x-y, up is -z), bending through the cell's centre: sleepers across the path, or with
// "rails" set the two rails along it.
void BuildTrack(Mesh& m) {
    constexpr float LevelHeight = 0.4f;
    constexpr int Segments = 8;
    constexpr int Sleepers = 5;
    glm::vec3 start = ObjectModels::PortEdge(static_cast<int>(m.Param("startPort", 4.f)));
    glm::vec3 end = ObjectModels::PortEdge(static_cast<int>(m.Param("endPort", 1.f)));
    start.z = -LevelHeight * m.Param("startLevel", 0.f);
    end.z = -LevelHeight * m.Param("endLevel", 0.f);
    const glm::vec3 centre(0.f, 0.f, 0.5f * (start.z + end.z));
    // The quadratic curve through start, centre (at t 0.5) and end.
    const glm::vec3 control = 2.f * centre - 0.5f * (start + end);
    auto point = [&](float t) { return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end; };
    const glm::vec3 up(0.f, 0.f, -1.f);
    auto frame = [&](float t, glm::vec3& along, glm::vec3& side) {
        along = glm::normalize(point(std::min(1.f, t + 0.01f)) - point(std::max(0.f, t - 0.01f)));
        side = glm::normalize(glm::cross(along, up));
    };
    constexpr float Lift = 0.008f;  // clear of the block's top
    constexpr float SleeperThickness = 0.035f, RailHeight = 0.035f;
    if (m.Param("rails", 0.f) == 0.f) {
        const float halfLength = m.Param("width", 0.34f) * 0.5f, halfDepth = 0.035f;
        for (int k = 0; k < Sleepers; ++k) {
            const float t = (static_cast<float>(k) + 0.5f) / Sleepers;
            glm::vec3 along, side;
            frame(t, along, side);
            const glm::vec3 p = point(t) + up * Lift;
            std::array<glm::vec3, 8> c;
            const glm::vec3 corners[4] = {
                -side * halfLength - along * halfDepth, side * halfLength - along * halfDepth,
                side * halfLength + along * halfDepth, -side * halfLength + along * halfDepth};
            for (int i = 0; i < 4; ++i) {
                c[static_cast<std::size_t>(i)] = p + corners[i];
                c[static_cast<std::size_t>(4 + i)] = p + corners[i] + up * SleeperThickness;
            }
            AddBox(m, c, 1u);  // the underside lies on the block
        }
        return;
    }
    const float gauge = 0.09f, halfWidth = 0.016f;
    // A straight piece's rails are one segment each: the same shape with an eighth of the triangles.
    const int segments = glm::length(control - 0.5f * (start + end)) < 1e-4f ? 1 : Segments;
    for (float offset : {-gauge, gauge}) {
        for (int i = 0; i < segments; ++i) {
            const float t0 = static_cast<float>(i) / static_cast<float>(segments);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
            glm::vec3 a0, s0, a1, s1;
            frame(t0, a0, s0);
            frame(t1, a1, s1);
            const glm::vec3 base = up * (Lift + SleeperThickness);
            const glm::vec3 p0 = point(t0) + s0 * offset + base, p1 = point(t1) + s1 * offset + base;
            std::array<glm::vec3, 8> c = {p0 - s0 * halfWidth,
                                          p0 + s0 * halfWidth,
                                          p0 + s0 * halfWidth + up * RailHeight,
                                          p0 - s0 * halfWidth + up * RailHeight,
                                          p1 - s1 * halfWidth,
                                          p1 + s1 * halfWidth,
                                          p1 + s1 * halfWidth + up * RailHeight,
                                          p1 - s1 * halfWidth + up * RailHeight};
            // Only the top and the two flanks show: the ends meet the next segment, the foot the sleepers.
            AddBox(m, c, 1u | 2u | 4u);
        }
    }
}

const std::vector<std::pair<std::string, Mesh::Generator>>& Families() {
    static const std::vector<std::pair<std::string, Mesh::Generator>> families = {
        {"track_", BuildTrack},
        {"building_", Shape("Box", {{"width", 0.8f}, {"height", 0.6f}, {"depth", 0.8f}})},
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
        {"block_full",
         [](Mesh& m) {
             m.SetParam("height", m.Param("height", 0.4f));
             BuildBevelHex(m);
         }},
        {"block_lower",
         [](Mesh& m) {
             m.SetParam("height", m.Param("height", 0.2f));
             m.SetParam("bevel", m.Param("bevel", 0.03f));
             BuildBevelHex(m);
         }},
        {"block_base",
         [](Mesh& m) {
             m.SetParam("outerRadius", m.Param("outerRadius", 0.52f));
             BuildPlainHex(m);
         }},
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

std::shared_ptr<const Mesh> ModelMeshes::WithHiddenFaces(const std::shared_ptr<const Mesh>& mesh,
                                                         unsigned hidden) {
    if (!mesh) return mesh;
    const std::string& kind = mesh->kind();
    if (kind != "block_full" && kind != "block_lower" && kind != "block_base") return mesh;
    // Keyed by the mesh with every face; a hiding mesh finds its way back to that one first.
    struct Variants {
        std::shared_ptr<const Mesh> all;
        std::array<std::shared_ptr<const Mesh>, 128> hiding;
    };
    static std::map<const Mesh*, Variants> byFull;
    static std::map<const Mesh*, const Mesh*> fullOf;
    const Mesh* full = mesh.get();
    if (auto back = fullOf.find(full); back != fullOf.end()) full = back->second;
    auto [it, added] = byFull.try_emplace(full);
    Variants& v = it->second;
    if (added) v.all = mesh;
    hidden &= 127u;
    if (hidden == 0) return v.all;
    std::shared_ptr<const Mesh>& variant = v.hiding[hidden];
    if (!variant) {
        Params params = v.all->params();
        params[HiddenFacesParam] = static_cast<float>(hidden);
        variant = Get(kind, params);
        fullOf[variant.get()] = v.all.get();
    }
    return variant;
}

unsigned ModelMeshes::HiddenFacesOf(const engine::Mesh& mesh) {
    return HiddenFaces(mesh);
}

std::size_t ModelMeshes::CachedCount() {
    return Cache().size();
}

}  // namespace TamselPuzzle
