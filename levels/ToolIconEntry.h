// The icon of one editor tool.
#pragma once

#include <string>

#include "world/objects/ToolType.h"

namespace TamselPuzzle {

struct ToolIconEntry {
    ToolType toolType = ToolType::None;
    std::string icon;  // texture asset name; empty: none
};

}  // namespace TamselPuzzle
