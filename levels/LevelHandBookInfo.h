// Which handbook pages each story level opens with.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "levels/LevelHandBookInfoEntry.h"

namespace TamselPuzzle {

struct LevelHandBookInfo {
    static constexpr std::string_view kAssetName = "settings/LevelHandBookInfo.json";

    // Entries may be missing (none), as in an asset whose list has holes.
    std::optional<std::vector<std::optional<LevelHandBookInfoEntry>>> levels =
        std::vector<std::optional<LevelHandBookInfoEntry>>{};

    // The first entry of that level name: true with its pages (empty pages when it has none).
    bool TryGetLevelData(std::string_view levelName, HandBookData& data) const;
    bool ContainsLevel(std::string_view levelName) const;

    static LevelHandBookInfo Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
