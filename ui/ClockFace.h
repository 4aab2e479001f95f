// The speed clock's face, drawn in code: a dial with a tick per speed step and a hand. The play bar turns
// the clock to the chosen step; the ticks are drawn against that turn so that only the hand moves.
#pragma once

#include "engine/ui/Graphic.h"

namespace TamselPuzzle {

class ClockFace : public engine::ui::Graphic {
  public:
    ClockFace() { raycastTarget = false; }
    int steps = 4;
    float degreesPerStep = 30.f;
    void Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const override;
};

}  // namespace TamselPuzzle
