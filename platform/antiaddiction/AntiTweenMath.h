// The kit's easing functions, each (start, end, value) -> start + (end - start) * curve(value), and the
// blend of two values by a factor.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/antiaddiction/AntiEaseMethod.h"

namespace OrvelGame::AntiAddiction {

class AntiTweenMath {
  public:
    using EasingFunction = std::function<float(float start, float end, float value)>;

    // None for a value outside the enumeration.
    static EasingFunction GetEasingFunction(AntiEaseMethod method);
    // The function of that name at one value; 0 for a value outside the enumeration.
    static float Ease(AntiEaseMethod method, float start, float end, float value);

    static float easeInQuad(float s, float e, float v);
    static float easeOutQuad(float s, float e, float v);
    static float easeInOutQuad(float s, float e, float v);
    static float easeInCubic(float s, float e, float v);
    static float easeOutCubic(float s, float e, float v);
    static float easeInOutCubic(float s, float e, float v);
    static float easeInQuart(float s, float e, float v);
    static float easeOutQuart(float s, float e, float v);
    static float easeInOutQuart(float s, float e, float v);
    static float easeInQuint(float s, float e, float v);
    static float easeOutQuint(float s, float e, float v);
    static float easeInOutQuint(float s, float e, float v);
    static float easeInSine(float s, float e, float v);
    static float easeOutSine(float s, float e, float v);
    static float easeInOutSine(float s, float e, float v);
    static float easeInExpo(float s, float e, float v);
    static float easeOutExpo(float s, float e, float v);
    static float easeInOutExpo(float s, float e, float v);
    static float easeInCirc(float s, float e, float v);
    static float easeOutCirc(float s, float e, float v);
    static float easeInOutCirc(float s, float e, float v);
    static float linear(float s, float e, float v);
    static float spring(float s, float e, float v);
    static float easeInBounce(float s, float e, float v);
    static float easeOutBounce(float s, float e, float v);
    static float easeInOutBounce(float s, float e, float v);
    static float easeInBack(float s, float e, float v);
    static float easeOutBack(float s, float e, float v);
    static float easeInOutBack(float s, float e, float v);
    static float easeInElastic(float s, float e, float v);
    static float easeOutElastic(float s, float e, float v);
    static float easeInOutElastic(float s, float e, float v);

    // Angles in degrees, the shorter way round.
    static float clerp(float s, float e, float v);
    static float punch(float amplitude, float value);

    static float GetValueFromFactor(float from, float to, float factor);
    static int GetValueFromFactor(int from, int to, float factor);
    static double GetValueFromFactor(double from, double to, float factor);
    static glm::vec2 GetValueFromFactor(glm::vec2 from, glm::vec2 to, float factor);
    static glm::vec3 GetValueFromFactor(glm::vec3 from, glm::vec3 to, float factor);
    static glm::vec4 GetValueFromFactor(glm::vec4 from, glm::vec4 to, float factor);
    // A colour; with `alphaOnly` only the alpha blends and the rest is `from`'s.
    static glm::vec4 GetColorFromFactor(glm::vec4 from, glm::vec4 to, float factor, bool alphaOnly);
};

}  // namespace OrvelGame::AntiAddiction
