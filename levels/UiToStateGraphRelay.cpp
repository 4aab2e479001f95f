// Relay of UI event names to the graph on the relay's own object.
#include "levels/UiToStateGraphRelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmRunner.h"

namespace TamselPuzzle {

void UiToStateGraphRelay::Awake() {
    _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
    if (!_fsmOwner) engine::Log::Warning("[UiToStateGraphRelay] no graph on " + gameObject()->name());
}

void UiToStateGraphRelay::_deliver(const engine::UiEvent& event) {
    if (_fsmOwner) _fsmOwner->SendEvent(event.name, event.argument);
    if (debugMode) engine::Log::Info("[UiToStateGraphRelay] event : " + event.name);
}

}  // namespace TamselPuzzle
