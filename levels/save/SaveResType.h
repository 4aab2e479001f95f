// Stored names of the resource kinds, for the records' resource tables.
#pragma once

#include <array>
#include <span>

#include "levels/save/SaveSchema.h"
#include "world/objects/ResType.h"

namespace TamselPuzzle {

// Lets resource kinds be stored by name, through a table built on first use from ResTypeName for
// the values 0 to ResTypeCount - 1, so the kinds must be numbered without gaps and their names
// must differ to read back unchanged.
template <>
struct SaveEnumTraits<ResType> {
    static constexpr bool kFlags = false;
    static std::span<const SaveEnumName<ResType>> Names() {
        static const std::array<SaveEnumName<ResType>, ResTypeCount> kNames = [] {
            std::array<SaveEnumName<ResType>, ResTypeCount> names{};
            for (int i = 0; i < ResTypeCount; ++i) {
                const auto t = static_cast<ResType>(i);
                names[i] = {ResTypeName(t), t};
            }
            return names;
        }();
        return kNames;
    }
};

}  // namespace TamselPuzzle
