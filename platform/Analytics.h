// Analytics events and their switches. Events are kept in memory (tests read them) while analytics is
// on; a build that turns analytics off turns off the device statistics and the performance reports too.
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
        if (!enabled) return;
        Sent.push_back({std::move(name), std::move(parameters)});
    }

    // Everything off, as a build without analytics wants it.
    static void SwitchOff() {
        enabled = false;
        deviceStatsEnabled = false;
        initializeOnStartup = false;
        limitUserTracking = false;
        performanceReportingEnabled = false;
    }
    static void Reset() {
        enabled = deviceStatsEnabled = initializeOnStartup = performanceReportingEnabled = true;
        limitUserTracking = false;
        Sent.clear();
    }

    static inline bool enabled = true;
    static inline bool deviceStatsEnabled = true;
    static inline bool initializeOnStartup = true;
    static inline bool limitUserTracking = false;
    static inline bool performanceReportingEnabled = true;
    static inline std::vector<Event> Sent;
};

}  // namespace TamselPuzzle
