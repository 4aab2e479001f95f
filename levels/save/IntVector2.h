// Two 32-bit integers: the form in which every record stores a cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>

#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

struct IntVector2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const IntVector2&) const = default;
};

// Stored as the two fields and then the same two values again as properties.
template <>
struct SaveSchema<IntVector2> {
    static constexpr std::string_view kTypeName = "IntVector2";
    static constexpr auto Fields() {
        return std::make_tuple(SaveMember("m_X", &IntVector2::x), SaveMember("m_Y", &IntVector2::y));
    }
    static constexpr auto Properties() {
        return std::make_tuple(SaveMember("x", &IntVector2::x), SaveMember("y", &IntVector2::y));
    }
};

}  // namespace TamselPuzzle

template <>
struct std::hash<TamselPuzzle::IntVector2> {
    std::size_t operator()(const TamselPuzzle::IntVector2& v) const noexcept {
        // Wrapping arithmetic: cells from a file may hold any 32-bit values.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.x) +
                                        static_cast<std::uint32_t>(v.y) * 30011u);
    }
};
