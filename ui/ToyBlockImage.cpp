// Toy block pictures drawn in code.
#include "ui/ToyBlockImage.h"

#include "engine/core/GameObject.h"
#include "levels/Global.h"
#include "ui/ToyMakerManager.h"
#include "world/objects/ToyCode.h"
#include "world/objects/ToyCodeTable.h"

namespace TamselPuzzle {

float ToyBlockImage::GetToyHeight(std::string_view toyName) {
    return ToyCodeTable::PictureHeight(toyName).value_or(0.f);
}

// Goal pictures let the pointer through, so a press on one can reach the goal panel's button
// behind it; the other two types need pointer events for dragging and picking. The scale goes back
// to 1 so that no hover size is carried into the new type.
void ToyBlockImage::_apply(Type t) {
    type = t;
    scale = 1.f;
    raycastTarget = t != Type::Goal;
}

void ToyBlockImage::Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const {
    // A code that is not valid has height 0, so such an image draws nothing and its id never
    // reaches FromPoolId.
    if (!ctx.list || GetToyHeight(poolId) <= 0.f) return;
    const ToyCode code = ToyCode::FromPoolId(poolId, _colorGroup);
    glm::vec4 fill = color;
    if (Global::Inst)
        if (const glm::vec4* c = Global::Inst->settings.PaintUiColor(_colorGroup)) fill = *c * color;
    const ImU32 col = ctx.Color(fill, alpha);
    const ImU32 edge = ctx.Color({0.1f, 0.08f, 0.06f, 1.f}, alpha);
    const glm::vec2 c = rect.center();
    const float w = rect.width * 0.8f * scale;
    // The cap comes before the scale: a picture height of 150 in a rect 100 high gives 100 * 0.9 =
    // 90 at scale 1, and an enlarged picture may reach beyond its rect.
    const float h = std::min(rect.height, GetToyHeight(poolId)) * 0.9f * scale;
    const glm::vec2 lo{c.x - w * 0.5f, c.y - h * 0.5f}, hi{c.x + w * 0.5f, c.y + h * 0.5f};
    if (code.IsPyramid()) {
        const ImVec2 a = ctx.ToScreen({lo.x, lo.y}), b = ctx.ToScreen({hi.x, lo.y});
        const ImVec2 top = ctx.ToScreen({c.x, hi.y});
        if (code.Cut) {
            // A cut pyramid keeps its right half.
            ctx.list->AddTriangleFilled(ctx.ToScreen({c.x, lo.y}), b, top, col);
            ctx.list->AddTriangle(ctx.ToScreen({c.x, lo.y}), b, top, edge, 2.f);
        } else {
            ctx.list->AddTriangleFilled(a, b, top, col);
            ctx.list->AddTriangle(a, b, top, edge, 2.f);
        }
    } else {
        const glm::vec2 from = code.Cut ? glm::vec2{c.x, lo.y} : lo;
        // Canvas y grows upwards and screen y downwards, so the corner with hi.y goes first as the
        // upper left one.
        ctx.list->AddRectFilled(ctx.ToScreen({from.x, hi.y}), ctx.ToScreen({hi.x, from.y}), col, 4.f);
        ctx.list->AddRect(ctx.ToScreen({from.x, hi.y}), ctx.ToScreen({hi.x, from.y}), edge, 4.f, 0, 2.f);
    }
    // Holes: a dark circle (1) or square (2) in each slot; polish: a light streak.
    const int holes[2] = {code.Subtract1, code.Subtract2};
    for (int i = 0; i < 2; ++i) {
        if (holes[i] == 0) continue;
        // On a cut block both holes sit in the half that is left.
        const float left = code.Cut ? c.x : lo.x, width = code.Cut ? w * 0.5f : w;
        // With lo.x 0 and w 100 the slots sit at x 30 and 70. On a cut block the left edge moves
        // to 50 and the width halves, which gives 65 and 85.
        const glm::vec2 p{left + width * (i == 0 ? 0.3f : 0.7f), c.y - h * 0.1f};
        const float r = std::min(w, h) * 0.14f;
        if (holes[i] == 1)
            ctx.list->AddCircleFilled(ctx.ToScreen(p), r * ctx.pointsPerUnit, edge);
        else
            ctx.list->AddRectFilled(ctx.ToScreen(p + glm::vec2(-r, r)), ctx.ToScreen(p + glm::vec2(r, -r)),
                                    edge);
    }
    if (code.Polished)
        ctx.list->AddLine(ctx.ToScreen({lo.x + w * 0.15f, hi.y - h * 0.15f}),
                          ctx.ToScreen({lo.x + w * 0.4f, hi.y - h * 0.15f}),
                          ctx.Color({1.f, 1.f, 1.f, 0.9f}, alpha), 3.f);
}

void ToyBlockImage::OnPointerDown(const engine::PointerEventData& e) {
    if (type != Type::InStack || e.button != 0) return;
    scale = 1.f;
    // The toy maker puts each stack picture directly under its area, so the parent's name, such as
    // toy_area2, tells which block was pressed.
    engine::Transform* parent = transform()->parent();
    ToyMakerManager::OnPointerDownStackToy(parent ? parent->gameObject()->name() : "", poolId);
}

void ToyBlockImage::OnPointerEnter(const engine::PointerEventData&) {
    if (type == Type::ListButton) scale = 1.5f;
}

void ToyBlockImage::OnPointerExit(const engine::PointerEventData&) {
    if (type == Type::ListButton) scale = 1.f;
}

void ToyBlockImage::OnBeginDrag(const engine::PointerEventData& e) {
    // Drag events move catalog entries only; a block picked out of the stack is followed by
    // ToyMakerManager::Update instead.
    if (type == Type::ListButton) ToyMakerManager::_onStartDragging(this, true, e.position);
}

void ToyBlockImage::OnDrag(const engine::PointerEventData& e) {
    if (type == Type::ListButton) ToyMakerManager::_onDragging(e.position);
}

void ToyBlockImage::OnEndDrag(const engine::PointerEventData& e) {
    if (type == Type::ListButton) ToyMakerManager::_onEndDragging(e.position);
}

}  // namespace TamselPuzzle
