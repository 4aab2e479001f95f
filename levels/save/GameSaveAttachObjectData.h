// One track piece, village or creature of a map record.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "levels/save/IntVector2.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

// Carries one placed object as plain values and lists its members again, by stored name, in a
// schema that the record codec reads. Equality works on the members themselves and does not go
// through the schema.
struct GameSaveAttachObjectData {
    IntVector2 Coords;
    // An absent string and an empty one are different values, and equality tells them apart.
    std::optional<std::string> ObjectType;  // GameSaveDef's kinds
    std::optional<std::string> ObjectID;
    int Direction = 0;
    bool IsInSolution = false;

    bool operator==(const GameSaveAttachObjectData&) const = default;
};

template <>
struct SaveSchema<GameSaveAttachObjectData> {
    static constexpr std::string_view kTypeName = "GameSaveAttachObjectData";
    static constexpr auto Fields() {
        using T = GameSaveAttachObjectData;
        return std::make_tuple(SaveMember("Coords", &T::Coords), SaveMember("ObjectType", &T::ObjectType),
                               SaveMember("ObjectID", &T::ObjectID), SaveMember("Direction", &T::Direction),
                               SaveMember("IsInSolution", &T::IsInSolution));
    }
};

}  // namespace TamselPuzzle
