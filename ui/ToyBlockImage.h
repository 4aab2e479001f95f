// One block picture of the toy maker. Stand-in: the picture heights; the image itself comes later.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ToyBlockImage : public engine::Component {
  public:
    // The picture height of a block by text code; 0 for any text that is not a valid code.
    static float GetToyHeight(std::string_view toyName);
};

}  // namespace TamselPuzzle
