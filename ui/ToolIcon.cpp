// Drawing the tool icons.
#include "ui/ToolIcon.h"

#include <cmath>

namespace TamselPuzzle {

// Paints a hex tile and then a sign picked by kind, through ImGui's draw list. Signs are written
// in units of the tile's radius around its centre, with y pointing up, so one set of numbers
// serves every icon size. Later shapes cover earlier ones, which makes the order of calls within a
// case part of the picture.
void ToolIcon::Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const {
    ImDrawList* dl = ctx.list;
    const glm::vec2 c{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    // The shorter side sets the radius, so the tile stays regular in a wide rect: 100 x 60 gives
    // 60 * 0.48 = 28.8.
    const float r = std::min(rect.width, rect.height) * 0.48f;
    auto P = [&](float x, float y) { return ctx.ToScreen(c + glm::vec2(x, y) * r); };
    // P converts points only; radii and line widths go to ImGui in screen units, so they must be
    // scaled from s.
    const float s = r * ctx.pointsPerUnit;
    // The darkened hex goes first; the smaller one, shifted up by 0.08, covers most of it and
    // leaves a shaded rim, widest at the bottom.
    dl->AddNgonFilled(P(0, 0), s, ctx.Color(tile * glm::vec4(0.75f, 0.75f, 0.75f, 1.f), alpha), 6);
    dl->AddNgonFilled(P(0, 0.08f), s * 0.9f, ctx.Color(tile, alpha), 6);
    const ImU32 ink = ctx.Color({0.15f, 0.1f, 0.08f, 1.f}, alpha);
    const ImU32 light = ctx.Color({0.98f, 0.96f, 0.9f, 1.f}, alpha);
    const float w = s * 0.12f;
    // Each Kind has a case; a new one without a case would show the bare tile.
    switch (kind) {
        case Kind::Track:
            dl->AddLine(P(-0.25f, -0.7f), P(-0.25f, 0.7f), ink, w);
            dl->AddLine(P(0.25f, -0.7f), P(0.25f, 0.7f), ink, w);
            // The cross-bars reach 0.4 to each side, past the rails at 0.25.
            for (float y : {-0.45f, 0.f, 0.45f}) dl->AddLine(P(-0.4f, y), P(0.4f, y), ink, w * 0.7f);
            break;
        case Kind::Curve:
            dl->PathArcTo(P(0.7f, -0.7f), s * 0.75f, 3.14159f * 0.5f, 3.14159f, 12);
            dl->PathStroke(ink, 0, w);
            dl->PathArcTo(P(0.7f, -0.7f), s * 1.15f, 3.14159f * 0.5f, 3.14159f, 12);
            dl->PathStroke(ink, 0, w);
            break;
        case Kind::Slope:
            dl->AddLine(P(-0.6f, -0.5f), P(0.6f, 0.5f), ink, w);
            dl->AddLine(P(-0.6f, -0.1f), P(0.6f, 0.9f), ink, w);
            break;
        case Kind::Train:
            dl->AddRectFilled(P(-0.55f, 0.35f), P(0.55f, -0.25f), ctx.Color({0.8f, 0.2f, 0.2f, 1.f}, alpha),
                              s * 0.08f);
            dl->AddRectFilled(P(0.15f, 0.6f), P(0.45f, 0.35f), ctx.Color({0.3f, 0.3f, 0.35f, 1.f}, alpha));
            // The wheels reach up to -0.35 + 0.16 = -0.19, over the body's lower edge at -0.25, so
            // they are drawn after it.
            for (float x : {-0.32f, 0.32f}) dl->AddCircleFilled(P(x, -0.35f), s * 0.16f, ink);
            break;
        case Kind::Building:
            dl->AddRectFilled(P(-0.45f, 0.1f), P(0.45f, -0.55f), light);
            dl->AddTriangleFilled(P(-0.6f, 0.1f), P(0.6f, 0.1f), P(0.f, 0.65f),
                                  ctx.Color({0.75f, 0.3f, 0.2f, 1.f}, alpha));
            // Drawn after the wall, whose bottom edge at -0.55 it shares.
            dl->AddRectFilled(P(-0.12f, -0.15f), P(0.12f, -0.55f), ink);
            break;
        case Kind::Crane:
            dl->AddLine(P(-0.3f, -0.6f), P(-0.3f, 0.6f), ink, w);
            dl->AddLine(P(-0.3f, 0.6f), P(0.55f, 0.6f), ink, w);
            dl->AddLine(P(0.45f, 0.6f), P(0.45f, 0.1f), ink, w * 0.6f);
            dl->AddRectFilled(P(0.3f, 0.1f), P(0.6f, -0.15f), light);
            break;
        case Kind::BlockUp:
        case Kind::BlockDown: {
            // d mirrors the arrow about y = 0: up has its tip at 0.6 and its shaft down to -0.55,
            // down has them at -0.6 and 0.55.
            const float d = kind == Kind::BlockUp ? 1.f : -1.f;
            dl->AddTriangleFilled(P(0.f, 0.6f * d), P(-0.45f, 0.f), P(0.45f, 0.f), light);
            dl->AddRectFilled(P(-0.18f, 0.f), P(0.18f, -0.55f * d), light);
            break;
        }
        case Kind::Block:
            dl->AddNgonFilled(P(0.f, 0.15f), s * 0.45f, light, 6);
            dl->AddNgon(P(0.f, 0.15f), s * 0.45f, ink, 6, w * 0.5f);
            break;
        case Kind::Village:
            // With centres 0.3 either side, the roofs end at -0.03 and 0.03, so the two houses
            // don't touch.
            for (float x : {-0.3f, 0.3f}) {
                dl->AddRectFilled(P(x - 0.2f, 0.f), P(x + 0.2f, -0.4f), light);
                dl->AddTriangleFilled(P(x - 0.27f, 0.f), P(x + 0.27f, 0.f), P(x, 0.35f),
                                      ctx.Color({0.2f, 0.45f, 0.75f, 1.f}, alpha));
            }
            break;
        case Kind::Creature:
            dl->AddCircleFilled(P(0.f, -0.1f), s * 0.35f, light);
            dl->AddCircleFilled(P(-0.12f, 0.f), s * 0.06f, ink);
            dl->AddCircleFilled(P(0.12f, 0.f), s * 0.06f, ink);
            break;
        case Kind::Erase:
        case Kind::UnMark:
            dl->AddLine(P(-0.45f, -0.45f), P(0.45f, 0.45f), ctx.Color({0.85f, 0.2f, 0.2f, 1.f}, alpha),
                        w * 1.4f);
            dl->AddLine(P(-0.45f, 0.45f), P(0.45f, -0.45f), ctx.Color({0.85f, 0.2f, 0.2f, 1.f}, alpha),
                        w * 1.4f);
            break;
        case Kind::Mark:
            dl->AddLine(P(-0.5f, 0.f), P(-0.1f, -0.4f), ctx.Color({0.2f, 0.7f, 0.3f, 1.f}, alpha), w * 1.4f);
            dl->AddLine(P(-0.1f, -0.4f), P(0.5f, 0.45f), ctx.Color({0.2f, 0.7f, 0.3f, 1.f}, alpha), w * 1.4f);
            break;
    }
}

}  // namespace TamselPuzzle
