// A window of the kit: a screen drawn in the window layer, modal (with the dark layer under it) unless
// told otherwise; the back action closes it.
#pragma once

#include "platform/antiaddiction/AntiScreen.h"

namespace OrvelGame::AntiAddiction {

class AntiWindow : public AntiScreen {
  public:
    engine::Ref<engine::GameObject> child;
    bool modal = true;
    float modalAlpha = 0.3f;

    engine::GameObject* TweenTarget() override { return child ? child.Get() : Target(); }

    int Depth() const;
    void SetDepth(int depth);
    void SetTopDepth();
    void SetBottomDepth();
    // Only the current window answers a click on the dark layer.
    void ClickDarkModal();

  protected:
    virtual void OnClickModalHandle() {}
    void OnBackScreenHandle() override;
};

}  // namespace OrvelGame::AntiAddiction
