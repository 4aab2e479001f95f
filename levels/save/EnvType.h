// The weather preset of a map, stored in map records by value name.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

enum class EnvType { Normal = 0, Snow = 1, Sand = 2 };

template <>
struct SaveEnumTraits<EnvType> {
    static constexpr bool kFlags = false;
    static std::span<const SaveEnumName<EnvType>> Names() {
        static constexpr std::array<SaveEnumName<EnvType>, 3> kNames = {{
            {"Normal", EnvType::Normal},
            {"Snow", EnvType::Snow},
            {"Sand", EnvType::Sand},
        }};
        return kNames;
    }
};

}  // namespace TamselPuzzle
