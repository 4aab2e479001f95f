// What a toy block was made from; stored as a 32-bit int in map records.
#pragma once

#include <cstdint>

namespace TamselPuzzle {

enum class ToySourceType : std::int32_t { Prism = 0, Pyramid = 1 };

}  // namespace TamselPuzzle
