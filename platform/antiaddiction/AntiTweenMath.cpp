/*
 * Easing curves as pure functions: each turns progress v, normally 0 to 1, into a fraction and
 * blends s to e by it. GetEasingFunction picks a curve by enum value and Ease calls it. The
 * GetValueFromFactor overloads blend numbers, vectors and colours by a factor that is already
 * eased. No state is shared.
 */
#include "platform/antiaddiction/AntiTweenMath.h"

#include <algorithm>
#include <cmath>

namespace OrvelGame::AntiAddiction {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// About 2.595, a stronger pull for the in-out form, where each half covers only half the distance.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPeriod = 0.3f;
// A quarter period, 0.075, which puts the wave at -1 when w is 0.
constexpr float kPhase = kPeriod / 4.f;

// Not clamped, because the back and elastic curves need fractions below 0 or above 1.
float Lerp(float s, float e, float t) {
    return s + (e - s) * t;
}
float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Four parabolas with the same steepness, shifted to meet at height 1. At v = 2/2.75 the third
// piece gives 0.0625 + 0.9375 = 1. The added constants are the low points between bounces.
float BounceOut(float v) {
    if (v < 1.f / 2.75f) return 7.5625f * v * v;
    if (v < 2.f / 2.75f) {
        v -= 1.5f / 2.75f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 2.625f / 2.75f;
    return 7.5625f * v * v + 0.984375f;
}

float ElasticWave(float w) {
    return std::sin((w - kPhase) * (2.f * kPi) / kPeriod);
}
}  // namespace

float AntiTweenMath::easeInQuad(float s, float e, float v) {
    return Lerp(s, e, v * v);
}
float AntiTweenMath::easeOutQuad(float s, float e, float v) {
    return Lerp(s, e, -v * (v - 2.f));
}
// Doubling v splits the curve at the middle, where both halves give 0.5. For v = 0.75, v becomes
// 1.5, then 0.5, and the fraction is 0.875.
float AntiTweenMath::easeInOutQuad(float s, float e, float v) {
    v *= 2.f;
    if (v < 1.f) return Lerp(s, e, 0.5f * v * v);
    v -= 1.f;
    return Lerp(s, e, -0.5f * (v * (v - 2.f) - 1.f));
}
float AntiTweenMath::easeInCubic(float s, float e, float v) {
    return Lerp(s, e, v * v * v);
}
float AntiTweenMath::easeOutCubic(float s, float e, float v) {
    v -= 1.f;
    return Lerp(s, e, v * v * v + 1.f);
}
// Shifting by 2 makes v run from -1 to 0 in the second half: 0.75 becomes -0.5, giving 0.5 *
// (-0.125 + 2) = 0.9375.
float AntiTweenMath::easeInOutCubic(float s, float e, float v) {
    v *= 2.f;
    if (v < 1.f) return Lerp(s, e, 0.5f * v * v * v);
    v -= 2.f;
    return Lerp(s, e, 0.5f * (v * v * v + 2.f));
}
float AntiTweenMath::easeInQuart(float s, float e, float v) {
    return Lerp(s, e, v * v * v * v);
}
// An even power loses the sign of the shifted v, so the curve is negated, unlike the cubic and
// quintic ones. Halfway gives 1 - 0.0625 = 0.9375.
float AntiTweenMath::easeOutQuart(float s, float e, float v) {
    v -= 1.f;
    return Lerp(s, e, -(v * v * v * v - 1.f));
}
float AntiTweenMath::easeInOutQuart(float s, float e, float v) {
    v *= 2.f;
    if (v < 1.f) return Lerp(s, e, 0.5f * v * v * v * v);
    v -= 2.f;
    return Lerp(s, e, -0.5f * (v * v * v * v - 2.f));
}
float AntiTweenMath::easeInQuint(float s, float e, float v) {
    return Lerp(s, e, v * v * v * v * v);
}
float AntiTweenMath::easeOutQuint(float s, float e, float v) {
    v -= 1.f;
    return Lerp(s, e, v * v * v * v * v + 1.f);
}
float AntiTweenMath::easeInOutQuint(float s, float e, float v) {
    v *= 2.f;
    if (v < 1.f) return Lerp(s, e, 0.5f * v * v * v * v * v);
    v -= 2.f;
    return Lerp(s, e, 0.5f * (v * v * v * v * v + 2.f));
}
float AntiTweenMath::easeInSine(float s, float e, float v) {
    return Lerp(s, e, 1.f - std::cos(v * kPi / 2.f));
}
float AntiTweenMath::easeOutSine(float s, float e, float v) {
    return Lerp(s, e, std::sin(v * kPi / 2.f));
}
float AntiTweenMath::easeInOutSine(float s, float e, float v) {
    return Lerp(s, e, -0.5f * (std::cos(kPi * v) - 1.f));
}
// Reaches e exactly at v = 1 but starts at 2^-10, about 0.001 of the way, not at s.
float AntiTweenMath::easeInExpo(float s, float e, float v) {
    return Lerp(s, e, std::pow(2.f, 10.f * (v - 1.f)));
}
float AntiTweenMath::easeOutExpo(float s, float e, float v) {
    return Lerp(s, e, 1.f - std::pow(2.f, -10.f * v));
}
float AntiTweenMath::easeInOutExpo(float s, float e, float v) {
    const float w = 2.f * v - 1.f;
    if (v < 0.5f) return Lerp(s, e, 0.5f * std::pow(2.f, 10.f * w));
    return Lerp(s, e, 0.5f * (2.f - std::pow(2.f, -10.f * w)));
}
// Needs v within -1 to 1; beyond that the square root is of a negative number and gives NaN.
float AntiTweenMath::easeInCirc(float s, float e, float v) {
    return Lerp(s, e, -(std::sqrt(1.f - v * v) - 1.f));
}
float AntiTweenMath::easeOutCirc(float s, float e, float v) {
    v -= 1.f;
    return Lerp(s, e, std::sqrt(1.f - v * v));
}
float AntiTweenMath::easeInOutCirc(float s, float e, float v) {
    v *= 2.f;
    if (v < 1.f) return Lerp(s, e, -0.5f * (std::sqrt(1.f - v * v) - 1.f));
    v -= 2.f;
    return Lerp(s, e, 0.5f * (std::sqrt(1.f - v * v) + 1.f));
}
// Clamps its input, so unlike the polynomial curves it cannot pass either end.
float AntiTweenMath::linear(float s, float e, float v) {
    return Lerp(s, e, Clamp01(v));
}
float AntiTweenMath::spring(float s, float e, float v) {
    // Without the clamp, v above 1 would raise a negative base to the power 2.2 and give NaN. The
    // curve itself still overshoots: v = 0.5 gives about 1.05.
    v = Clamp01(v);
    const float curve = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.f - v, 2.2f) + v) *
                        (1.f + 1.2f * (1.f - v));
    return Lerp(s, e, curve);
}
// The out curve mirrored in both time and height.
float AntiTweenMath::easeInBounce(float s, float e, float v) {
    return Lerp(s, e, 1.f - BounceOut(1.f - v));
}
float AntiTweenMath::easeOutBounce(float s, float e, float v) {
    return Lerp(s, e, BounceOut(v));
}
float AntiTweenMath::easeInOutBounce(float s, float e, float v) {
    if (v < 0.5f) return Lerp(s, e, 0.5f * (1.f - BounceOut(1.f - 2.f * v)));
    return Lerp(s, e, 0.5f + 0.5f * BounceOut(2.f * v - 1.f));
}
// Negative until v is about 0.63, so the value first backs away from e: v = 0.5 gives about
// -0.088.
float AntiTweenMath::easeInBack(float s, float e, float v) {
    return Lerp(s, e, v * v * ((kBack + 1.f) * v - kBack));
}
float AntiTweenMath::easeOutBack(float s, float e, float v) {
    v -= 1.f;
    return Lerp(s, e, v * v * ((kBack + 1.f) * v + kBack) + 1.f);
}
float AntiTweenMath::easeInOutBack(float s, float e, float v) {
    v *= 2.f;
    if (v < 1.f) return Lerp(s, e, 0.5f * (v * v * ((kBackInOut + 1.f) * v - kBackInOut)));
    v -= 2.f;
    return Lerp(s, e, 0.5f * (v * v * ((kBackInOut + 1.f) * v + kBackInOut) + 2.f));
}
float AntiTweenMath::easeInElastic(float s, float e, float v) {
    // The formula gives about -0.0005 at v = 0, so the ends are returned exactly.
    if (v == 0.f) return s;
    if (v == 1.f) return e;
    return Lerp(s, e, -std::pow(2.f, 10.f * (v - 1.f)) * ElasticWave(v - 1.f));
}
float AntiTweenMath::easeOutElastic(float s, float e, float v) {
    if (v == 0.f) return s;
    if (v == 1.f) return e;
    return Lerp(s, e, std::pow(2.f, -10.f * v) * ElasticWave(v) + 1.f);
}
// With w running from -1 to 1, both halves meet at 0.5 when v = 0.5, since the wave is -1 at w =
// 0.
float AntiTweenMath::easeInOutElastic(float s, float e, float v) {
    if (v == 0.f) return s;
    if (v == 1.f) return e;
    const float w = 2.f * v - 1.f;
    if (v < 0.5f) return Lerp(s, e, -0.5f * std::pow(2.f, 10.f * w) * ElasticWave(w));
    return Lerp(s, e, 0.5f * std::pow(2.f, -10.f * w) * ElasticWave(w) + 1.f);
}

