// The touch point marker and its holding ring.
#include "input/TouchPointCursor.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

namespace {
// Twelve dots stand 30 degrees apart, and their centres lie kRadius units from the middle of the
// marker.
constexpr int kDots = 12;
constexpr float kRadius = 46.f;
}  // namespace

TouchPointCursor* TouchPointCursor::Build(engine::GameObject* canvas) {
    engine::ui::RectTransform* rt = PanelLayout::Element(canvas, "Touch Point Cursor", {0.f, 0.f}, {0.f, 0.f},
                                                         {2.f * kRadius, 2.f * kRadius});
    // A centred pivot makes anchoredPosition place the middle of the ring, not a corner, on the
    // finger.
    rt->pivot = {0.5f, 0.5f};
    engine::GameObject* marker = rt->gameObject();
    engine::GameObject* ring = PanelLayout::Cover(marker, "Ring")->gameObject();
    for (int i = 0; i < kDots; ++i) {
        // Dot 3, for example, gets 6.2831853 * 3 / 12 = 1.5708 radians and so lands at about (0,
        // 46), straight above the middle.
        const float a = 6.2831853f * static_cast<float>(i) / kDots;
        auto* dot = PanelLayout::Element(ring, "Dot " + std::to_string(i), {0.5f, 0.5f},
                                         {std::cos(a) * kRadius, std::sin(a) * kRadius}, {10.f, 10.f});
        dot->pivot = {0.5f, 0.5f};
        auto* image = dot->gameObject()->AddComponent<engine::ui::Image>();
        image->color = {1.f, 1.f, 1.f, 0.85f};
        image->raycastTarget = false;  // the marker never takes a touch
    }
    // The animator must be on the marker before Awake of the cursor looks it up; without one,
    // Begin and End have no bool to set.
    marker->AddComponent<engine::Animator>();
    auto* cursor = marker->AddComponent<TouchPointCursor>();
    cursor->ring = ring;
    return cursor;
}

void TouchPointCursor::Awake() {
    _inst = this;
    _rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    _anim = gameObject()->GetComponent<engine::Animator>();
    // The ring follows the animator's bool rather than Begin and End directly, so whoever sets
    // IsHolding on this animator moves the ring too.
    if (_anim)
        _listener = _anim->AddListener([this](const engine::AnimatorCall& call) {
            if (call.kind == engine::AnimatorCallKind::SetBool && call.name == IsHolding)
                _showHolding(call.value != 0.f);
        });
}

void TouchPointCursor::Start() {
    if (_anim) _anim->SetBool(IsHolding, false);
    // Called directly as well, so the ring is hidden at the start even when there is no animator
    // to report the change.
    _showHolding(false);
}

void TouchPointCursor::OnDestroy() {
    if (_anim && _listener) _anim->RemoveListener(_listener);
    if (ring) engine::Tween::KillTarget(ring->transform());
    // A marker that was already replaced must not clear the pointer to its successor.
    if (_inst == this) _inst = nullptr;
}

// The ring closes in on the finger when the press begins and goes when it ends.
void TouchPointCursor::_showHolding(bool on) {
    if (!ring) return;
    engine::Transform* t = ring->transform();
    // A quick second press can arrive while the last tween still runs; two tweens would fight over
    // the same scale.
    engine::Tween::KillTarget(t);
    ring->SetActive(on);
    if (!on) return;
    // The dots start 1.5 * 46 = 69 units out and close in to 46 within 0.15 seconds.
    t->SetLocalScale(glm::vec3(1.5f));
    engine::Tween::Scale(t, glm::vec3(1.f), 0.15f).SetEase(engine::Ease::OutCubic);
}

void TouchPointCursor::Begin(glm::vec2 pos) {
    if (!_inst) return;
    // The marker moves before the ring is switched on, so the ring does not flash up at the
    // previous touch point.
    SetTouchPoint(pos);
    if (_inst->_anim) _inst->_anim->SetBool(IsHolding, true);
}

void TouchPointCursor::End() {
    if (_inst && _inst->_anim) _inst->_anim->SetBool(IsHolding, false);
}

void TouchPointCursor::SetTouchPoint(glm::vec2 pos) {
    if (!_inst || !_inst->gameObject()->activeInHierarchy() || !_inst->_rect) return;
    _inst->_rect->anchoredPosition = pos;
}

bool TouchPointCursor::Holding() {
    return _inst && _inst->_anim && _inst->_anim->GetBool(IsHolding);
}

}  // namespace TamselPuzzle
