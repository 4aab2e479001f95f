// The settings asset of one build: target platform, feature switches and the regional edition.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "levels/BuildTargetPlatform.h"

namespace TamselPuzzle {

struct BuildSettings {
    static constexpr std::string_view kAssetName = "settings/BuildSettings.json";

    BuildTargetPlatform targetPlatform = BuildTargetPlatform::Windows;
    bool enableAnalytics = false;
    bool isTapTap = false;
    std::string firstStoryLevelName = "s_10010";
    // The story's last level: its narrative ends the story and opens the credits.
    std::string lastLevelName;
    bool isCN = false;
    bool enableAntiAddiction = false;
    bool forceAntiAddictionStart = false;
    bool askForLoginOnStart = false;
    bool useWordFilter = false;
    bool enableTamselLoginSystem = true;
    bool enableFreePlay = true;
    bool enableEditorMode = true;
    bool enableDragEdit = true;
    bool disableLayerModule = false;
    bool disableCameraPostEffectOnMobile = false;
    bool disableSelectionInLevelMode = false;
    // The game's registration with the Android store, as the store issued it (store builds only).
    std::string tapTapClientId;
    std::string tapTapClientToken;
    std::string tapTapClientPublicKey;
    // The desktop store SDK's library file; empty: the default place among the assets.
    std::string desktopStoreLibraryPath;

    // The progress file's name.
    static std::string GetPlayerProgressFileName() { return "player_progress.SGP"; }

    static BuildSettings Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
