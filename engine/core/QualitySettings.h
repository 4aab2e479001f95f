// The graphics quality level in force (0 is the lowest); the settings panel sets it, the renderer and
// the game's look choices read it.
#pragma once

namespace engine {

class QualitySettings {
  public:
    static inline int level = 0;
};

}  // namespace engine
