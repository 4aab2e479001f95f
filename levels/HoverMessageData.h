// The text the hover message view shows for an object.
#pragma once

#include <string>

namespace TamselPuzzle {

struct HoverMessageData {
    std::string mainText;
};

}  // namespace TamselPuzzle
