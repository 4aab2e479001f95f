// The base UI relay and the listeners of the UI queue.
#include "levels/UiEventCatcher.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace TamselPuzzle {

namespace UiRelayQueue {
namespace {
struct Listener {
    const void* owner;
    std::function<void(const engine::UiEvent&)> deliver;
};
std::vector<Listener> gListeners;

void DeliverToAll(const engine::UiEvent& event) {
    // A listener may start or stop listening while it handles the event.
    const std::vector<Listener> listeners = gListeners;
    for (const Listener& l : listeners) l.deliver(event);
}
}  // namespace

void Take(const void* owner, std::function<void(const engine::UiEvent&)> deliver) {
    for (Listener& l : gListeners) {
        if (l.owner != owner) continue;
        l.deliver = std::move(deliver);
        return;
    }
    gListeners.push_back({owner, std::move(deliver)});
    // The queue's relay is reset with each engine.
    engine::UiEvents::SetRelay(&DeliverToAll);
}

void Release(const void* owner) {
    std::erase_if(gListeners, [owner](const Listener& l) { return l.owner == owner; });
    if (gListeners.empty()) engine::UiEvents::ClearRelay();
}

std::size_t ListenerCount() {
    return gListeners.size();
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
    UiRelayQueue::Take(this, [this](const engine::UiEvent& e) { _deliver(e); });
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
