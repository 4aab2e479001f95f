// The back gesture: a swipe that starts in the left or right edge strip of the screen (the settings'
// screen margin wide) and moves inward while held runs the present scene's back action, once per swipe.
// Works on phones and in touch play; with the desktop controls it never arms.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class GestureManager : public engine::Component {
  public:
    bool _pointerOutsideScreenLeft = false;              // the held pointer was in the left strip last frame
    bool _pointerOutsideScreenRight = false;             // ... in the right strip
    static inline bool pointerSwipeOutOfScreen = false;  // the back swipe is armed
    // The scene runs the touch UI (stands in for a phone on a desktop).
    bool touchScreen = false;

    // The scene's gesture object.
    static GestureManager* Build(bool touchScreen);

    void Awake() override;
    void Start() override;
    void Update() override;
    // The scene's swipe binding; Update calls it when a swipe arms.
    void OnSwipe();
};

}  // namespace TamselPuzzle
