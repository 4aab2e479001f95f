/*
 * Fades an object by writing the alpha of the first thing found: canvas group, then image, then
 * text. Begin captures the starting alpha, and OnUpdate blends from there.
 */
#include "platform/antiaddiction/AntiTweenAlpha.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OrvelGame::AntiAddiction {

AntiTweenAlpha* AntiTweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    auto* tween = AntiTweener::Begin<AntiTweenAlpha>(go, duration);
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = alpha;
    // Writes the end value now, then disables the tween so that it does not play.
    if (duration <= 0.f) {
        tween->Sample(1.f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

// Looks up once, even if nothing is found; components added later go unnoticed.
void AntiTweenAlpha::_cache() {
    mCached = true;
    mCanvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    mImage = gameObject()->GetComponent<engine::ui::Image>();
    // Our engine's stand-in for a sprite renderer's colour: a label's.
    if (!mImage) mText = gameObject()->GetComponent<engine::ui::Text>();
}

float AntiTweenAlpha::value() {
    if (!mCached) _cache();
    if (mCanvasGroup) return mCanvasGroup->alpha;
    if (mImage) return mImage->color.w;
    if (mText) return mText->color.w;
    return 1.f;
}

void AntiTweenAlpha::SetValue(float alpha) {
    if (!mCached) _cache();
    if (mCanvasGroup) {
        mCanvasGroup->alpha = alpha;
    } else if (mImage) {
        mImage->color.w = alpha;
    } else if (mText) {
        mText->color.w = alpha;
    }
}

// Clamping keeps alpha between the two ends when an easing overshoots. From 1 to 0, a factor of
// 0.25 gives 0.75.
void AntiTweenAlpha::OnUpdate(float factor, bool) {
    SetValue(from + std::clamp(factor, 0.f, 1.f) * (to - from));
}

}  // namespace OrvelGame::AntiAddiction
