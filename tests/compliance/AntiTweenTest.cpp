// The kit's tweens: the easing functions against their formulas, and the tween step's ends, loops,
// delays and replays on unscaled time.
#include <cmath>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiTweenAlpha.h"
#include "platform/antiaddiction/AntiTweenMath.h"
#include "platform/antiaddiction/AntiTweenPosition.h"

namespace OrvelGame::AntiAddiction {
namespace {

using M = AntiEaseMethod;
// Checks the easing functions and the tweens that step through them. The first test compares the
// easing methods with formulas written out here, at sample points from 0 to 1. The others start
// tweens on an object, run a counted number of frames and read value and tweenFactor, so their
// expected numbers rest on 60 frames to the second. One test sets the engine's shared time scale
// to 0 and puts it back to 1 before it ends.
constexpr double kPi = 3.14159265358979323846;

// Four parabolas of the same steepness, joined where each reaches 1. Since 7.5625 is 2.75 squared,
// the first arc hits 1 at v = 1/2.75. The later arcs dip to 0.75, 0.9375 and 0.984375 and return
// to 1, the last at v = 1. For v = 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
double BounceOut(double v) {
    if (v < 1 / 2.75) return 7.5625 * v * v;
    if (v < 2 / 2.75) return 7.5625 * (v - 1.5 / 2.75) * (v - 1.5 / 2.75) + 0.75;
    if (v < 2.5 / 2.75) return 7.5625 * (v - 2.25 / 2.75) * (v - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (v - 2.625 / 2.75) * (v - 2.625 / 2.75) + 0.984375;
}

TEST(AntiTweenMath, EasingsMatchTheirFormulas) {
    struct Case {
        M method;
        // A plain function pointer: the lambdas below convert to it because they capture nothing.
        // A curve that captured a local variable would not compile here.
        double (*curve)(double);
    };
    const Case cases[] = {
        {M::easeInQuad, [](double v) { return v * v; }},
        {M::easeOutQuad, [](double v) { return 1 - (1 - v) * (1 - v); }},
        {M::easeInOutQuad, [](double v) { return v < 0.5 ? 2 * v * v : 1 - 2 * (1 - v) * (1 - v); }},
        {M::easeInCubic, [](double v) { return v * v * v; }},
        {M::easeOutCubic, [](double v) { return 1 - std::pow(1 - v, 3); }},
        {M::easeInOutCubic, [](double v) { return v < 0.5 ? 4 * v * v * v : 1 - 4 * std::pow(1 - v, 3); }},
        {M::easeInQuart, [](double v) { return std::pow(v, 4); }},
        {M::easeOutQuart, [](double v) { return 1 - std::pow(1 - v, 4); }},
        {M::easeInOutQuart,
         [](double v) { return v < 0.5 ? 8 * std::pow(v, 4) : 1 - 8 * std::pow(1 - v, 4); }},
        {M::easeInQuint, [](double v) { return std::pow(v, 5); }},
        {M::easeOutQuint, [](double v) { return 1 - std::pow(1 - v, 5); }},
        {M::easeInOutQuint,
         [](double v) { return v < 0.5 ? 16 * std::pow(v, 5) : 1 - 16 * std::pow(1 - v, 5); }},
        {M::easeInSine, [](double v) { return 1 - std::cos(v * kPi / 2); }},
        {M::easeOutSine, [](double v) { return std::sin(v * kPi / 2); }},
        {M::easeInOutSine, [](double v) { return (1 - std::cos(kPi * v)) / 2; }},
        {M::easeInExpo, [](double v) { return std::pow(2, 10 * (v - 1)); }},
        {M::easeOutExpo, [](double v) { return 1 - std::pow(2, -10 * v); }},
        {M::easeInOutExpo,
         [](double v) {
             // Each half runs a full curve at double speed and half height. For v = 0.25 this is
             // 0.5 * 2^-5 = 0.015625, and both formulas give 0.5 at the middle.
             return v < 0.5 ? 0.5 * std::pow(2, 10 * (2 * v - 1))
                            : 0.5 * (2 - std::pow(2, -10 * (2 * v - 1)));
         }},
        {M::easeInCirc, [](double v) { return 1 - std::sqrt(1 - v * v); }},
        {M::easeOutCirc, [](double v) { return std::sqrt(1 - (v - 1) * (v - 1)); }},
        {M::easeInOutCirc,
         [](double v) {
             return v < 0.5 ? (1 - std::sqrt(1 - 4 * v * v)) / 2
                            : (std::sqrt(1 - (2 * v - 2) * (2 * v - 2)) + 1) / 2;
         }},
        {M::linear, [](double v) { return v; }},
        {M::spring,
         [](double v) {
             // A sine wobble added to v. Its factor (1 - v)^2.2 fades to 0, so the curve starts at
             // 0 and ends at 1 but can pass 1 in between.
             return (std::sin(v * kPi * (0.2 + 2.5 * v * v * v)) * std::pow(1 - v, 2.2) + v) *
                    (1 + 1.2 * (1 - v));
         }},
        {M::easeInBounce, [](double v) { return 1 - BounceOut(1 - v); }},
        {M::easeOutBounce, [](double v) { return BounceOut(v); }},
        {M::easeInOutBounce,
         [](double v) {
             // For v = 0.25 this is 0.5 * (1 - BounceOut(0.5)) = 0.5 * (1 - 0.765625) = 0.1171875.
             return v < 0.5 ? 0.5 * (1 - BounceOut(1 - 2 * v)) : 0.5 + 0.5 * BounceOut(2 * v - 1);
         }},
        {M::easeInBack, [](double v) { return v * v * (2.70158 * v - 1.70158); }},
        {M::easeOutBack, [](double v) { return (v - 1) * (v - 1) * (2.70158 * (v - 1) + 1.70158) + 1; }},
        {M::easeInOutBack,
         [](double v) {
             const double s = 2.5949095;
             // The curve first pulls back below 0: v = 0.2 gives about -0.093. Both halves meet at
             // 0.5 whatever s is, because s cancels out at v = 0.5.
             if (v < 0.5) return 0.5 * (2 * v) * (2 * v) * ((s + 1) * 2 * v - s);
             const double w = 2 * v - 2;
             return 0.5 * (w * w * ((s + 1) * w + s) + 2);
         }},
        {M::easeInElastic,
         [](double v) {
             // The ends are returned as they are. At v = 0 the wave would give about -0.0005,
             // which over the span of 20 used below is 0.01 and beyond the tolerance of 0.001.
             return v == 0 || v == 1 ? v
                                     : -std::pow(2, 10 * (v - 1)) * std::sin((v - 1 - 0.075) * 2 * kPi / 0.3);
         }},
        {M::easeOutElastic,
         [](double v) {
             return v == 0 || v == 1 ? v : std::pow(2, -10 * v) * std::sin((v - 0.075) * 2 * kPi / 0.3) + 1;
         }},
        {M::easeInOutElastic,
         [](double v) {
             if (v == 0 || v == 1) return v;
             const double w = 2 * v - 1;
             // The wave runs on w, from -1 to 1. At v = 0.5, w is 0 and the wave is -1, so both
             // branches give 0.5.
             const double wave = std::sin((w - 0.075) * 2 * kPi / 0.3);
             return v < 0.5 ? -0.5 * std::pow(2, 10 * w) * wave : 0.5 * std::pow(2, -10 * w) * wave + 1;
         }},
    };
    // A method added to the enum without a row here fails at this line, so the table has to grow
    // with the enum.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kAntiEaseMethodCount));
    for (const Case& c : cases) {
        // 0.5 sits on the switch of the in-out curves, which take their second formula there
        // because they test v < 0.5.
        for (double v : {0.0, 0.2, 0.45, 0.5, 0.7, 0.95, 1.0}) {
            const double expected = 10 + 20 * c.curve(v);  // start 10, end 30
            EXPECT_NEAR(AntiTweenMath::Ease(c.method, 10.f, 30.f, static_cast<float>(v)), expected, 1e-3)
                << static_cast<int>(c.method) << " at " << v;
        }
    }
    EXPECT_NEAR(AntiTweenMath::easeInExpo(0.f, 1.f, 0.f), 1.0 / 1024, 1e-7) << "no special case at the ends";
    EXPECT_FLOAT_EQ(AntiTweenMath::linear(0.f, 1.f, 1.5f), 1.f) << "linear clamps";
    // The table has 32 rows; a value of 32 gets an empty result, not some other curve.
    EXPECT_FALSE(AntiTweenMath::GetEasingFunction(static_cast<M>(32)));
    // Angles go the short way round: from 350 to 10 is 20 degrees through 360, so halfway is 360,
    // which is not wrapped to 0.
    EXPECT_FLOAT_EQ(AntiTweenMath::clerp(350.f, 10.f, 0.5f), 360.f);
    EXPECT_FLOAT_EQ(AntiTweenMath::punch(2.f, 1.f), 0.f);
}

class AntiTweenTest : public EngineTest {
  protected:
    // Gives the target both things the tweens act on: a RectTransform to move and a CanvasGroup to
    // fade. The alpha of 0 is the value the fades start from.
    engine::GameObject* Ui() {
        auto* rt = engine::ui::RectTransform::Create("Target");
        rt->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
        return rt->gameObject();
    }
};

TEST_F(AntiTweenTest, AlphaFadeRunsOnUnscaledTimeAndFinishesOnce) {
    engine::GameObject* go = Ui();
    int finished = 0;
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(go, 0.5f, 1.f);
    fade->SetOnFinished([&] { ++finished; });
    // Scaled time now stands still, so any progress below comes from unscaled time.
    engine::Time::timeScale = 0.f;
    Frames(1);  // the run's first step does not advance
    EXPECT_FLOAT_EQ(fade->value(), 0.f);
    // 15 frames are 0.25 s, half of the 0.5 s duration.
    Frames(15);
    EXPECT_NEAR(fade->value(), 0.5f, 0.02f);
    // 35 advancing frames are about 0.58 s. The few frames past the end would show a listener
    // being called again.
    Frames(20);
    EXPECT_FLOAT_EQ(fade->value(), 1.f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fade->enabled());
    engine::Time::timeScale = 1.f;

    // Duration 0: the end value at once, without the finish listeners.
    AntiTweenAlpha* instant = AntiTweenAlpha::Begin(go, 0.f, 0.25f);
    EXPECT_FLOAT_EQ(instant->value(), 0.25f);
    EXPECT_FALSE(instant->enabled());
    EXPECT_EQ(instant, fade) << "Begin reuses the object's tween";
}

TEST_F(AntiTweenTest, OvershootIsCutForAlphaButNotForPosition) {
    engine::GameObject* go = Ui();
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(go, 1.f, 1.f);
    fade->SetEasyType(M::easeOutBack);
    AntiTweenPosition* move = AntiTweenPosition::Begin(go, 1.f, {100.f, 0.f, 0.f});
    move->SetEasyType(M::easeOutBack);
    float maxAlpha = 0.f, maxX = 0.f;
    // The peak comes in the middle of the run and is gone at the end, so the highest value is
    // tracked frame by frame. 70 frames leave room for the 60 of the tween.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        maxAlpha = std::max(maxAlpha, fade->value());
        maxX = std::max(maxX, move->value().x);
    }
    EXPECT_FLOAT_EQ(maxAlpha, 1.f);
    // This curve peaks at about 1.1 near v = 0.58, so x reaches about 110 before it settles on
    // 100.
    EXPECT_GT(maxX, 105.f);
    EXPECT_FLOAT_EQ(move->value().x, 100.f);
}

TEST_F(AntiTweenTest, LoopStylesDelayAndReplay) {
    engine::GameObject* go = Ui();
    AntiTweenPosition* t = AntiTweenPosition::Begin(go, 1.f, {1.f, 0.f, 0.f});
    t->SetLoopType(AntiTweener::Style::PingPong);
    Frames(1 + 75);  // 1.25 s: turned at the end, on its way back
    EXPECT_NEAR(t->tweenFactor(), 0.75f, 0.02f);
    EXPECT_FALSE(t->IsForward());

    t->SetLoopType(AntiTweener::Style::Loop);
    t->Replay(true);
    // 1.25 s of a 1 s loop leaves 0.25. The tolerance of 0.03 has room for one frame that does not
    // advance, about 0.017.
    Frames(75);
    EXPECT_NEAR(t->tweenFactor(), 0.25f, 0.03f) << "a loop keeps the fraction";

    t->SetLoopType(AntiTweener::Style::Once);
    t->SetDelay(0.5f);
    t->Replay(true);
    Frames(20);
    EXPECT_FLOAT_EQ(t->tweenFactor(), 0.f) << "still in its delay";
    t->Pause();
    Frames(60);
    EXPECT_FLOAT_EQ(t->tweenFactor(), 0.f) << "a paused tween's delay does not elapse";
    t->UnPause();
    // 20 of the delay's 30 frames passed before the pause, so 10 are left and the tween moves
    // within these 20. Had the pause restarted the delay, the factor would still be 0.
    Frames(20);
    EXPECT_GT(t->tweenFactor(), 0.f);

    t->Replay(false, 0.3f);
    EXPECT_NEAR(t->tweenFactor(), 0.7f, 1e-5f) << "plays forward from 1 - factor, whatever the direction";
    EXPECT_TRUE(t->IsForward());
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
