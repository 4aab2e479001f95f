// Handbook pages by level, and reading them.
#include "levels/LevelHandBookInfo.h"

#include "levels/SettingsReader.h"

namespace TamselPuzzle {

bool LevelHandBookInfo::TryGetLevelData(std::string_view levelName, HandBookData& data) const {
    if (!levels) return false;
    for (const auto& entry : *levels) {
        // Holes are skipped, and with duplicate names the first entry wins.
        if (!entry || entry->levelName != levelName) continue;
        data = entry->data ? *entry->data : HandBookData{};
        return true;
    }
    // Without a match, data keeps what the caller passed in.
    return false;
}

bool LevelHandBookInfo::ContainsLevel(std::string_view levelName) const {
    HandBookData unused;
    return TryGetLevelData(levelName, unused);
}

LevelHandBookInfo LevelHandBookInfo::Read(engine::Json::Reader& r) {
    LevelHandBookInfo info;
    for (auto& e : r.Objects("levels")) {
        LevelHandBookInfoEntry entry;
        entry.levelName = e.String("levelName", "");
        // Without this key the entry keeps its member default, an empty page list, so both cases
        // read alike.
        if (e.Has("data")) {
            auto d = e.Object("data");
            entry.data = HandBookData{SettingsReader::StringList(d, "pageNames")};
        }
        // The list exists from its member initializer, so an asset without entries gives an empty
        // list, not none.
        info.levels->push_back(std::move(entry));
    }
    return info;
}

}  // namespace TamselPuzzle
