// One train of a map record: its cars' start cells, model ids and directions, head first.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "levels/save/IntVector2.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

struct GameSaveTrainData {
    std::vector<IntVector2> PartsCoords;
    std::vector<std::string> PartsID;
    std::vector<bool> PartsDirection;  // true: forward, from start port to end port
    bool IsInSolution = false;

    bool operator==(const GameSaveTrainData&) const = default;
};

template <>
struct SaveSchema<GameSaveTrainData> {
    static constexpr std::string_view kTypeName = "GameSaveTrainData";
    static constexpr auto Fields() {
        using T = GameSaveTrainData;
        return std::make_tuple(SaveMember("PartsCoords", &T::PartsCoords), SaveMember("PartsID", &T::PartsID),
                               SaveMember("PartsDirection", &T::PartsDirection),
                               SaveMember("IsInSolution", &T::IsInSolution));
    }
};

}  // namespace TamselPuzzle
