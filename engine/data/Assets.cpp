// Asset loading by checked relative name, with the in-memory overrides tests use.
#include "engine/data/Assets.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/Paths.h"

namespace engine {
namespace {
// Bounds the whole name; the per-part check below gets the same number, so it adds no tighter
// limit on a single part.
constexpr std::size_t kMaxAssetNameBytes = 1024;

// The transparent std::less<> lets find() and count() take a string_view without building a
// std::string first.
std::map<std::string, Bytes, std::less<>>& Overrides() {
    static std::map<std::string, Bytes, std::less<>> overrides;
    return overrides;
}

bool CheckName(std::string_view name) {
    if (Assets::IsValidName(name)) return true;
    Log::Warning(Str("[Assets] refused asset name '", name, "'"));
    return false;
}

std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

// Checks the name part by part between slashes. "maps/a.json" gives "maps" (start 0, end 4), then
// "a.json" from 5, where no further slash is found and the loop ends. A trailing slash leaves an
// empty last part, which is still passed to IsSafeName.
bool Assets::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxAssetNameBytes) return false;
    if (name.front() == '/') return false;
    std::size_t start = 0;
    while (true) {
        std::size_t end = name.find('/', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        if (!Paths::IsSafeName(part, kMaxAssetNameBytes)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// An override is looked up before the disk is touched, so it needs no file behind it. The caller
// gets a copy of its bytes.
std::optional<Bytes> Assets::LoadBytes(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    auto& overrides = Overrides();
    if (auto it = overrides.find(name); it != overrides.end()) return it->second;
    std::filesystem::path path = Paths::AssetsDir() / std::string(name);
    // With an error_code a missing path yields false here instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;  // a folder reads as no asset
    return Files::ReadAll(path);
}

std::optional<std::string> Assets::LoadText(std::string_view name) {
    auto bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

// A refused name and a missing file both end up as "not found"; the non-empty error is what makes
// the result test false.
Json::ParseResult Assets::LoadJson(std::string_view name) {
    auto text = LoadText(name);
    if (!text) {
        Json::ParseResult missing;
        missing.error = Str("asset ", name, ": not found");
        return missing;
    }
    return Json::Parse(*text, Str("asset ", name));
}

// Calls IsValidName directly, so probing a bad name does not log the refusal that CheckName would.
bool Assets::Exists(std::string_view name) {
    if (!IsValidName(name)) return false;
    if (Overrides().count(name)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(Paths::AssetsDir() / std::string(name), ec);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!CheckName(folder)) return names;
    std::string prefix = std::string(folder) + "/";
    for (const auto& file : Files::List(Paths::AssetsDir() / std::string(folder), extension)) {
        names.push_back(prefix + file.filename().string());
    }
    for (const auto& [name, bytes] : Overrides()) {
        std::string_view rest = std::string_view(name);
        if (!rest.starts_with(prefix)) continue;
        rest.remove_prefix(prefix.size());
        // Keeps direct children only: for folder "i18n", the override "i18n/en/menu.json" leaves
        // "en/menu.json" and is dropped because of its slash.
        if (rest.find('/') == std::string_view::npos && rest.ends_with(extension)) names.push_back(name);
    }
    // A name that is both a file and an override is in the list twice; unique() removes only
    // neighbours, so the sort must come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void Assets::SetOverride(std::string_view name, Bytes bytes) {
    if (!CheckName(name)) return;
    Overrides()[std::string(name)] = std::move(bytes);
}

void Assets::SetOverride(std::string_view name, std::string_view text) {
    SetOverride(name, Bytes(text.begin(), text.end()));
}

void Assets::ClearOverrides() {
    Overrides().clear();
}

}  // namespace engine
