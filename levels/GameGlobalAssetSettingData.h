// Shared materials, tool icons and the default thumbnail of the scene (held by Global::assets).
//
// Material fields hold the material's name; `materials` holds every named material's colour and
// texture, in asset order, from which Global builds the shared materials renderers draw with. In the asset
// each material is written as
// {"name": ..., "color": "#RRGGBB", "texture": ...}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "levels/MaterialData.h"
#include "levels/ToolIconEntry.h"

namespace TamselPuzzle {

struct GameGlobalAssetSettingData {
    static constexpr std::string_view kAssetName = "settings/GameGlobalAssetSettingData.json";

    std::vector<std::string> matBlockEarth{"matBlockEarth0", "matBlockEarth1", "matBlockEarth2"};
    std::vector<std::string> matBlockWater{"matBlockWater0", "matBlockWater1"};
    std::string matTrack = "matTrack";
    std::string matTrackPreview = "matTrackPreview";
    std::string matTrackPreviewNotValid = "matTrackPreviewNotValid";
    std::string matLocked = "matLocked";
    std::string matTrigger = "matTrigger";
    std::string matSelected = "matSelected";
    std::vector<ToolIconEntry> toolIcons;
    std::string defaultLevelThumbnail;

    std::vector<MaterialData> materials;

    // Makes sure every tool type has an entry, appending the missing ones (no icon) in enum order.
    void EnsureToolIconEntries();
    // The icon of the first entry of that type; none when it has no icon.
    std::optional<std::string> GetToolIcon(ToolType type);
    // A new asset: the entries made.
    static GameGlobalAssetSettingData CreateData();

    MaterialData* FindMaterial(std::string_view name);
    const MaterialData* FindMaterial(std::string_view name) const;

    static GameGlobalAssetSettingData Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
