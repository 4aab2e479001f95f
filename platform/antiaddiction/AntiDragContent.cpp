/*
 * Moves a UI element with the pointer and tweens it back on screen at release. Pointer positions
 * and the clamp work in screen pixels, while anchoredPosition is in canvas units, so the canvas
 * scale factor converts between them. OnBeginDrag must run before OnDrag, which relies on the
 * offset stored there.
 */
#include "platform/antiaddiction/AntiDragContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiTweenPosition.h"

namespace OrvelGame::AntiAddiction {

namespace {
float ScaleOf(const engine::GameObject* go) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(go);
    return canvas ? canvas->scaleFactor() : 1.f;
}
}  // namespace

glm::vec2 AntiDragContent::ScreenCentre() const {
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    return rt ? rt->canvasRect().center() * ScaleOf(gameObject()) : glm::vec2(0.f);
}

// Applies the pixel difference as canvas units: at scale 2, a move of 100 pixels adds 50 to
// anchoredPosition.
void AntiDragContent::_moveCentreTo(glm::vec2 screen) {
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    rt->anchoredPosition += (screen - ScreenCentre()) / ScaleOf(gameObject());
}

void AntiDragContent::OnBeginDrag(const engine::PointerEventData& e) {
    // Remembering the distance to the pointer stops the content from jumping its centre under it.
    _offset = ScreenCentre() - e.position;
}

void AntiDragContent::OnDrag(const engine::PointerEventData& e) {
    _moveCentreTo(e.position + _offset);
}

void AntiDragContent::OnEndDrag(const engine::PointerEventData&) {
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    const float scale = ScaleOf(gameObject());
    const glm::vec2 half = rt->canvasRect().size() * scale * 0.5f;
    const glm::vec2 screen{static_cast<float>(engine::Screen::width),
                           static_cast<float>(engine::Screen::height)};
    glm::vec2 c = ScreenCentre();
    // Left and bottom first: content larger than the screen lines up with the edge it left by.
    for (int axis = 0; axis < 2; ++axis) {
        // With a half width of 100 on a 1920 pixel screen, a centre at x 60 becomes 100 and one at
        // 1900 becomes 1820.
        if (c[axis] - half[axis] < 0.f) {
            c[axis] = half[axis];
        } else if (c[axis] + half[axis] > screen[axis]) {
            c[axis] = screen[axis] - half[axis];
        }
    }
    const glm::vec2 target = rt->anchoredPosition + (c - ScreenCentre()) / scale;
    AntiTweenPosition::Begin(gameObject(), kSettleSeconds, {target.x, target.y, 0.f}, false);
}

}  // namespace OrvelGame::AntiAddiction
