// A procedural mesh described as data: a kind (an open string id such as "Box" or "HexColumn") and named
// float parameters; Build fills flat-shaded triangles from the generator registered for the kind.
//
// Conventions of the built-in generators (y up; sizes in world units):
//   "Box"       width, height, depth; centred on the origin
//   "HexColumn" outerRadius (0.5), height; corners towards ±z; from y 0 up to y height
//   "Cylinder"  radius, height, segments (16); from y 0 up to y height
//   "Prism"     width, height, depth: a triangle in x-y (base along x at y 0, apex at x 0) extruded along z
//   "Pyramid"   width, height, depth: a rectangular base at y 0 and the apex above the origin
// Triangles are wound so that cross(b − a, c − a) points out of the mesh (see Camera.h for culling).
//
//   auto mesh = std::make_shared<Mesh>(Mesh::Make("HexColumn", {{"height", 0.4f}}));
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Mesh {
  public:
    using Generator = std::function<void(Mesh&)>;

    Mesh() = default;
    Mesh(std::string kind, std::map<std::string, float> params = {});
    // A mesh of the kind, built. An unknown kind gives an empty mesh and an error line.
    static Mesh Make(std::string kind, std::map<std::string, float> params = {});

    // Generators by kind; the game adds its own (track pieces, buildings). Replaces an existing one.
    static void RegisterGenerator(const std::string& kind, Generator generator);
    static bool HasGenerator(const std::string& kind);

    const std::string& kind() const { return kind_; }
    const std::map<std::string, float>& params() const { return params_; }
    float Param(const std::string& name, float fallback) const;
    void SetParam(const std::string& name, float value) { params_[name] = value; }

    // Clears the geometry and runs the kind's generator; false (and an error line) for an unknown kind.
    bool Build();
    bool built() const { return !indices.empty(); }

    // Appends a flat triangle / quad (a, b, c, d in order around the face) with its face normal.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);

    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;

  private:
    std::string kind_;
    std::map<std::string, float> params_;
};

}  // namespace engine
