/*
 * Moves an object by blending `from` and `to` with the tween's eased factor. Both Begin overloads
 * take a reset tween from the base class and pass it to _begin, which captures the current
 * position as the start. value() and SetValue() pick the space by the same tests, so a captured
 * start can be written back unchanged.
 */
#include "platform/antiaddiction/AntiTweenPosition.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace OrvelGame::AntiAddiction {

AntiTweenPosition* AntiTweenPosition::_begin(AntiTweenPosition* tween, float duration, glm::vec3 pos) {
    if (!tween) return nullptr;
    tween->from = tween->value();
    tween->to = pos;
    // With no time to run, the end position is written at once and the tween disabled; Sample only
    // applies the value, so no finish listener runs here.
    if (duration <= 0.f) {
        tween->Sample(1.f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

AntiTweenPosition* AntiTweenPosition::Begin(engine::GameObject* go, float duration, glm::vec3 pos) {
    return _begin(AntiTweener::Begin<AntiTweenPosition>(go, duration), duration, pos);
}

AntiTweenPosition* AntiTweenPosition::Begin(engine::GameObject* go, float duration, glm::vec3 pos,
                                            bool worldSpace) {
    auto* tween = AntiTweener::Begin<AntiTweenPosition>(go, duration);
    // Must precede _begin, whose call to value() reads this flag to choose the space `from` is
    // captured in.
    if (tween) tween->worldSpace = worldSpace;
    return _begin(tween, duration, pos);
}

glm::vec3 AntiTweenPosition::value() const {
    if (worldSpace) return transform()->position();
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>())
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0.f};
    return transform()->localPosition();
}

void AntiTweenPosition::SetValue(glm::vec3 p) {
    if (worldSpace) {
        transform()->SetPosition(p);
    } else if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        rt->anchoredPosition = {p.x, p.y};
    } else {
        transform()->SetLocalPosition(p);
    }
}

void AntiTweenPosition::OnUpdate(float factor, bool) {
    // The factor is not clamped here, so an easing that overshoots 1 carries the object past `to`.
    SetValue(from * (1.f - factor) + to * factor);
}

}  // namespace OrvelGame::AntiAddiction
