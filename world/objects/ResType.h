// The kinds of placeable resources by which a level limits and counts what the player may place.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace TamselPuzzle {

enum class ResType {
    Train = 0,
    Track = 1,
    Trigger = 2,
    ActiveBlock = 3,
    ProduceA = 4,
    ProduceB = 5,
    Scale = 6,
    Squash = 7,
    Pull = 8,
    Polish = 9,
    Cut = 10,
    Paint = 11,
    Subtract = 12,
    Assembly = 13,
    Gate = 14,
    Portal = 15,
    ClockTower = 16,
    Warehouse = 17,
    None = 18,
};

// Every kind, `None` included, in enumeration order.
inline constexpr int ResTypeCount = 19;

// The stored name of a kind ("Train", "Track", ...); files keep kinds by these names.
std::string_view ResTypeName(ResType type);
// The kind of a stored name; none for a name that is not a kind (names are case-sensitive).
std::optional<ResType> ParseResType(std::string_view name);
// All kinds in enumeration order.
const std::array<ResType, ResTypeCount>& AllResTypes();

}  // namespace TamselPuzzle
