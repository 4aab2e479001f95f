// The end-of-frame UI event queue.
#include "engine/ui/UiEvents.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Queue {
    std::vector<UiEvent> pending;
    std::function<void(const UiEvent&)> relay;
};

Queue& TheQueue() {
    // Built on first use, so sending from another file's static initialiser finds a constructed
    // queue.
    static Queue queue;
    return queue;
}
}  // namespace

void UiEvents::SetRelay(std::function<void(const std::string& name)> relay) {
    // Tested before wrapping: the lambda below would count as a set relay even around an empty
    // function, and Flush would then fail on every event instead of warning that there is none.
    if (!relay) {
        ClearRelay();
        return;
    }
    // The queue holds one relay type, so the name form is adapted to it and the argument is
    // dropped.
    TheQueue().relay = [relay = std::move(relay)](const UiEvent& e) { relay(e.name); };
}

void UiEvents::SetRelay(std::function<void(const UiEvent& event)> relay) {
    TheQueue().relay = std::move(relay);
}

void UiEvents::ClearRelay() {
    TheQueue().relay = nullptr;
}

void UiEvents::Send(std::string_view name, std::string_view argument) {
    TheQueue().pending.push_back({std::string(name), std::string(argument)});
}

int UiEvents::Flush() {
    Queue& q = TheQueue();
    // Taken out first, so events sent during delivery wait for the next flush.
    std::vector<UiEvent> batch = std::move(q.pending);
    // A moved-from vector has unspecified contents; clearing makes it surely empty.
    q.pending.clear();
    int delivered = 0;
    for (const UiEvent& e : batch) {
        auto relay = q.relay;  // a copy: the relay may replace itself
        if (!relay) {
            Log::Warning(Str("[UiEvents] no relay; dropped event '", e.name, "'"));
            continue;
        }
        try {
            relay(e);
            // Counted after the relay returns: three events of which the second throws give 2.
            ++delivered;
        } catch (const std::exception& ex) {
            Log::Error(Str("[UiEvents] relay failed on event '", e.name, "': ", ex.what()));
        } catch (...) {
            Log::Error(Str("[UiEvents] relay failed on event '", e.name, "': unknown exception"));
        }
    }
    return delivered;
}

const std::vector<UiEvent>& UiEvents::Pending() {
    // This is the live queue, so a later Send, Flush or Clear changes what the reference shows.
    return TheQueue().pending;
}

void UiEvents::Clear() {
    TheQueue().pending.clear();
}

void UiEvents::Reset() {
    TheQueue().pending.clear();
    TheQueue().relay = nullptr;
}

}  // namespace engine
