// Drawing the speed clock.
#include "ui/ClockFace.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace TamselPuzzle {

// Paints back to front: the filled dial and its rim, the ticks, the hand, then the hub over the
// hand's root. Sizes derive from the shorter side of the rect, so the dial stays round in any
// rect.
void ClockFace::Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const {
    ImDrawList* dl = ctx.list;
    const glm::vec2 c{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const float r = std::min(rect.width, rect.height) * 0.46f;
    const ImVec2 centre = ctx.ToScreen(c);
    const float rs = r * ctx.pointsPerUnit;
    dl->AddCircleFilled(centre, rs, ctx.Color({0.96f, 0.93f, 0.85f, 1.f}, alpha), 32);
    dl->AddCircle(centre, rs, ctx.Color({0.3f, 0.22f, 0.15f, 1.f}, alpha), 32, rs * 0.1f);
    // The turn of the clock (and its parents) is undone for the ticks.
    float turn = 0.f;
    for (const engine::Transform* t = transform(); t; t = t->parent()) turn += t->localEulerAngles().z;
    // Angles count from the top and grow counterclockwise, hence the added 90 degrees and the
    // negative step in the tick loop.
    auto at = [&](float degreesFromTop, float radius) {
        const float a = glm::radians(90.f + degreesFromTop);
        return ctx.ToScreen(c + glm::vec2(std::cos(a), std::sin(a)) * radius);
    };
    const ImU32 ink = ctx.Color({0.3f, 0.22f, 0.15f, 1.f}, alpha);
    for (int i = 0; i < steps; ++i) {
        // With 30 degrees per step and a turn of 60, tick 2 is drawn at -120; the clock's own turn
        // brings it back to -60.
        const float a = -degreesPerStep * static_cast<float>(i) - turn;
        dl->AddLine(at(a, r * 0.68f), at(a, r * 0.88f), ink, rs * 0.09f);
    }
    dl->AddLine(centre, at(0.f, r * 0.75f), ctx.Color({0.8f, 0.2f, 0.15f, 1.f}, alpha), rs * 0.12f);
    dl->AddCircleFilled(centre, rs * 0.12f, ink, 12);
}

}  // namespace TamselPuzzle
