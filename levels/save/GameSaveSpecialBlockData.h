// One turn block ("movable") or trigger ("trigger") of a map record.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "levels/save/IntVector2.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

// Keeps both kinds of special block in one flat layout, told apart by the Type string, with a
// schema that names the members for the record codec.
struct GameSaveSpecialBlockData {
    IntVector2 Coords;
    bool Forward = false;
    std::optional<std::string> Type;
    int Group = 0;
    // A default-constructed record starts with 120 here, while Group starts at 0.
    int Property = 120;
    bool IsInSolution = false;

    bool operator==(const GameSaveSpecialBlockData&) const = default;
};

template <>
struct SaveSchema<GameSaveSpecialBlockData> {
    static constexpr std::string_view kTypeName = "GameSaveSpecialBlockData";
    static constexpr auto Fields() {
        using T = GameSaveSpecialBlockData;
        // A new struct member must be listed here too; otherwise equality would see it but the
        // schema would not.
        return std::make_tuple(SaveMember("Coords", &T::Coords), SaveMember("Forward", &T::Forward),
                               SaveMember("Type", &T::Type), SaveMember("Group", &T::Group),
                               SaveMember("Property", &T::Property),
                               SaveMember("IsInSolution", &T::IsInSolution));
    }
};

}  // namespace TamselPuzzle
