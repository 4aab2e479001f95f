// Catmull-Rom evaluation and the arc-length table.
#include "engine/anim/Spline.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {
// Finds points and tangents on a curve from its control points, and turns distances along it into
// parameters. Position and tangent queries go through SpanAt, which picks four control points and
// a local parameter; the world versions then apply the owner's matrix. Length and the distance
// queries call _ensureTable first, since _parameterAt reads the cached table as it stands.
// SetPoints just marks that table dirty, so the sampling cost falls on the next such query.
struct Span {
    glm::vec3 p0, p1, p2, p3;
    float u;
};
}  // namespace

void Spline::SetPoints(std::vector<glm::vec3> localPoints) {
    points_ = std::move(localPoints);
    tableDirty_ = true;
    // One counter shared by all splines keeps revisions unique between them; the first value
    // handed out is 1, so 0 means no points were ever set.
    static std::uint64_t lastRevision = 0;
    pointsRevision_ = ++lastRevision;
}

const glm::mat4& Spline::_toWorld() const {
    static const glm::mat4 identity(1.f);
    const Transform* t = transform();
    return t ? t->localToWorldMatrix() : identity;
}

// The span holding t, its four control points (ends mirrored) and the local parameter in it.
static Span SpanAt(const std::vector<glm::vec3>& p, float t) {
    // Needs at least two points; both callers return earlier for fewer.
    const int spans = static_cast<int>(p.size()) - 1;
    float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(spans);
    // Keeps t = 1 inside the last span: with 3 points x is 2, so i is 1 and u is 1.
    int i = std::min(static_cast<int>(x), spans - 1);
    float u = x - static_cast<float>(i);
    glm::vec3 a = p[i], b = p[i + 1];
    glm::vec3 before = i > 0 ? p[i - 1] : 2.f * a - b;
    glm::vec3 after = i + 2 <= spans ? p[i + 2] : 2.f * b - a;
    return {before, a, b, after, u};
}

glm::vec3 Spline::EvaluateLocalPosition(float t) const {
    if (points_.empty()) return glm::vec3(0.f);
    if (points_.size() == 1) return points_[0];
    Span s = SpanAt(points_, t);
    if (s.u == 0.f) return s.p1;
    if (s.u == 1.f) return s.p2;
    float u = s.u, u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * s.p1) + (-s.p0 + s.p2) * u + (2.f * s.p0 - 5.f * s.p1 + 4.f * s.p2 - s.p3) * u2 +
                   (-s.p0 + 3.f * s.p1 - 3.f * s.p2 + s.p3) * u3);
}

glm::vec3 Spline::_localTangent(float t) const {
    if (points_.size() < 2) return glm::vec3(0.f);
    Span s = SpanAt(points_, t);
    float u = s.u, u2 = u * u;
    glm::vec3 d = 0.5f * ((-s.p0 + s.p2) + 2.f * (2.f * s.p0 - 5.f * s.p1 + 4.f * s.p2 - s.p3) * u +
                          3.f * (-s.p0 + 3.f * s.p1 - 3.f * s.p2 + s.p3) * u2);
    // Chain rule: u advances (count - 1) times as fast as t.
    return d * static_cast<float>(points_.size() - 1);  // per unit of t, not of u
}

glm::vec3 Spline::EvaluatePosition(float t) const {
    return glm::vec3(_toWorld() * glm::vec4(EvaluateLocalPosition(t), 1.f));
}

glm::vec3 Spline::EvaluateTangent(float t) const {
    // With w = 0 the owner's translation does not affect the direction.
    return glm::vec3(_toWorld() * glm::vec4(_localTangent(t), 0.f));
}

void Spline::EvaluatePose(float t, glm::vec3& position, glm::vec3& tangent) const {
    const glm::mat4& m = _toWorld();
    position = glm::vec3(m * glm::vec4(EvaluateLocalPosition(t), 1.f));
    tangent = glm::vec3(m * glm::vec4(_localTangent(t), 0.f));
}

void Spline::_ensureTable() const {
    const glm::mat4& m = _toWorld();
    const Transform* t = transform();
    const std::uint64_t version = t ? t->worldVersion() : 0;
    if (!tableDirty_ && version == tableVersion_) return;
    tableVersion_ = version;
    // The version moved but the matrix may be the same, in which case the samples still hold.
    if (!tableDirty_ && m == tableMatrix_) return;
    tableMatrix_ = m;
    tableDirty_ = false;
    table_.clear();
    if (points_.size() < 2) return;
    const int n = kSamplesPerSpan * static_cast<int>(points_.size() - 1);
    table_.reserve(static_cast<size_t>(n) + 1);
    table_.push_back(0.f);
    glm::vec3 prev = EvaluatePosition(0.f);
    for (int i = 1; i <= n; ++i) {
        glm::vec3 cur = EvaluatePosition(static_cast<float>(i) / static_cast<float>(n));
        table_.push_back(table_.back() + glm::length(cur - prev));
        prev = cur;
    }
}

float Spline::Length() const {
    _ensureTable();
    return table_.empty() ? 0.f : table_.back();
}

float Spline::ParameterAtFraction(float fraction) const {
    _ensureTable();
    return _parameterAt(table_.empty() ? 0.f : fraction * table_.back());
}

float Spline::ParameterAtDistance(float distance) const {
    _ensureTable();
    return _parameterAt(distance);
}

float Spline::_parameterAt(float distance) const {
    if (table_.empty() || table_.back() <= 0.f) return 0.f;
    if (distance <= 0.f) return 0.f;
    if (distance >= table_.back()) return 1.f;
    // The checks above keep hi between 1 and the last index. With a table of 0, 1, 3 and distance
    // 2, hi is 2, lo is 1 and f is 0.5, giving (1 + 0.5) / 2 = 0.75.
    auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    size_t hi = static_cast<size_t>(it - table_.begin());
    size_t lo = hi - 1;
    float span = table_[hi] - table_[lo];
    float f = span > 0.f ? (distance - table_[lo]) / span : 0.f;
    const float n = static_cast<float>(table_.size() - 1);
    return (static_cast<float>(lo) + f) / n;
}

}  // namespace engine
