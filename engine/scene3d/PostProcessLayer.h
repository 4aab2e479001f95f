// Marks a camera as drawing screen effects (bloom, colour grading); the effects are drawn only while
// the layer is enabled. Phones that cannot afford them switch it off.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class PostProcessLayer : public Component {};

}  // namespace engine
