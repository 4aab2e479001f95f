// A rich text-mesh UI label: its string only, as far as the game's code reads and writes it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class RichTextLabel : public engine::Component {
  public:
    std::string text;
};

}  // namespace TamselPuzzle
