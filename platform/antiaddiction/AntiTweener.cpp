/*
 * Advances a factor by frame time, shapes it with an easing and hands it to the concrete tween's
 * OnUpdate. Update, Play and Replay all go through _step, and LateUpdate does so only when a step
 * is still owed. The sign of mAmountPerDelta is the direction of play, so code that changes the
 * rate has to keep or set that sign deliberately. mStarted marks whether the current run has had
 * its first step, and clearing it makes the delay count again.
 */
#include "platform/antiaddiction/AntiTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "platform/antiaddiction/AntiTweenMath.h"

namespace OrvelGame::AntiAddiction {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
}  // namespace

// The factor's signed change per second, recomputed only when `duration` differs from the cached
// one and keeping the old sign: a duration of 0.5 gives 2, or -2 for a reversed tween. Zero
// duration skips the division and leaves the cache, sign included, untouched.
float AntiTweener::amountPerDelta() {
    if (duration == 0.f) return 1000.f;
    if (mDuration != duration) {
        mDuration = duration;
        const float magnitude = std::fabs(1.f / duration);
        mAmountPerDelta = mAmountPerDelta < 0.f ? -magnitude : magnitude;
    }
    return mAmountPerDelta;
}

void AntiTweener::SetTweenFactor(float f) {
    mFactor = Clamp01(f);
}

// Only the input is clamped, so the result may leave 0..1 when the easing overshoots. An empty
// curve or an unknown easing falls back to the plain factor.
float AntiTweener::EasedFactor(float f) const {
    f = Clamp01(f);
    if (easeMethod == AntiEaseMethod::linear) return animationCurve ? animationCurve(f) : f;
    auto ease = AntiTweenMath::GetEasingFunction(easeMethod);
    return ease ? ease(0.f, 1.f, f) : f;
}

float AntiTweener::_frameTime() const {
    float dt = useFixedTime ? kFixedStep : engine::Time::unscaledDeltaTime;
    if (!ignoreTimeScale) dt *= engine::Time::timeScale;
    return dt;
}

void AntiTweener::_step() {
    pendingStep_ = false;
    float dt = _frameTime();
    if (!mStarted) {
        // The first step has no elapsed time, so a long frame before the start does not eat into
        // the delay or the motion.
        dt = 0.f;
        mStarted = true;
        mTime = 0.f;
        mStartTime = delay;
    }
    if (mPause) return;
    mTime += dt;
    // While the delay runs nothing is applied, and the target keeps the value it already had.
    if (mTime < mStartTime) return;
    const float apd = amountPerDelta();
    mFactor += duration == 0.f ? 1.f : dt * apd;
    if (style == Style::Loop) {
        // Keeps the excess past the end so the loop does not lose time: 1.25 continues at 0.25.
        if (mFactor > 1.f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.f) {
            // Reflects the excess back and reverses: 1.25 becomes 0.75 moving down, and below,
            // -0.25 becomes 0.25 moving up.
            mFactor = 1.f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.f) {
            mFactor = -mFactor - std::floor(-mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    // The bounds are strict: a factor landing exactly on 1 is applied as unfinished, and the next
    // step finishes the run.
    if (style == Style::Once && (duration == 0.f || mFactor > 1.f || mFactor < 0.f)) {
        mFactor = Clamp01(mFactor);
        OnUpdate(EasedFactor(mFactor), true);
        // Disabled before the listeners run, so a listener that starts the tween again leaves it
        // enabled.
        SetEnabled(false);
        // Listeners may begin the next run, which replaces the list; call from a copy.
        auto listeners = finishEvent;
        for (auto& f : listeners) f();
        // Read after the listeners: one that restarts this tween through Begin clears the flag,
        // and the component survives.
        if (mAutoKill) Kill();
        return;
    }
    OnUpdate(EasedFactor(mFactor), false);
}

void AntiTweener::Update() {
    _step();
}

void AntiTweener::LateUpdate() {
    // _step clears the flag, so this fires only if no step has run since OnEnable set it.
    if (pendingStep_) _step();
}

void AntiTweener::OnEnable() {
    // Re-enabled after its first frame: one step at the end of this frame.
    if (isStarted) pendingStep_ = true;
}

void AntiTweener::OnDisable() {
    mStarted = false;
    pendingStep_ = false;
}

void AntiTweener::OnDestroy() {
    finishEvent.clear();
}

// Sets only the direction and keeps the current factor, so a half-finished tween carries on from
// where it stands.
void AntiTweener::Play(bool forward) {
    const float magnitude = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? magnitude : -magnitude;
    SetEnabled(true);
    _step();
}

void AntiTweener::Replay(bool forward) {
    const float magnitude = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? magnitude : -magnitude;
    SetEnabled(true);
    ResetToBeginning();
    _step();
}

void AntiTweener::Replay(bool, float factor) {
    Replay(true);
    SetUpFactor(1.f - factor);
}

void AntiTweener::Stop(bool resetToBegining) {
    SetEnabled(false);
    if (resetToBegining) ResetToBeginning();
}

void AntiTweener::Kill() {
    OnBeKilledHandle();
    engine::GameObject::Destroy(this);
}

// Puts the factor at the end the direction starts from, 1 when reversed, and applies it at once so
// the target shows its start value during the delay.
void AntiTweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0.f ? 1.f : 0.f;
    Sample(mFactor, false);
}

void AntiTweener::SetupToBeginning() {
    mFactor = 0.f;
    // An active tween is not sampled here; its next step applies the new factor.
    if (!isActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetupToEnd() {
    mFactor = 1.f;
    if (!isActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetUpFactor(float factor) {
    mFactor = Clamp01(factor);
    Sample(mFactor, false);
}

void AntiTweener::TogglePlay() {
    if (enabled()) {
        SetEnabled(false);
    } else {
        Play();
    }
}

void AntiTweener::Toggle() {
    if (mFactor > 0.f) {
        // Away from the start the direction flips; at factor 0 there is nothing to play backwards,
        // so it goes forward.
        mAmountPerDelta = -amountPerDelta();
    } else {
        mAmountPerDelta = std::fabs(amountPerDelta());
    }
    SetEnabled(true);
}

void AntiTweener::Sample(float factor, bool isFinished) {
    OnUpdate(EasedFactor(factor), isFinished);
}

// Previews the eased value of the next step without moving mFactor or flipping the direction;
// delay and pause are not considered.
float AntiTweener::GetNextFactor() {
    float f = mFactor + (duration == 0.f ? 1.f : _frameTime() * amountPerDelta());
    if (style == Style::Loop && f > 1.f) f -= std::floor(f);
    if (style == Style::PingPong) {
        if (f > 1.f)
            f = 1.f - (f - std::floor(f));
        else if (f < 0.f)
            f = -f - std::floor(-f);
    }
    return EasedFactor(f);
}

void AntiTweener::ResetValue() {
    mStarted = false;
    mFactor = 0.f;
    // Begin assigns the new duration only after this, so the magnitude is still the old one; what
    // matters is the positive sign, which amountPerDelta keeps when it recomputes.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    animationCurve = [](float t) { return t; };
    mAutoKill = false;
    mPause = false;
    easeMethod = AntiEaseMethod::linear;
    ignoreTimeScale = true;
    useFixedTime = false;
    delay = 0.f;
    mTime = 0.f;
    pendingStep_ = false;
    // Listeners from an earlier use are dropped, so they must be added after Begin.
    finishEvent.clear();
    OnResetHandle();
}

}  // namespace OrvelGame::AntiAddiction
