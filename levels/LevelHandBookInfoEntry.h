// The handbook pages of one level by level name; a missing `data` reads as empty pages.
#pragma once

#include <optional>
#include <string>

#include "levels/HandBookData.h"

namespace TamselPuzzle {

struct LevelHandBookInfoEntry {
    std::string levelName;
    std::optional<HandBookData> data = HandBookData{};
};

}  // namespace TamselPuzzle
