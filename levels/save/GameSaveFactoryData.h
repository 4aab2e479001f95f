// One building of a map record.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "levels/save/IntVector2.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

// Describes one building as plain values and pairs each member with its stored name in a schema
// for the record codec. Two buildings are equal only when every member matches, the solution flag
// included.
struct GameSaveFactoryData {
    IntVector2 Coords;
    std::optional<std::string> Type;  // the building's catalog
    std::optional<std::string> ID;    // model id in pool "Main"
    int Direction = 0;
    int NumberPara1 = 0;
    bool Open = false;
    bool IsInSolution = false;

    bool operator==(const GameSaveFactoryData&) const = default;
};

template <>
struct SaveSchema<GameSaveFactoryData> {
    static constexpr std::string_view kTypeName = "GameSaveFactoryData";
    static constexpr auto Fields() {
        using T = GameSaveFactoryData;
        // Each name is tied to its member by hand. Direction and NumberPara1 are both int, so
        // exchanging their pointers would compile and swap the values.
        return std::make_tuple(SaveMember("Coords", &T::Coords), SaveMember("Type", &T::Type),
                               SaveMember("ID", &T::ID), SaveMember("Direction", &T::Direction),
                               SaveMember("NumberPara1", &T::NumberPara1), SaveMember("Open", &T::Open),
                               SaveMember("IsInSolution", &T::IsInSolution));
    }
};

}  // namespace TamselPuzzle
