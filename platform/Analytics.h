// Analytics events. Stand-in: events are kept in memory (tests read them); sending them, and the build's
// switch that turns analytics off, come with the platform services.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace TamselPuzzle {

class Analytics {
  public:
    struct Event {
        std::string name;
        nlohmann::json parameters;
    };

    static void CustomEvent(std::string name, nlohmann::json parameters) {
        Sent.push_back({std::move(name), std::move(parameters)});
    }

    static inline std::vector<Event> Sent;
};

}  // namespace TamselPuzzle
