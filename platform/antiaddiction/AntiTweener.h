// The kit's tween: a factor runs from 0 to 1 over `duration` (after `delay`), eased, in one of three
// loop styles, and is applied to a target by the concrete tween (alpha, position).
//
//   auto* fade = AntiTweenAlpha::Begin(board, 0.5f, 1.f);   // unscaled time unless told otherwise
//   fade->SetOnFinished([] { ... });                         // a Once tween's only signal
//
// A run begins whenever the component is enabled: its first step does not advance, then the delay
// elapses, then the factor moves. Disabling ends the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/antiaddiction/AntiBaseObject.h"
#include "platform/antiaddiction/AntiEaseMethod.h"

namespace OrvelGame::AntiAddiction {

class AntiTweener : public AntiBaseObject {
  public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
    // The straight curve from (0, 0) to (1, 1) unless replaced; evaluated by `linear`.
    using Curve = std::function<float(float)>;

    AntiEaseMethod easeMethod = AntiEaseMethod::linear;
    Style style = Style::Once;
    Curve animationCurve = [](float t) { return t; };
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0.f;
    float duration = 1.f;
    int tweenGroup = 0;
    std::vector<std::function<void()>> finishEvent;
    bool isSequenced = false;
    bool isRecycleAble = true;

    static constexpr float kFixedStep = 0.02f;

    // The object's first T (of group 0), added when there is none; reset, given `duration`, enabled.
    template <typename T>
    static T* Begin(engine::GameObject* go, float duration) {
        if (!go) return nullptr;
        T* tween = nullptr;
        for (T* t : go->GetComponents<T>()) {
            if (!tween) tween = t;
            if (tween->tweenGroup != 0 && t->tweenGroup == 0) {
                tween = t;
                break;
            }
        }
        if (tween && tween->tweenGroup != 0) tween = nullptr;
        if (!tween) tween = go->AddComponent<T>();
        if (!tween) {
            engine::Log::Error("Unable to add " + std::string(typeid(T).name()));
            return nullptr;
        }
        tween->ResetValue();
        tween->duration = duration;
        tween->SetEnabled(true);
        return tween;
    }

    AntiTweener* SetAutoKill(bool v) {
        mAutoKill = v;
        return this;
    }
    AntiTweener* SetEasyType(AntiEaseMethod m) {
        easeMethod = m;
        return this;
    }
    AntiTweener* SetDelay(float d) {
        delay = d;
        return this;
    }
    AntiTweener* SetLoopType(Style s) {
        style = s;
        return this;
    }
    AntiTweener* SetRecycleAble(bool v) {
        isRecycleAble = v;
        return this;
    }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play() { Play(IsForward()); }
    void Replay() { Replay(IsForward()); }
    void Replay(bool forward);
    void Replay(bool forward, float factor);
    void Stop() { SetEnabled(false); }
    void Stop(bool resetToBegining);
    void Active() { SetEnabled(true); }
    void DeActive() { SetEnabled(true); }
    void Kill();
    void ResetToBeginning();
    void SetupToBeginning();
    void SetupToEnd();
    void SetUpFactor(float factor);
    void Pause() { mPause = true; }
    void UnPause() { mPause = false; }
    void TogglePause() { mPause = !mPause; }
    void TogglePlay();
    void Toggle();
    void Sample(float factor, bool isFinished);
    float GetNextFactor();
    void SetOnFinished(std::function<void()> action) { finishEvent.push_back(std::move(action)); }
    void RemoveAllOnFinished() { finishEvent.clear(); }

    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float f);
    int direction() { return amountPerDelta() < 0.f ? -1 : 1; }
    bool IsForward() { return amountPerDelta() >= 0.f; }
    bool IsPause() const { return mPause; }
    bool IsPlaying() const { return !mPause && enabled(); }
    bool IsRecycleable() const { return !isSequenced && isRecycleAble; }
    bool IsStartedRun() const { return mStarted; }

    // Back to a fresh forward Once linear run on unscaled time (Begin uses it).
    void ResetValue();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    // The eased factor of `f` (clamped), by the tween's easing or curve.
    float EasedFactor(float f) const;

  protected:
    virtual void OnResetHandle() {}
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnBeKilledHandle() {}

  public:
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

  protected:
    bool mStarted = false;
    float mStartTime = 0.f;
    float mDuration = 0.f;
    float mAmountPerDelta = 1000.f;
    float mFactor = 0.f;
    bool mAutoKill = false;
    bool mPause = false;
    float mTime = 0.f;
    bool pendingStep_ = false;

  private:
    void _step();
    float _frameTime() const;
};

}  // namespace OrvelGame::AntiAddiction
