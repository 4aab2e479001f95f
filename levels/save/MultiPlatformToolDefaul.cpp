// The file store and folder operations behind the storage facade.
#include "levels/save/MultiPlatformToolDefaul.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/data/Paths.h"

namespace TamselPuzzle {

namespace {

// '*' matches any run of characters, everything else itself.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // star is the position of the last '*' seen and mark the name position where the text after it
    // is being tried. For "a.b.SGP" against "*.SGP", the '.' at 1 matches but 'b' is not 'S', so
    // mark moves on until the '.' at 3 fits.
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' takes one more character. Earlier stars need no retry, so
            // there is no recursion.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here; pattern text left after trailing stars means no match.
    return p == pattern.size();
}

}  // namespace

SaveFileStore MultiPlatformToolDefaul::_store() const {
    // Built afresh for each call, so a moved data folder takes effect at once.
    SaveFileStoreSettings settings;
    settings.baseFolder = engine::Paths::DataDir();
    return SaveFileStore(std::move(settings));
}

std::string MultiPlatformToolDefaul::PersistentDataPath() const {
    return engine::Paths::DataDir().string();
}

bool MultiPlatformToolDefaul::CreateDirectory(const std::string& path) {
    return engine::Files::CreateDirectories(path);
}

bool MultiPlatformToolDefaul::Exists(const std::string& path) const {
    // With the error code, a failed query gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::vector<std::string> MultiPlatformToolDefaul::GetFiles(const std::string& path,
                                                           const std::string& searchPattern) const {
    std::vector<std::string> out;
    for (const auto& file : engine::Files::List(path)) {
        // Only the file name is matched, case-sensitively; the full path is returned.
        if (MatchesPattern(file.filename().string(), searchPattern)) out.push_back(file.string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool MultiPlatformToolDefaul::SaveEncoded(const std::string& path, const engine::Bytes& encoded) {
    return _store().WriteBytes(path, encoded);
}

std::optional<engine::Bytes> MultiPlatformToolDefaul::LoadEncoded(const std::string& identifier) {
    return _store().ReadBytes(identifier);
}

}  // namespace TamselPuzzle
