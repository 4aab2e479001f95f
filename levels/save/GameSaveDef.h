// Stored names of the kinds of objects that stand on a block.
#pragma once

#include <string_view>

namespace TamselPuzzle {

struct GameSaveDef {
    static constexpr std::string_view AttachObjectTrack = "Route";
    static constexpr std::string_view AttachObjectVillage = "Village";
    static constexpr std::string_view AttachObjectCreature = "Creature";
};

}  // namespace TamselPuzzle
