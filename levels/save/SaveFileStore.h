// Record files: the encoded record, encrypted or plain, with a JSON side file that says which.
//
//   SaveFileStore store;                                   // default settings: encrypted
//   store.Write(path, settingsRecord);                     // data file, then "<path>.sgpmeta"
//   std::optional<GameSaveSettings> s = store.Read<GameSaveSettings>(path, GameSaveSettings{});
//
// Encrypted layout: a fresh random 16-byte vector, then AES-128-CBC (PKCS#7) of the encoded bytes under a
// key derived by PBKDF2-HMAC-SHA1 (100 iterations) from the password, salted with that vector.
// The side file is UTF-8 JSON with a byte-order mark: {"Encrypted":"True"} or "False"; other members of an
// existing side file are kept. It is written after the data file and read before it; without one (or
// without the member) the encrypt setting decides. Both files are replaced atomically.
// Errors: an empty path, or a data file name ending in ".sgpmeta" (its side file would overwrite it), is
// std::invalid_argument; data that does not decrypt or decode is SaveDecodeError; a missing data file is a
// warning and the default.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "levels/save/SaveDecodeError.h"
#include "levels/save/SaveFormat.h"

namespace TamselPuzzle {

struct SaveFileStoreSettings {
    bool encrypt = true;
    // One password for every file and every player, kept for compatibility with existing files: it hides
    // nothing, so nothing secret may ever be stored in these files.
    std::string password = "KWTNB";
    // Relative paths are taken under this folder (empty: as given).
    std::filesystem::path baseFolder;
};

class SaveFileStore {
  public:
    static constexpr std::string_view kSideFileSuffix = ".sgpmeta";
    static constexpr int kKeyIterations = 100;

    explicit SaveFileStore(SaveFileStoreSettings settings = {}) : settings_(std::move(settings)) {}
    const SaveFileStoreSettings& Settings() const { return settings_; }

    // The data file's full name plus ".sgpmeta".
    static std::filesystem::path SideFilePath(const std::filesystem::path& path);

    // False (and an error line) when the disk refuses.
    bool WriteBytes(const std::filesystem::path& path, const engine::Bytes& encoded) const;
    // The stored record bytes, decrypted when they are encrypted; none (and a warning) without a data file.
    std::optional<engine::Bytes> ReadBytes(const std::filesystem::path& path) const;
    bool Exists(const std::filesystem::path& path) const;

    // An absent record (nullptr) writes nothing and logs a warning.
    template <class T>
    bool Write(const std::filesystem::path& path, const T* record) const {
        const auto full = _resolve(path);
        if (!record) {
            engine::Log::Warning(engine::Str("[SaveFileStore] nothing to write to ", full.string()));
            return false;
        }
        return WriteBytes(full, SaveFormat::Encode(*record));
    }
    template <class T>
    bool Write(const std::filesystem::path& path, const T& record) const {
        return Write(path, &record);
    }

    // The record, or defaultValue when the data file is missing.
    template <class T>
    std::optional<T> Read(const std::filesystem::path& path,
                          std::optional<T> defaultValue = std::nullopt) const {
        auto bytes = ReadBytes(path);
        if (!bytes) return defaultValue;
        try {
            return SaveFormat::Decode<T>(*bytes);
        } catch (const SaveDecodeError& e) {
            throw SaveDecodeError(engine::Str(_resolve(path).string(), ": ", e.what()));
        }
    }

  private:
    std::filesystem::path _resolve(const std::filesystem::path& path) const;
    SaveFileStoreSettings settings_;
};

}  // namespace TamselPuzzle
