// The view of gates, portals and the seven shops.
#include "world/views/Factory.h"

#include "engine/core/Log.h"
#include "engine/scene3d/MeshRenderer.h"
#include "world/views/ViewPalette.h"

namespace TamselPuzzle {
namespace {

// The part's own material copies take the change; the shared materials stay as they are.
void SetPartFloat(engine::GameObject* part, const char* property, float value) {
    for (auto* r : part->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->material()->SetFloat(property, value);
}

// Like SetPartFloat it needs a part that is not null; the callers check that.
void SetPartColor(engine::GameObject* part, const glm::vec4& color) {
    for (auto* r : part->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->material()->SetColor(Factory::PaintColor, color);
}

}  // namespace

// The lookup runs once, whatever it finds, so animationObject must be set before the first
// animation call or Start. One assigned later is not noticed.
engine::Animator* Factory::_getAnimator() {
    if (!_resolved) {
        _resolved = true;
        if (animationObject) {
            _animator = animationObject->GetComponent<engine::Animator>();
        } else {
            engine::Log::Warning("animationObject is null");
        }
    }
    return _animator;
}

void Factory::Start() {
    _getAnimator();
}

void Factory::GateOpen() {
    if (engine::Animator* a = _getAnimator()) a->SetBool("isOpen", true);
}

void Factory::GateClose() {
    if (engine::Animator* a = _getAnimator()) a->SetBool("isOpen", false);
}

// Resolving the animator first means no routine is started with nothing to play, and lets
// _workLater read _animator directly.
void Factory::PlayWorkAnimation(float delay) {
    if (!_getAnimator()) return;
    StartRoutine(_workLater(delay));
}

engine::Routine Factory::_workLater(float delay) {
    if (delay > 0.f) {
        co_await engine::Seconds(delay);
    } else {
        // Even with no delay the trigger fires after the caller's frame, never inside this call.
        co_await engine::NextFrame();
    }
    if (_animator) _animator->SetTrigger("act");
}

// Leaves the paint texture switch as it is; only SetPaintColor changes it. Without a colour for
// num the parts keep their present one.
void Factory::UpdateGroupColor(int num) {
    const auto color = ViewPalette::GroupColor(num);
    if (!color) return;
    for (engine::GameObject* part : paintObject) {
        if (part) SetPartColor(part, *color);
    }
}

// A num of 4 switches the texture on and leaves the colour alone; 2 switches it off and sets
// colour 2.
void Factory::SetPaintColor(int num) {
    if (num > 3) {
        for (engine::GameObject* part : paintObject) {
            if (part) SetPartFloat(part, UsePaintTexture, 1.f);
        }
        return;
    }
    const auto color = ViewPalette::PaintColor(num);
    for (engine::GameObject* part : paintObject) {
        if (!part) continue;
        // Switched off even when the palette has no colour for num; the part then shows the colour
        // it had before.
        SetPartFloat(part, UsePaintTexture, 0.f);
        if (color) SetPartColor(part, *color);
    }
}

}  // namespace TamselPuzzle
