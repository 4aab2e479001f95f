// Whole-file reads and atomic whole-file writes.
//
// WriteAtomic writes to a temporary file in the same folder, flushes it to disk and renames it over the
// target, so a crash or a full disk leaves either the old file or the new one, never half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class Files {
  public:
    // The points of one atomic write, in order. A test hook sees each (to stop the process there); the
    // game sets none.
    enum class WriteStep { TemporaryCreated, HalfWritten, Written, Closed, Renamed };
    using WriteStepHook = void (*)(const std::filesystem::path& target, WriteStep step);
    static void SetWriteStepHook(WriteStepHook hook) { writeStepHook_ = hook; }

    // Creates the parent folder when missing. On failure returns false and sets *error (when given).
    // `mode` is the new file's permission bits (0600 for files that hold a login token).
    static bool WriteAtomic(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size,
                            std::string* error = nullptr, unsigned mode = 0644);
    static bool WriteAtomic(const std::filesystem::path& path, const Bytes& bytes,
                            std::string* error = nullptr, unsigned mode = 0644) {
        return WriteAtomic(path, bytes.data(), bytes.size(), error, mode);
    }
    static bool WriteAtomicText(const std::filesystem::path& path, std::string_view text,
                                std::string* error = nullptr, unsigned mode = 0644) {
        return WriteAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), error,
                           mode);
    }

    static std::optional<Bytes> ReadAll(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Renames the file to its name plus `suffix` (".damaged"), or plus suffix + ".2", ".3" ... when that
    // name is taken, never replacing an earlier copy. The new path; none (and *error) on failure.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view suffix,
                                                          std::string* error = nullptr);

    // Removes the temporary files that WriteAtomic of a process no longer running left in `folder` (a
    // write killed midway); returns how many went. Files of running processes stay.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    static bool Exists(const std::filesystem::path& path);
    static bool Remove(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    // Regular files of a folder (not recursive) whose names end with `extension` ("" for all), sorted by
    // name.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                                   std::string_view extension = "");

  private:
    static inline WriteStepHook writeStepHook_ = nullptr;
};

}  // namespace engine
