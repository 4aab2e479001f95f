// The software cursor: the cursor triangles drawn over the UI where the pointer is, for the virtual
// cursor of button control (the system cursor cannot follow it).
#pragma once

#include "engine/ui/Graphic.h"
#include "input/CursorType.h"

namespace TamselPuzzle {

class CursorGraphic : public engine::ui::Graphic {
  public:
    CursorGraphic() { raycastTarget = false; }
    CursorType type = CursorType::Normal;
    void Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const override;
};

}  // namespace TamselPuzzle
