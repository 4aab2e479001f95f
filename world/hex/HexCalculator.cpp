// Converts between cells and positions in the grid's plane.
#include "world/hex/HexCalculator.h"

#include <cmath>
#include <cstdint>

namespace HexMapTools {
namespace {

// Round to nearest, halves to even (the default floating-point rounding mode).
float RoundHalfEven(float v) {
    return std::nearbyint(v);
}

// Float to int without undefined behaviour: out of range and NaN give INT32_MIN, as the hardware does.
std::int32_t ToInt(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

}  // namespace

glm::vec3 HexCalculator::HexToLocalPosition(const HexCoordinates& coords) const {
    const glm::vec2 d = hexScale.Distance();
    const float cx = static_cast<float>(coords.x);
    const float cy = static_cast<float>(coords.y);
    return {d.x * cx + (d.x * 0.5f) * cy, d.y * cy, 0.0f};
}

HexCoordinates HexCalculator::HexFromLocalPosition(const glm::vec3& pos) const {
    const float px = pos.x / hexScale.scale.x;
    const float py = pos.y / hexScale.scale.y;
    const float q = (px * 1.7320508f - py) * 0.6666667f;
    const float r = py * 1.3333334f;
    const float s = -r - q;

    const float rq = RoundHalfEven(q);
    const float rs = RoundHalfEven(s);
    const float rr = RoundHalfEven(r);
    const float dq = std::fabs(rq - q);
    const float ds = std::fabs(rs - s);
    const float dr = std::fabs(rr - r);

    if (dq > ds && dq > dr) return {ToInt(-rs - rr), ToInt(rr)};
    if (dr > ds) return {ToInt(rq), ToInt(-rq - rs)};
    return {ToInt(rq), ToInt(rr)};
}

}  // namespace HexMapTools

namespace HexMapTools {

glm::vec3 HexCalculator::HexToPosition(const HexCoordinates& coords) const {
    const glm::vec3 local = HexToLocalPosition(coords);
    const engine::Transform* container = Container();
    return container ? container->TransformPoint(local) : local;
}

HexCoordinates HexCalculator::HexFromPosition(const glm::vec3& pos) const {
    const engine::Transform* container = Container();
    return HexFromLocalPosition(container ? container->InverseTransformPoint(pos) : pos);
}

}  // namespace HexMapTools
