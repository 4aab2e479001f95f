// A tool button's icon, drawn in code: a hex tile in the tool's colour with a sign for its kind.
#pragma once

#include "engine/ui/Graphic.h"

namespace TamselPuzzle {

class ToolIcon : public engine::ui::Graphic {
  public:
    enum class Kind {
        Track,
        Curve,
        Slope,
        Train,
        Building,
        Crane,
        BlockUp,
        BlockDown,
        Block,
        Village,
        Creature,
        Erase,
        Mark,
        UnMark
    };
    ToolIcon() { raycastTarget = false; }
    Kind kind = Kind::Block;
    glm::vec4 tile{0.6f, 0.5f, 0.35f, 1.f};
    void Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const override;
};

}  // namespace TamselPuzzle
