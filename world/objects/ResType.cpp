// Name table of the resource kinds.
#include "world/objects/ResType.h"

namespace TamselPuzzle {

namespace {

// Each name sits at the index equal to its kind's value, so the order must follow the enumeration:
// ResType::Gate is 14 and "Gate" is entry 14.
constexpr std::array<std::string_view, ResTypeCount> kNames = {
    "Train",  "Track",  "Trigger",    "ActiveBlock", "ProduceA", "ProduceB", "Scale",
    "Squash", "Pull",   "Polish",     "Cut",         "Paint",    "Subtract", "Assembly",
    "Gate",   "Portal", "ClockTower", "Warehouse",   "None",
};

constexpr std::array<ResType, ResTypeCount> MakeAll() {
    std::array<ResType, ResTypeCount> all{};
    for (int i = 0; i < ResTypeCount; ++i) all[i] = static_cast<ResType>(i);
    return all;
}

constexpr std::array<ResType, ResTypeCount> kAll = MakeAll();

}  // namespace

std::string_view ResTypeName(ResType type) {
    const int i = static_cast<int>(type);
    // A value outside 0..18 gets an empty name instead of a read past the table.
    if (i < 0 || i >= ResTypeCount) return {};
    return kNames[i];
}

std::optional<ResType> ParseResType(std::string_view name) {
    for (int i = 0; i < ResTypeCount; ++i) {
        // "None" matches too and gives ResType::None, which is not the same as the nullopt of an
        // unknown name.
        if (kNames[i] == name) return static_cast<ResType>(i);
    }
    return std::nullopt;
}

const std::array<ResType, ResTypeCount>& AllResTypes() {
    return kAll;
}

}  // namespace TamselPuzzle
