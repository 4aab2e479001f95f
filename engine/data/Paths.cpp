// Data and assets folder rules.
#include "engine/data/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"

#ifndef TP_SOURCE_DIR
// Works out the data and assets folders on each call by trying overrides, environment variables
// and fallbacks in order, and checks outside names before they join a path. The data folder
// override and the result of the walk up from the executable live in file-level globals. Reset
// clears those, while environment variables are read again on every call.
#define TP_SOURCE_DIR "."
#endif
// The build names the program's folder and its variables' prefix.
#ifndef ENGINE_APP_FOLDER
#define ENGINE_APP_FOLDER "Game"
#endif
#ifndef ENGINE_ENV_PREFIX
#define ENGINE_ENV_PREFIX "GAME"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {
const char* kAppFolder = ENGINE_APP_FOLDER;
const char* kDataDirVariable = ENGINE_ENV_PREFIX "_DATA_DIR";
const char* kAssetsDirVariable = ENGINE_ENV_PREFIX "_ASSETS_DIR";

std::optional<fs::path> g_dataDirOverride;
std::optional<fs::path> g_exeAssetsDir;  // cached walk from the executable; empty path: none found
// Tells "searched, found nothing" from "not searched yet", so a fruitless walk is not repeated.
bool g_exeAssetsSearched = false;

// Unset and empty variables both count as absent.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

fs::path HomeDir() {
    // An empty HOME falls through to the user database, as an unset one does.
    if (auto home = Env("HOME")) return *home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    Log::Warning("[Paths] no home folder; keeping data under the current folder");
    std::error_code ec;
    return fs::current_path(ec);
}

std::optional<fs::path> FindAssetsFromExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    // For /opt/game/bin/run this tries /opt/game/bin/assets, /opt/game/assets, /opt/assets and
    // then /assets.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        fs::path candidate = dir / "assets";
        if (fs::is_directory(candidate, ec)) return candidate;
        // The parent of the root is the root itself, so without this break the loop would never
        // end.
        if (dir == dir.root_path()) break;
    }
    return std::nullopt;
}
}  // namespace

fs::path Paths::DataDir() {
    if (g_dataDirOverride) return *g_dataDirOverride;
    if (auto dir = Env(kDataDirVariable)) return *dir;
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / kAppFolder;
    return HomeDir() / ".local" / "share" / kAppFolder;
}

void Paths::SetDataDir(const fs::path& dir) {
    if (dir.empty()) {
        g_dataDirOverride.reset();
        return;
    }
    std::error_code ec;
    // Made absolute now, so a later change of the current folder does not move the data.
    fs::path absolute = fs::absolute(dir, ec);
    g_dataDirOverride = ec ? dir : absolute;
}

fs::path Paths::AssetsDir() {
    if (auto dir = Env(kAssetsDirVariable)) return *dir;
    if (!g_exeAssetsSearched) {
        g_exeAssetsDir = FindAssetsFromExecutable();
        g_exeAssetsSearched = true;
    }
    if (g_exeAssetsDir) return *g_exeAssetsDir;
    return fs::path(TP_SOURCE_DIR) / "assets";
}

bool Paths::IsSafeName(std::string_view name, std::size_t maxBytes) {
    if (name.empty() || name.size() > maxBytes) return false;
    if (name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
    // end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void Paths::Reset() {
    g_dataDirOverride.reset();
    g_exeAssetsDir.reset();
    g_exeAssetsSearched = false;
}

}  // namespace engine
