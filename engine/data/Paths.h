// Where the game keeps player data and where it finds its assets, and the check that a name from
// outside (map names, cloud ids, server answers) is a safe single file name.
//
// The build names the program's folder <App> and the prefix <P> of its variables (ENGINE_APP_FOLDER,
// ENGINE_ENV_PREFIX, set in CMakeLists.txt).
// Data folder, first that is set wins:
//   1. Paths::SetDataDir(dir)          the app's --data-dir option
//   2. $<P>_DATA_DIR                   tests point this at a temporary folder
//   3. $XDG_DATA_HOME/<App>            only when XDG_DATA_HOME is absolute
//   4. $HOME/.local/share/<App>        (the home folder of the user database when HOME is unset)
// Assets folder: $<P>_ASSETS_DIR, else the first folder "assets" found walking up from the
// executable's folder, else the source tree's assets (TP_SOURCE_DIR, set by the build).
//
// Nothing here creates folders; Files::WriteAtomic creates the parents it needs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class Paths {
  public:
    static constexpr std::size_t kMaxNameBytes = 200;  // leaves room for suffixes like ".jpg.sgpmeta"

    static std::filesystem::path DataDir();
    // An empty path clears the override. A relative path is taken from the current folder now.
    static void SetDataDir(const std::filesystem::path& dir);

    static std::filesystem::path AssetsDir();

    // True for a non-empty single path component: no '/' or '\\', not "." or "..", no NUL byte,
    // at most maxBytes bytes. Check every outside name with this before it becomes part of a path.
    static bool IsSafeName(std::string_view name, std::size_t maxBytes = kMaxNameBytes);

    // Forgets the --data-dir override and the cached executable-relative assets folder.
    static void Reset();
};

}  // namespace engine