// Blends angles in degrees the short way round. From 350 to 10 the difference is -340, so it moves
// +20 and ends at 370; the result is not wrapped to 0..360. A difference of exactly 180 either way
// goes straight.
float AntiTweenMath::clerp(float s, float e, float v) {
    const float d = e - s;
    if (d < -180.f) return s + (360.f - s + e) * v;
    if (d > 180.f) return s - (360.f - e + s) * v;
    return s + d * v;
}

float AntiTweenMath::punch(float amplitude, float value) {
    if (value == 0.f || value == 1.f) return 0.f;
    return amplitude * std::pow(2.f, -10.f * value) * std::sin(value * (2.f * kPi) / kPeriod);
}

AntiTweenMath::EasingFunction AntiTweenMath::GetEasingFunction(AntiEaseMethod method) {
    using F = float (*)(float, float, float);
    // Indexed by the enum's integer value, so the order here must match AntiEaseMethod. Too many
    // entries fail to compile, but too few leave null pointers at the end.
    static constexpr F kTable[kAntiEaseMethodCount] = {
        easeInQuad,     easeOutQuad,      easeInOutQuad,  easeInCubic, easeOutCubic,  easeInOutCubic,
        easeInQuart,    easeOutQuart,     easeInOutQuart, easeInQuint, easeOutQuint,  easeInOutQuint,
        easeInSine,     easeOutSine,      easeInOutSine,  easeInExpo,  easeOutExpo,   easeInOutExpo,
        easeInCirc,     easeOutCirc,      easeInOutCirc,  linear,      spring,        easeInBounce,
        easeOutBounce,  easeInOutBounce,  easeInBack,     easeOutBack, easeInOutBack, easeInElastic,
        easeOutElastic, easeInOutElastic,
    };
    const int i = static_cast<int>(method);
    // Guards against integers cast to the enum; the empty function makes Ease return 0, not start.
    if (i < 0 || i >= kAntiEaseMethodCount) return {};
    return EasingFunction(kTable[i]);
}

