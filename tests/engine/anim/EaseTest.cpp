// Easing curves: exact ends and known values in between.
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

using namespace engine;

namespace {
// One curve with its expected values at two inner points; the ends need no columns because every
// listed curve starts at exactly 0 and ends at exactly 1.
struct EaseCase {
    Ease ease;
    float half;     // value at 0.5
    float quarter;  // value at 0.25
};
}  // namespace

TEST(EaseTest, CurvesHitTheirEndsAndKnownValues) {
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. The Back and Elastic rows leave the range 0 to
    // 1, so results are not to be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.25f},
        {Ease::InSine, 0.2928932f, 0.0761205f},
        {Ease::OutSine, 0.7071068f, 0.3826834f},
        {Ease::InOutSine, 0.5f, 0.1464466f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.75f, 0.4375f},
        {Ease::InOutQuad, 0.5f, 0.125f},
        {Ease::InCubic, 0.125f, 0.015625f},
        {Ease::OutCubic, 0.875f, 0.578125f},
        {Ease::InOutCubic, 0.5f, 0.0625f},
        {Ease::InBack, -0.0876975f, -0.0641366f},
        {Ease::OutBack, 1.0876975f, 0.8174097f},
        {Ease::InOutBack, 0.5f, -0.0996818f},
        {Ease::OutElastic, 1.015625f, 0.9116117f},
        {Ease::OutBounce, 0.765625f, 0.4726563f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly; the inner points get a tolerance because the table holds
        // rounded decimals.
        EXPECT_EQ(EvaluateEase(c.ease, 0.f), 0.f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.f), 1.f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.quarter, 1e-5f);
    }
}
