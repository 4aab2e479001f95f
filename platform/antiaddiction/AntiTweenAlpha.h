// A tween of its object's alpha: the canvas group's when there is one, else the UI image's.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiTweener.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace OrvelGame::AntiAddiction {

class AntiTweenAlpha : public AntiTweener {
  public:
    float from = 1.f;
    float to = 1.f;

    // Fades from the current alpha to `alpha`; a duration of 0 or less sets it at once (not playing).
    static AntiTweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

    // 1 when the object has nothing with an alpha.
    float value();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;

  private:
    void _cache();
    bool mCached = false;
    engine::Ref<engine::ui::CanvasGroup> mCanvasGroup;
    engine::Ref<engine::ui::Image> mImage;
    engine::Ref<engine::ui::Text> mText;
};

}  // namespace OrvelGame::AntiAddiction
