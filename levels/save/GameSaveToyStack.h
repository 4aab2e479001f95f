// One stored goal: a stack of toy blocks from the bottom up and its target count.
#pragma once

#include <tuple>
#include <vector>

#include "levels/save/GameSaveToyCode.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

struct GameSaveToyStack {
    std::vector<GameSaveToyCode> StackList;
    int Number = 0;

    bool operator==(const GameSaveToyStack&) const = default;
};

template <>
struct SaveSchema<GameSaveToyStack> {
    static constexpr std::string_view kTypeName = "GameSaveToyStack";
    static constexpr auto Fields() {
        return std::make_tuple(SaveMember("StackList", &GameSaveToyStack::StackList),
                               SaveMember("Number", &GameSaveToyStack::Number));
    }
};

}  // namespace TamselPuzzle
