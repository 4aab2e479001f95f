// UI event names (button clicks, game events) sent during a frame and handed to the scene's relay
// at the end of the frame, in the order they were sent.
//
//   engine::UiEvents::SetRelay([](const std::string& name) { EditorUIManager::Inst->CheckButtonEvent(name);
//   }); engine::UiEvents::Send("Edit Play Run");
//   ...
//   engine::UiEvents::Flush();   // the frame loop, at the end of the frame
//
// An event may carry a text argument; a relay set with the UiEvent form receives it. Events sent
// while a flush delivers are delivered by the next flush. With no relay, flushed events are dropped
// with a warning. An exception from the relay is logged as an error and delivery goes on.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UiEvent {
    std::string name;
    std::string argument;  // empty when the event has none
    bool operator==(const UiEvent&) const = default;
};

class UiEvents {
  public:
    static void SetRelay(std::function<void(const std::string& name)> relay);
    static void SetRelay(std::function<void(const UiEvent& event)> relay);
    static void ClearRelay();

    static void Send(std::string_view name, std::string_view argument = "");
    // Delivers what was sent before the call; returns how many events were delivered.
    static int Flush();
    static const std::vector<UiEvent>& Pending();

    // Drops the pending events (the relay stays).
    static void Clear();
    // Drops the pending events and the relay.
    static void Reset();
};

}  // namespace engine
