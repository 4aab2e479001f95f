// The handbook pages of one level.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

struct HandBookData {
    std::vector<std::string> pageNames;
};

}  // namespace TamselPuzzle
