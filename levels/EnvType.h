// The weather of a map. The map records define it with its stored value names; until they are part of
// this tree, the plain enumeration stands here.
#pragma once

#if __has_include("levels/save/EnvType.h")
#include "levels/save/EnvType.h"
#else
namespace TamselPuzzle {
enum class EnvType { Normal = 0, Snow = 1, Sand = 2 };
}  // namespace TamselPuzzle
#endif
