// The kit's easing methods, numbered as its tweens store them.
#pragma once

namespace OrvelGame::AntiAddiction {

// Values run implicitly from 0 (easeInQuad) to 31 (easeInOutElastic), with linear at 21. Inserting
// or reordering entries changes the meaning of numbers already stored.
enum class AntiEaseMethod {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};

// One more than the last value; update it by hand whenever the enum grows.
inline constexpr int kAntiEaseMethodCount = 32;

}  // namespace OrvelGame::AntiAddiction
