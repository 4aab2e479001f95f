// The two textures of one book page: its front and its back side.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class BookPageSkin : public engine::Component {
  public:
    std::string front;  // "_ContentFront"
    std::string back;   // "_ContentBack"
};

}  // namespace TamselPuzzle
