// Easing curves for tweens: map linear progress 0..1 to eased progress.
//
//   float e = engine::EvaluateEase(engine::Ease::OutBack, 0.5f);   // 1.0877 (overshoots)
//
// Every curve gives exactly 0 at 0 and exactly 1 at 1, so tweens land on their end values.
// The Back and Elastic curves leave 0..1 in between; Bounce stays inside.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

float EvaluateEase(Ease ease, float t);

}  // namespace engine
