// The portal's view.
#include "world/views/PortalObject.h"

#include "engine/anim/Animator.h"
#include "engine/fsm/FsmCommands.h"

namespace TamselPuzzle {

// The public calls that show the mark or send events run this first, so a mark shown before Start
// stays: the later Start finds the flag set and does not hide it again.
void PortalObject::_ensureStarted() {
    if (_started) return;
    _started = true;
    if (!_fsmOwner) _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
    if (exclamationMark) exclamationMark->SetActive(false);
}

void PortalObject::Start() {
    _ensureStarted();
}

void PortalObject::SetExclamationMarkVisible(bool state) {
    _ensureStarted();
    if (exclamationMark) exclamationMark->SetActive(state);
}

// The mark's own active flag is the only record of this state. A portal without a mark is never
// invalid.
bool PortalObject::IsInvalid() const {
    return exclamationMark && exclamationMark->activeSelf();
}

// Only sends the event; the animation starts when the graph calls FSM_CloseFront. Without a runner
// nothing happens.
void PortalObject::OnTrainIn() {
    _ensureStarted();
    if (_fsmOwner) _fsmOwner->SendEvent(EventCloseFront);
}

void PortalObject::OnTrainOut() {
    _ensureStarted();
    if (_fsmOwner) _fsmOwner->SendEvent(EventComeIn);
}

void PortalObject::FSM_CloseFront() {
    if (auto* a = gameObject()->GetComponentInChildren<engine::Animator>()) a->SetTrigger("closeFront");
}

void PortalObject::FSM_ComeIn() {
    if (auto* a = gameObject()->GetComponentInChildren<engine::Animator>()) a->SetTrigger("comeIn");
}

void PortalObject::RegisterCommands() {
    // Captured by value below, because the registered commands outlive this function.
    auto portalOf = [](engine::FsmContext& ctx) -> PortalObject* {
        return ctx.runner() ? ctx.runner()->gameObject()->GetComponent<PortalObject>() : nullptr;
    };
    engine::FsmCommands::Register("PortalObject.FSM_CloseFront", [portalOf](engine::FsmContext& ctx) {
        if (PortalObject* p = portalOf(ctx)) p->FSM_CloseFront();
    });
    engine::FsmCommands::Register("PortalObject.FSM_ComeIn", [portalOf](engine::FsmContext& ctx) {
        if (PortalObject* p = portalOf(ctx)) p->FSM_ComeIn();
    });
}

}  // namespace TamselPuzzle
