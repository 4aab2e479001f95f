// Loading of the settings assets (JSON under assets/settings/): each asset type reads itself with
// `static T Read(engine::Json::Reader&)`. A missing field takes the default of a new asset; a field of
// the wrong type is an error naming the file and the field, and that field keeps its default.
//
//   auto loaded = SettingsAsset::Load<BuildSettings>(BuildSettings::kAssetName);
//   if (!loaded.Ok()) ...;                        // loaded.errors, one line each
//   auto build = SettingsAsset::LoadOrDefault<BuildSettings>(BuildSettings::kAssetName);  // logs errors
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"

namespace TamselPuzzle {

template <typename T>
struct SettingsLoadResult {
    T value{};
    std::vector<std::string> errors;
    bool parsed = false;  // the asset was found and is JSON: `value` holds what it says
    bool Ok() const { return errors.empty(); }
};

class SettingsAsset {
  public:
    template <typename T>
    static SettingsLoadResult<T> Load(std::string_view name) {
        SettingsLoadResult<T> out;
        auto parsed = engine::Assets::LoadJson(name);
        if (!parsed) {
            out.errors.push_back(parsed.error);
            return out;
        }
        out.parsed = true;
        engine::Json::Reader r(parsed.value, std::string(name));
        out.value = T::Read(r);
        out.errors = r.Errors();
        return out;
    }

    // Load, with every error written to the log; the value holds what could be read.
    template <typename T>
    static T LoadOrDefault(std::string_view name) {
        auto loaded = Load<T>(name);
        for (const auto& e : loaded.errors) engine::Log::Error(e);
        return std::move(loaded.value);
    }

    // Checks one asset of assets/settings by its type, which its file name gives
    // ("settings/EnvironmentPreset_Snow.json" is an EnvironmentPreset). An unknown name is an error.
    static std::vector<std::string> Validate(std::string_view name);
};

}  // namespace TamselPuzzle
