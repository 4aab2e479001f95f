// The curve a train follows over one track piece, in the model's frame at rotation 0.
//
// It runs from the start port's edge (0) through the block centre (0.5) to the end port's edge (1); each
// half is parameterised by arc length, so an even step in parameter is an even step along the track.
// Heights: a port at local level k lies k block levels up (the map's up is local -z).
#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace TamselPuzzle {

class TrackPath {
  public:
    static constexpr float LevelHeight = 0.4f;
    // Distance from a block's centre to the middle of one of its edges.
    static constexpr float EdgeDistance = 0.4330127f;

    TrackPath() : TrackPath(1, 4, 0, 0) {}
    TrackPath(int startPort, int endPort, int startLevel, int endLevel);

    // The point and the unit tangent (towards the end) at parameter t, clamped to 0..1.
    glm::vec3 GetPoint(float t) const;
    glm::vec3 GetTangent(float t) const;
    // Length of the curve in the grid plane.
    float Length() const { return _halfLength[0] + _halfLength[1]; }

    // The middle of a cell's edge towards port (0..5) at the cell's own height.
    static glm::vec3 PortEdge(int port);

  private:
    static constexpr int Samples = 32;
    struct Half {
        std::array<glm::vec3, 4> control{};
        std::array<float, Samples + 1> arc{};  // arc length at sample i
    };
    static glm::vec3 _bezier(const Half& h, float u);
    static glm::vec3 _bezierTangent(const Half& h, float u);
    // Bezier parameter of the point at fraction f (0..1) of the half's arc length.
    static float _paramAt(const Half& h, float f);
    void _locate(float t, const Half*& half, float& u) const;

    std::array<Half, 2> _halves{};
    std::array<float, 2> _halfLength{0.f, 0.f};
    float _startZ = 0.f;
    float _endZ = 0.f;
};

}  // namespace TamselPuzzle
