// Built-in mesh generators and the generator registry.
#include "engine/scene3d/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Generates flat-shaded geometry from a kind name and float parameters. Build looks the kind up in
// the generator table and hands the mesh to that function, which reads sizes through Param and
// appends faces through AddTriangle and AddQuad. Corner order in every face decides its normal and
// winding, so reordering the arguments can turn a face inside out.
void BuildBox(Mesh& m) {
    glm::vec3 h = glm::vec3(m.Param("width", 1.f), m.Param("height", 1.f), m.Param("depth", 1.f)) * 0.5f;
    auto P = [&](float x, float y, float z) { return glm::vec3(x * h.x, y * h.y, z * h.z); };
    m.AddQuad(P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1));  // -z
    m.AddQuad(P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1));      // +z
    m.AddQuad(P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1));  // -x
    m.AddQuad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1));      // +x
    m.AddQuad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1));      // +y
    m.AddQuad(P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1));  // -y
}

// A prism over a convex polygon in x-z (listed by increasing angle from x towards z), from y 0 to height.
void BuildExtrusion(Mesh& m, const std::vector<glm::vec2>& ring, float height) {
    // The modulo closes the ring, joining the last corner to the first. A hexagon yields 6 side
    // quads and 4 triangles per cap, 20 triangles in all.
    const size_t n = ring.size();
    auto B = [&](size_t i) { return glm::vec3(ring[i % n].x, 0.f, ring[i % n].y); };
    auto T = [&](size_t i) { return glm::vec3(ring[i % n].x, height, ring[i % n].y); };
    for (size_t i = 0; i < n; ++i) m.AddQuad(B(i), T(i), T(i + 1), B(i + 1));
    // Each cap is a fan from corner 0, which is why the polygon must be convex. The two caps list
    // their corners in opposite order so that the top faces up and the bottom down. Writing i + 1
    // < n avoids the unsigned wrap of n - 1 on an empty ring.
    for (size_t i = 1; i + 1 < n; ++i) {
        m.AddTriangle(T(0), T(i + 1), T(i));
        m.AddTriangle(B(0), B(i), B(i + 1));
    }
}

// Corners are evenly spaced and the first is not repeated at the end. Six sides from 90 degrees
// give 90, 150, 210, 270, 330 and 390.
std::vector<glm::vec2> RegularRing(int sides, float radius, float startAngle) {
    std::vector<glm::vec2> ring;
    for (int i = 0; i < sides; ++i) {
        // Increasing angle, from x towards z.
        float a =
            startAngle + 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        ring.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return ring;
}

void BuildHexColumn(Mesh& m) {
    // Corner towards +z (angle 90 degrees in x-z).
    BuildExtrusion(m, RegularRing(6, m.Param("outerRadius", 0.5f), std::numbers::pi_v<float> * 0.5f),
                   m.Param("height", 1.f));
}

void BuildCylinder(Mesh& m) {
    // The float parameter is truncated, so 16.9 gives 16 segments; the lower limit of 3 is the
    // fewest corners that enclose an area.
    int segments = std::clamp(static_cast<int>(m.Param("segments", 16.f)), 3, 256);
    BuildExtrusion(m, RegularRing(segments, m.Param("radius", 0.5f), 0.f), m.Param("height", 1.f));
}

void BuildPrism(Mesh& m) {
    // Width and depth are halved because they spread both ways from the origin, while height is
    // kept whole because the base sits at y 0.
    float w = m.Param("width", 1.f) * 0.5f, h = m.Param("height", 1.f), d = m.Param("depth", 1.f) * 0.5f;
    glm::vec3 l0(-w, 0, -d), r0(w, 0, -d), a0(0, h, -d), l1(-w, 0, d), r1(w, 0, d), a1(0, h, d);
    m.AddTriangle(l0, a0, r0);  // front (-z)
    m.AddTriangle(r1, a1, l1);  // back (+z)
    m.AddQuad(l1, a1, a0, l0);  // left slope
    m.AddQuad(r0, a0, a1, r1);  // right slope
    m.AddQuad(l1, l0, r0, r1);  // base
}

void BuildPyramid(Mesh& m) {
    float w = m.Param("width", 1.f) * 0.5f, h = m.Param("height", 1.f), d = m.Param("depth", 1.f) * 0.5f;
    glm::vec3 apex(0, h, 0), a(-w, 0, -d), b(w, 0, -d), c(w, 0, d), e(-w, 0, d);
    // The apex is added again for each side, so every slope keeps its own flat normal.
    m.AddTriangle(a, apex, b);
    m.AddTriangle(b, apex, c);
    m.AddTriangle(c, apex, e);
    m.AddTriangle(e, apex, a);
    m.AddQuad(e, a, b, c);
}

// The table is created with the built-in kinds on first use, so a generator can be registered even
// during static initialisation.
std::map<std::string, Mesh::Generator>& Generators() {
    static std::map<std::string, Mesh::Generator> g = {
        {"Box", BuildBox},     {"HexColumn", BuildHexColumn}, {"Cylinder", BuildCylinder},
        {"Prism", BuildPrism}, {"Pyramid", BuildPyramid},
    };
    return g;
}

}  // namespace

