// Read-only game assets by name, relative to Paths::AssetsDir().
//
//   auto text = engine::Assets::LoadText("settings/BuildSettings.json");   // std::nullopt when missing
//   auto json = engine::Assets::LoadJson("graphs/run.json");               // error names the asset
//
// Names are relative, '/'-separated paths: absolute names, empty components, "." and ".." and
// backslashes are refused with a warning, so no name can reach outside the assets folder.
// Tests replace or add assets in memory with SetOverride; an override wins over the file. Loading is
// safe from any thread as long as nobody changes the overrides meanwhile.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "engine/io/Files.h"

namespace engine {

class Assets {
  public:
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<Bytes> LoadBytes(std::string_view name);
    // The error reads "asset <name>: not found" or names the parse error.
    static Json::ParseResult LoadJson(std::string_view name);
    static bool Exists(std::string_view name);

    // Names of the assets directly in `folder` ("i18n") whose names end with `extension` (".json"),
    // files and overrides together, sorted: {"i18n/en.json", "i18n/zh.json"}.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

    static bool IsValidName(std::string_view name);

    static void SetOverride(std::string_view name, Bytes bytes);
    static void SetOverride(std::string_view name, std::string_view text);
    static void ClearOverrides();
    static void Reset() { ClearOverrides(); }
};

}  // namespace engine
