// The easing curves (Penner's equations for a duration of 1).
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Turns linear progress into eased progress with closed-form formulas, keeping no state between
// calls. EvaluateEase settles both ends first, then picks a formula by its switch. The bounce is
// piecewise, so it has its own helper.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point and meeting the next at 1.
// Since n = d * d, the first reaches 1 at t = 1 / 2.75; the second dips to 0.75 at 1.5 / 2.75 and
// is back at 1 at 2 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Exact ends, whatever rounding the formulas do.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InBack:
            return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2.f * t;
            if (t < 0.5f) return (u * u * ((kBackInOut + 1.f) * u - kBackInOut)) / 2.f;
            // Measures the second half back from the end: at t = 0.5, u becomes -1 and the result
            // is 0.5, where the first half also arrives.
            u -= 2.f;
            return (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f) / 2.f;
        }
        case Ease::OutElastic:
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached by a value outside the enumerators, which then acts as Linear.
    return t;
}

}  // namespace engine
