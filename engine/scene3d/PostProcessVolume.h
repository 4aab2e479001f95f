// The screen-effect settings in force for the cameras with a PostProcessLayer, while enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class PostProcessVolume : public Component {
  public:
    std::string profile;  // name of the effect profile asset
};

}  // namespace engine
