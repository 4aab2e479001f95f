// Spline: a Catmull-Rom curve through control points in the owner's local space, read in world space.
//
//   auto* path = piece->AddComponent<Spline>();
//   path->SetPoints({{-0.43f, 0, 0}, {0, 0, 0}, {0.43f, 0, 0}});   // edge, centre, edge
//   glm::vec3 p = path->EvaluatePosition(0.5f);                     // the middle point, in world space
//   float t = path->ParameterAtDistance(0.25f * path->Length());    // even speed along the curve
//
// The parameter t runs 0..1 over the whole curve, each span between two neighbouring points taking an
// equal share, so the curve passes through point i at t = i / (count - 1). The ends are extended by
// mirroring, so the curve starts and ends exactly on the first and last points. Values outside 0..1 are
// clamped. With one point the curve is that point; with none it is the owner's origin.
// Lengths and distances are in world units, through the owner's transform (an owner-less spline uses
// local space); the arc-length table is rebuilt when the points or the owner's pose change.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Spline : public Component {
  public:
    void SetPoints(std::vector<glm::vec3> localPoints);
    const std::vector<glm::vec3>& points() const { return points_; }

    glm::vec3 EvaluateLocalPosition(float t) const;
    glm::vec3 EvaluatePosition(float t) const;
    // The derivative by t in world space (not normalised; zero where the curve has no direction).
    glm::vec3 EvaluateTangent(float t) const;
    float Length() const;
    // The parameter at a distance along the curve from its start (clamped to 0..Length).
    float ParameterAtDistance(float distance) const;
    // ParameterAtDistance(fraction * Length()) with one table check: objects moved along pieces every poll.
    float ParameterAtFraction(float fraction) const;
    // Position and tangent at t in world space, sharing the span lookup and the owner's matrix.
    void EvaluatePose(float t, glm::vec3& position, glm::vec3& tangent) const;
    // Changes with every SetPoints, never the same for two point sets of any splines: caches of what the
    // curve looks like key on it and on the owner's world version.
    std::uint64_t pointsRevision() const { return pointsRevision_; }

  private:
    static constexpr int kSamplesPerSpan = 32;
    const glm::mat4& _toWorld() const;
    glm::vec3 _localTangent(float t) const;
    void _ensureTable() const;
    float _parameterAt(float distance) const;  // the table is current

    std::vector<glm::vec3> points_;
    std::uint64_t pointsRevision_ = 0;
    // Cumulative world length at evenly spaced parameters.
    mutable std::vector<float> table_;
    mutable glm::mat4 tableMatrix_{0.f};
    // The owner's world version the table was checked against; an unchanged version skips the compare.
    mutable std::uint64_t tableVersion_ = 0;
    mutable bool tableDirty_ = true;
};

}  // namespace engine
