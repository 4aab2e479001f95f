// A label that scrolls a text wider than its frame: it rests, scrolls until the text's end is `margin`
// inside the frame, rests, then jumps back (or, with `pingPong`, turns and scrolls back). Put it on the
// label's object; the parent's rectangle is the frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace TamselPuzzle {

class MarqueeText : public engine::Component {
  public:
    float scrollSpeed = 50.f;  // canvas units per second
    float margin = 32.f;
    float waitTime = 1.f;  // seconds of game time
    bool pingPong = false;

    void OnEnable() override;
    // Back to the start; the info boxes call it whenever they show a new title.
    void ResetScroll();

    float CurrentScroll() const { return _currentScroll; }
    float ScrollDistance() const { return _scrollDistance; }

  protected:
    // 0 scrolls along x (widths), 1 along y (heights).
    int _axis = 0;
    int _scrollDirection = -1;
    engine::Ref<engine::ui::RectTransform> _parentRect, _myRect;
    float _currentScroll = 0.f;
    float _scrollDistance = 0.f;

  private:
    engine::Routine _scroll();
    void _place();
    // The range the scroll keeps to: [-distance, 0] leftwards, [0, distance] upwards.
    bool _inRange() const;
    float _overflow() const;
    int _startDirection = 0;
};

}  // namespace TamselPuzzle
