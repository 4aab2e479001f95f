// One toy block of a stored goal; SourceType is a plain int here (0 prism, 1 pyramid).
#pragma once

#include <tuple>

#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

// Describes one block of a goal as plain numbers and flags, with a schema that names them for the
// record codec. GameSaveToyStack holds these in a vector, so its equality compares them position
// by position: source types 0, 1 differ from 1, 0.
struct GameSaveToyCode {
    int SourceType = 0;
    bool Cut = false;
    int HeightScaled = 0;
    bool Polished = false;
    int Subtract2 = 0;
    int Subtract1 = 0;
    bool FullScaled = false;
    int Color = 0;

    bool operator==(const GameSaveToyCode&) const = default;
};

template <>
struct SaveSchema<GameSaveToyCode> {
    static constexpr std::string_view kTypeName = "GameSaveToyCode";
    static constexpr auto Fields() {
        using T = GameSaveToyCode;
        // Subtract2 comes before Subtract1, as in the struct; keep each name with its own pointer.
        return std::make_tuple(SaveMember("SourceType", &T::SourceType), SaveMember("Cut", &T::Cut),
                               SaveMember("HeightScaled", &T::HeightScaled),
                               SaveMember("Polished", &T::Polished), SaveMember("Subtract2", &T::Subtract2),
                               SaveMember("Subtract1", &T::Subtract1),
                               SaveMember("FullScaled", &T::FullScaled), SaveMember("Color", &T::Color));
    }
};

}  // namespace TamselPuzzle
