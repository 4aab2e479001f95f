// Shared materials of the scene, by material name. Stand-in with names of our own; the asset file comes
// later.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

struct GameGlobalAssetSettingData {
    std::vector<std::string> matBlockEarth{"matBlockEarth0", "matBlockEarth1", "matBlockEarth2"};
    std::vector<std::string> matBlockWater{"matBlockWater0", "matBlockWater1"};
    std::string matTrack = "matTrack";
    std::string matTrackPreview = "matTrackPreview";
    std::string matTrackPreviewNotValid = "matTrackPreviewNotValid";
    std::string matLocked = "matLocked";
    std::string matTrigger = "matTrigger";
    std::string matSelected = "matSelected";
};

}  // namespace TamselPuzzle
