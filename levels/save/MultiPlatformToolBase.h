// One implementation of the storage facade: record files, the data folder and folder operations.
//
// Records are encoded and decoded here; an implementation only moves the encoded bytes, so the
// templated Save and Load need no virtual slot of their own.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "levels/save/SaveDecodeError.h"
#include "levels/save/SaveFormat.h"

namespace TamselPuzzle {

class MultiPlatformToolBase {
  public:
    bool isInit = false;

    virtual ~MultiPlatformToolBase() = default;

    virtual void Init() = 0;

    // False when nothing was written (the error is logged); an empty path is std::invalid_argument.
    template <class T>
    bool Save(const std::string& path, const T& data) {
        return SaveEncoded(path, SaveFormat::Encode(data));
    }
    // None when the file is missing (a warning) or stores an absent record; SaveDecodeError when the
    // bytes do not decrypt or decode.
    template <class T>
    std::optional<T> Load(const std::string& identifier) {
        return _load<T>(identifier, std::nullopt);
    }
    template <class T>
    std::optional<T> Load(const std::string& identifier, T defaultValue) {
        return _load<T>(identifier, std::optional<T>(std::move(defaultValue)));
    }

    virtual std::string PersistentDataPath() const = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    // The folder exists.
    virtual bool Exists(const std::string& path) const = 0;
    // Full names of the files of a folder (not recursive) that match a pattern with '*' wildcards,
    // sorted by name; empty when the folder is missing.
    virtual std::vector<std::string> GetFiles(const std::string& path,
                                              const std::string& searchPattern) const = 0;

  protected:
    virtual bool SaveEncoded(const std::string& path, const engine::Bytes& encoded) = 0;
    // The record's encoded bytes, decrypted; none when the data file is missing.
    virtual std::optional<engine::Bytes> LoadEncoded(const std::string& identifier) = 0;

  private:
    template <class T>
    std::optional<T> _load(const std::string& identifier, std::optional<T> defaultValue) {
        auto bytes = LoadEncoded(identifier);
        if (!bytes) return defaultValue;
        try {
            return SaveFormat::Decode<T>(*bytes);
        } catch (const SaveDecodeError& e) {
            throw SaveDecodeError(engine::Str(identifier, ": ", e.what()));
        }
    }
};

}  // namespace TamselPuzzle