float AntiTweenMath::Ease(AntiEaseMethod method, float start, float end, float value) {
    auto f = GetEasingFunction(method);
    return f ? f(start, end, value) : 0.f;
}

// Gives exactly from at 0 and exactly to at 1; factors outside that range extrapolate.
float AntiTweenMath::GetValueFromFactor(float from, float to, float factor) {
    return from * (1.f - factor) + to * factor;
}
int AntiTweenMath::GetValueFromFactor(int from, int to, float factor) {
    // The cast truncates toward zero: 0 to 10 at 0.99 gives 9, so the end appears only once the
    // factor reaches it. Going through float also rounds integers beyond 2^24.
    return static_cast<int>(static_cast<float>(from) * (1.f - factor) + static_cast<float>(to) * factor);
}
double AntiTweenMath::GetValueFromFactor(double from, double to, float factor) {
    return from * (1.0 - factor) + to * factor;
}
glm::vec2 AntiTweenMath::GetValueFromFactor(glm::vec2 from, glm::vec2 to, float factor) {
    return from * (1.f - factor) + to * factor;
}
glm::vec3 AntiTweenMath::GetValueFromFactor(glm::vec3 from, glm::vec3 to, float factor) {
    return from * (1.f - factor) + to * factor;
}
glm::vec4 AntiTweenMath::GetValueFromFactor(glm::vec4 from, glm::vec4 to, float factor) {
    return from * (1.f - factor) + to * factor;
}
glm::vec4 AntiTweenMath::GetColorFromFactor(glm::vec4 from, glm::vec4 to, float factor, bool alphaOnly) {
    if (!alphaOnly) return GetValueFromFactor(from, to, factor);
    // Alpha-only keeps the colour channels of from and ignores those of to.
    glm::vec4 out = from;
    out.w = GetValueFromFactor(from.w, to.w, factor);
    return out;
}

}  // namespace OrvelGame::AntiAddiction