// Only stores the description; the geometry stays empty until Build runs.
Mesh::Mesh(std::string kind, std::map<std::string, float> params)
    : kind_(std::move(kind)), params_(std::move(params)) {}

Mesh Mesh::Make(std::string kind, std::map<std::string, float> params) {
    Mesh m(std::move(kind), std::move(params));
    m.Build();
    return m;
}

void Mesh::RegisterGenerator(const std::string& kind, Generator generator) {
    // Meshes already built keep their geometry; a replacement generator takes effect at their next
    // Build.
    Generators()[kind] = std::move(generator);
}

bool Mesh::HasGenerator(const std::string& kind) {
    return Generators().count(kind) != 0;
}

float Mesh::Param(const std::string& name, float fallback) const {
    auto it = params_.find(name);
    return it == params_.end() ? fallback : it->second;
}

bool Mesh::Build() {
    // Clearing comes before the lookup, so an unknown kind leaves an empty mesh rather than stale
    // geometry. Parameters changed with SetParam show up only after this runs again.
    positions.clear();
    normals.clear();
    indices.clear();
    auto it = Generators().find(kind_);
    if (it == Generators().end()) {
        Log::Error(Str("mesh kind '", kind_, "' has no generator"));
        return false;
    }
    it->second(*this);
    return true;
}

void Mesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // A triangle with no area has a zero cross product; the up vector stands in so that no NaN
    // gets into the normals.
    n = len > 0.f ? n / len : glm::vec3(0, 1, 0);
    // Indices continue from the vertices already present, and vertices are not shared between
    // faces.
    auto base = static_cast<std::uint32_t>(positions.size());
    for (const glm::vec3& p : {a, b, c}) {
        positions.push_back(p);
        normals.push_back(n);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void Mesh::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    // The normal comes from a, b and c alone, so d should lie in their plane.
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    n = len > 0.f ? n / len : glm::vec3(0, 1, 0);
    auto base = static_cast<std::uint32_t>(positions.size());
    for (const glm::vec3& p : {a, b, c, d}) {
        positions.push_back(p);
        normals.push_back(n);
    }
    // Splits along the a-c diagonal: with 4 vertices already present the indices are 4, 5, 6 and
    // 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

glm::vec3 Mesh::boundsMin() const {
    if (positions.empty()) return glm::vec3(0.f);
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    glm::vec3 m = positions.front();
    for (const auto& p : positions) m = glm::min(m, p);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (positions.empty()) return glm::vec3(0.f);
    glm::vec3 m = positions.front();
    for (const auto& p : positions) m = glm::max(m, p);
    return m;
}

}  // namespace engine
