// Checking a settings asset by the type its file name gives.
#include "levels/SettingsAsset.h"

#include "levels/BuildSettings.h"
#include "levels/EnvironmentPreset.h"
#include "levels/GameGlobalAssetSettingData.h"
#include "levels/GameGlobalSettingData.h"
#include "levels/LevelHandBookInfo.h"
#include "levels/StoryData.h"
#include "online/ServiceConfig.h"
#include "online/ServiceFormatConfig.h"
#include "platform/antiaddiction/AntiSetting.h"

namespace TamselPuzzle {

namespace {
// Maps an asset's file name to its settings type, loads the asset as that type and returns the
// errors found. Check throws the loaded value away, so validating changes no settings; an asset
// without errors gives an empty list.
template <typename T>
std::vector<std::string> Check(std::string_view name) {
    return SettingsAsset::Load<T>(name).errors;
}
}  // namespace

std::vector<std::string> SettingsAsset::Validate(std::string_view name) {
    std::string_view stem = name;
    // The folder is cut before the dot is looked for, so a dot in a folder name does no harm:
    // "settings/StoryData.json" becomes "StoryData.json", then "StoryData". The name itself stays
    // whole for the load.
    if (auto slash = stem.rfind('/'); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
    if (auto dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
    if (stem == "BuildSettings") return Check<BuildSettings>(name);
    if (stem == "GameGlobalSettingData") return Check<GameGlobalSettingData>(name);
    if (stem == "GameGlobalAssetSettingData") return Check<GameGlobalAssetSettingData>(name);
    // Matched by prefix, since one type serves a whole family of files.
    if (stem.starts_with("EnvironmentPreset_")) return Check<EnvironmentPreset>(name);
    if (stem == "StoryData") return Check<StoryData>(name);
    if (stem == "LevelHandBookInfo") return Check<LevelHandBookInfo>(name);
    if (stem == "ServiceConfig") return Check<ServiceConfig>(name);
    if (stem == "ServiceFormatConfig") return Check<ServiceFormatConfig>(name);
    if (stem == "AntiSetting") return Check<OrvelGame::AntiAddiction::AntiSetting>(name);
    return {engine::Str("asset ", name, ": no settings type of that name")};
}

}  // namespace TamselPuzzle
