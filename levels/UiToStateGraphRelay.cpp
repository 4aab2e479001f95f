// Relay of UI event names to the graph on the relay's own object.
#include "levels/UiToStateGraphRelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/UiEvents.h"

namespace TamselPuzzle {

void UiToStateGraphRelay::Awake() {
    _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
    if (!_fsmOwner) engine::Log::Warning("[UiToStateGraphRelay] no graph on " + gameObject()->name());
}

void UiToStateGraphRelay::OnUIButtonMessage(const UIButtonMessage& message) {
    if (!listening_ || !dispatchButtonClicks) return;
    if (message.behaviour != UIButtonBehaviour::Click) return;
    DispatchEvent(message.name);
}

void UiToStateGraphRelay::OnGameEventMessage(const UIGameEventMessage& message) {
    if (!listening_ || !dispatchGameEvents) return;
    DispatchEvent(message.name);
}

void UiToStateGraphRelay::DispatchEvent(const std::string& eventValue) {
    engine::UiEvents::Send(eventValue);
}

void UiToStateGraphRelay::OnEnable() {
    if (!dispatchButtonClicks && !dispatchGameEvents) return;
    listening_ = true;
    UiRelayQueue::Take(this, "UiToStateGraphRelay", [this](const engine::UiEvent& e) { _deliver(e); });
    if (debugMode) engine::Log::Info("[UiToStateGraphRelay] starts listening");
}

void UiToStateGraphRelay::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    UiRelayQueue::Release(this);
    if (debugMode) engine::Log::Info("[UiToStateGraphRelay] stops listening");
}

void UiToStateGraphRelay::_deliver(const engine::UiEvent& event) {
    if (_fsmOwner) _fsmOwner->SendEvent(event.name, event.argument);
    if (debugMode) engine::Log::Info("[UiToStateGraphRelay] event : " + event.name);
}

}  // namespace TamselPuzzle
