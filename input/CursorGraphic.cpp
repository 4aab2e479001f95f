// Drawing the software cursor.
#include "input/CursorGraphic.h"

#include "input/CursorShape.h"

namespace TamselPuzzle {

void CursorGraphic::Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const {
    // The shape's square fills the rectangle; its y runs down from the top edge.
    const float s = rect.width / static_cast<float>(CursorShape::Size);
    auto at = [&](glm::vec2 p) { return ctx.ToScreen({rect.x + p.x * s, rect.y + rect.height - p.y * s}); };
    const ImU32 rim = ctx.Color({0.08f, 0.08f, 0.08f, 1.f}, alpha);
    for (const CursorShape::Triangle& t : CursorShape::Triangles(type)) {
        ctx.list->AddTriangleFilled(at(t.a), at(t.b), at(t.c), ctx.Color(t.color, alpha));
        ctx.list->AddTriangle(at(t.a), at(t.b), at(t.c), rim, 1.f);
    }
}

}  // namespace TamselPuzzle
