// What a block's attachment slot holds.
#pragma once

namespace TamselPuzzle {

enum class AttachObjectType { Track = 0, Village = 1, Creature = 2 };

}  // namespace TamselPuzzle
