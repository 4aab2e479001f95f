// The base UI relay and the scene's one listener of the UI queue.
#include "levels/UiEventCatcher.h"

#include <utility>

#include "engine/core/Log.h"

namespace TamselPuzzle {

namespace UiRelayQueue {
namespace {
const void* gHolder = nullptr;
std::string gHolderName;
}  // namespace

void Take(const void* owner, const std::string& ownerName,
          std::function<void(const engine::UiEvent&)> deliver) {
    if (gHolder && gHolder != owner)
        engine::Log::Warning("[UiEventCatcher] " + ownerName + " takes the UI events from " + gHolderName);
    gHolder = owner;
    gHolderName = ownerName;
    engine::UiEvents::SetRelay(std::move(deliver));
}

void Release(const void* owner) {
    if (gHolder != owner) return;
    gHolder = nullptr;
    gHolderName.clear();
    engine::UiEvents::ClearRelay();
}

const void* Holder() {
    return gHolder;
}
}  // namespace UiRelayQueue

void UiEventCatcher::OnUIButtonMessage(const UIButtonMessage& message) {
    if (!listening_ || !dispatchButtonClicks) return;
    if (message.behaviour != UIButtonBehaviour::Click) return;
    DispatchEvent(message.name);
}

void UiEventCatcher::OnGameEventMessage(const UIGameEventMessage& message) {
    if (!listening_ || !dispatchGameEvents) return;
    DispatchEvent(message.name);
}

void UiEventCatcher::DispatchEvent(const std::string& eventValue) {
    engine::UiEvents::Send(eventValue);
}

void UiEventCatcher::OnEnable() {
    if (!dispatchButtonClicks && !dispatchGameEvents) return;
    listening_ = true;
    UiRelayQueue::Take(this, TypeName(), [this](const engine::UiEvent& e) { _deliver(e); });
    if (debugMode) engine::Log::Info("[UiEventCatcher] " + TypeName() + " starts listening");
}

void UiEventCatcher::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    UiRelayQueue::Release(this);
    if (debugMode) engine::Log::Info("[UiEventCatcher] " + TypeName() + " stops listening");
}

void UiEventCatcher::DispatchEventAtEndOfFrame(const std::string& eventValue) {
    if (debugMode) engine::Log::Info("[UiEventCatcher] event : " + eventValue);
}

}  // namespace TamselPuzzle
