// Turns UI button clicks and UI game events into calls made at the end of the frame, outside the UI
// layer's own click handling. The UI layer's queue (engine::UiEvents) holds the names until the end of the
// frame and hands each of them to every listening relay; subclasses say what a delivered name does.
//
//   auto* relay = uiRoot->AddComponent<UiEventCenter>();   // listens while enabled
//   relay->OnUIButtonMessage({"Edit Play Run", UIButtonBehaviour::Click});
//   // ... at the end of the frame: EditorUIManager::CheckButtonEvent("Edit Play Run")
//
// A relay listens while it is enabled and one of dispatchButtonClicks / dispatchGameEvents is set; the
// relays receive each name in the order they started listening.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvents.h"

namespace TamselPuzzle {

// What a button reported: only clicks are dispatched.
enum class UIButtonBehaviour { Click, Down, Up, Enter, Exit };

struct UIButtonMessage {
    std::string name;
    UIButtonBehaviour behaviour = UIButtonBehaviour::Click;
};

struct UIGameEventMessage {
    std::string name;
};

class UiEventCatcher : public engine::Component {
  public:
    bool debugMode = false;
    bool dispatchButtonClicks = true;
    bool dispatchGameEvents = true;

    void OnUIButtonMessage(const UIButtonMessage& message);
    void OnGameEventMessage(const UIGameEventMessage& message);
    // Queues a value for the end of the frame as a click would.
    void DispatchEvent(const std::string& eventValue);

    void OnEnable() override;
    void OnDisable() override;

    bool IsListening() const { return listening_; }

  protected:
    // Runs at the end of the frame in which the value was dispatched.
    virtual void DispatchEventAtEndOfFrame(const std::string& eventValue);
    // What the UI queue hands over at the end of the frame: the name, with the argument some events carry.
    virtual void _deliver(const engine::UiEvent& event) { DispatchEventAtEndOfFrame(event.name); }

  private:
    bool listening_ = false;
};

// The listeners of the UI queue, shared by the relay kinds: Take adds owner (or replaces its delivery),
// Release removes it.
namespace UiRelayQueue {
void Take(const void* owner, std::function<void(const engine::UiEvent&)> deliver);
void Release(const void* owner);
std::size_t ListenerCount();
}  // namespace UiRelayQueue

}  // namespace TamselPuzzle
