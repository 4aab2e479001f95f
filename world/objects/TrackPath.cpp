// The curve a train follows over one track piece.
#include "world/objects/TrackPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace TamselPuzzle {
namespace {

// How far the control points reach from an end, in edge distances: a smooth turn that still meets the
// block centre.
constexpr float ControlReach = 0.5f;

}  // namespace

// Port 0 lies at 60 degrees, port 1 at 0 and port 4 at -180, so port 1 gives (0.433, 0, 0) and
// port 4 about (-0.433, 0, 0). The port is not range-checked; numbers six apart name the same
// edge.
glm::vec3 TrackPath::PortEdge(int port) {
    // Port 1 (E) lies along +x; each port further turns 60 degrees clockwise in the grid plane.
    const float radians = glm::radians(60.f - 60.f * static_cast<float>(port));
    return {EdgeDistance * std::cos(radians), EdgeDistance * std::sin(radians), 0.f};
}

// The two ports must differ: with p0 equal to p3 the direction `through` would be the normalised
// zero vector. For ports 1 and 4, `through` is (-1, 0, 0) and the inner control points of the
// first half both fall at x = 0.2165, which makes a straight line.
TrackPath::TrackPath(int startPort, int endPort, int startLevel, int endLevel) {
    const glm::vec3 p0 = PortEdge(startPort);
    const glm::vec3 p3 = PortEdge(endPort);
    const glm::vec3 centre(0.f);
    const glm::vec3 through = glm::normalize(p3 - p0);
    const float reach = ControlReach * EdgeDistance;
    // The second control point lies on the line from the edge to the centre, so the curve crosses
    // the edge at a right angle and meets the next piece without a kink. Both halves use `through`
    // at the centre, so their tangents agree there too.
    _halves[0].control = {p0, p0 - glm::normalize(p0) * reach, centre - through * reach, centre};
    _halves[1].control = {centre, centre + through * reach, p3 - glm::normalize(p3) * reach, p3};
    for (int h = 0; h < 2; ++h) {
        Half& half = _halves[h];
        half.arc[0] = 0.f;
        glm::vec3 prev = _bezier(half, 0.f);
        for (int i = 1; i <= Samples; ++i) {
            const glm::vec3 p = _bezier(half, static_cast<float>(i) / Samples);
            half.arc[i] = half.arc[i - 1] + glm::length(p - prev);
            prev = p;
        }
        _halfLength[h] = half.arc[Samples];
    }
    // Up is local -z, so level 1 gives z = -0.4.
    _startZ = -LevelHeight * static_cast<float>(startLevel);
    _endZ = -LevelHeight * static_cast<float>(endLevel);
}

glm::vec3 TrackPath::_bezier(const Half& h, float u) {
    const float v = 1.f - u;
    return v * v * v * h.control[0] + 3.f * v * v * u * h.control[1] + 3.f * v * u * u * h.control[2] +
           u * u * u * h.control[3];
}

glm::vec3 TrackPath::_bezierTangent(const Half& h, float u) {
    const float v = 1.f - u;
    return 3.f * v * v * (h.control[1] - h.control[0]) + 6.f * v * u * (h.control[2] - h.control[1]) +
           3.f * u * u * (h.control[3] - h.control[2]);
}

// Inverts the arc table by binary search and linear interpolation. A target halfway between arc[8]
// and arc[9] gives i = 9 and w = 0.5, so the result is 8.5 / 32 = 0.2656.
float TrackPath::_paramAt(const Half& h, float f) {
    const float target = std::clamp(f, 0.f, 1.f) * h.arc[Samples];
    const auto it = std::lower_bound(h.arc.begin(), h.arc.end(), target);
    // arc[0] is 0, so a target of 0 ends here; past this line i - 1 is a valid index.
    if (it == h.arc.begin()) return 0.f;
    if (it == h.arc.end()) return 1.f;
    const int i = static_cast<int>(it - h.arc.begin());
    const float a = h.arc[i - 1];
    const float b = h.arc[i];
    const float w = b > a ? (target - a) / (b - a) : 0.f;
    return (static_cast<float>(i - 1) + w) / Samples;
}

void TrackPath::_locate(float t, const Half*& half, float& u) const {
    t = std::clamp(t, 0.f, 1.f);
    // Exactly 0.5 belongs to the first half, at its end. A t of 0.75 gives the second half at
    // fraction 0.5.
    if (t <= 0.5f) {
        half = &_halves[0];
        u = _paramAt(*half, t * 2.f);
    } else {
        half = &_halves[1];
        u = _paramAt(*half, (t - 0.5f) * 2.f);
    }
}

glm::vec3 TrackPath::GetPoint(float t) const {
    const Half* half = nullptr;
    float u = 0.f;
    _locate(t, half, u);
    glm::vec3 p = _bezier(*half, u);
    // Halves are mirror images of equal length, so height linear in t is linear along the track.
    p.z = _startZ + (_endZ - _startZ) * std::clamp(t, 0.f, 1.f);
    return p;
}

glm::vec3 TrackPath::GetTangent(float t) const {
    const Half* half = nullptr;
    float u = 0.f;
    _locate(t, half, u);
    glm::vec3 d = _bezierTangent(*half, u);
    d.z = 0.f;
    const float len = glm::length(d);
    glm::vec3 flat = len > 1e-6f ? d / len : glm::vec3(0.f);
    const float total = Length();
    // The flat part has length 1, so z must be the rise per unit of track. From level 0 to 1 on a
    // straight piece that is -0.4 / 0.866 = -0.46, and the result is then normalised again.
    if (total > 0.f) flat.z = (_endZ - _startZ) / total;
    return glm::normalize(flat);
}

}  // namespace TamselPuzzle
