// The graphics quality level in force (0 is the lowest); the settings panel sets it, the renderer and
// the game's look choices read it. Levels are known to the player by name.
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
  public:
    static inline int level = 0;
    // The level names, lowest first; a level's index is its number.
    static inline const std::vector<std::string> names = {"Very Low", "Low",       "Medium",
                                                          "High",     "Very High", "Ultra"};
};

}  // namespace engine
