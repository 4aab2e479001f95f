// Record files with their side files, encrypted or plain.
#include "levels/save/SaveFileStore.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/io/Crypto.h"

namespace TamselPuzzle {

namespace {

// Stores each record as a data file plus a JSON side file that says whether the data is encrypted.
// Writing resolves the path, merges the marker into the existing side file, then writes the data
// and last the side file. Reading takes the marker first, because it decides whether the bytes are
// returned as they are or split into IV and cipher text. Both directions derive the key from the
// password and the IV, so the IV must travel with the data.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr const char* kEncryptedMember = "Encrypted";

// The side file's object, or none when it is missing or not a JSON object.
std::optional<nlohmann::json> ReadSideFile(const std::filesystem::path& side) {
    auto text = engine::Files::ReadText(side);
    if (!text) return std::nullopt;
    std::string_view body = *text;
    // The JSON parser gets the text without the byte order mark that WriteBytes puts in front.
    if (body.substr(0, kBom.size()) == kBom) body.remove_prefix(kBom.size());
    // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning(
            engine::Str("[SaveFileStore] side file ", side.string(), " is not a JSON object"));
        return std::nullopt;
    }
    return json;
}

engine::Bytes DeriveKey(const std::string& password, const engine::Bytes& iv) {
    // The IV doubles as the salt, so each write gets its own key; 16 bytes is the AES-128 key
    // length.
    return engine::Crypto::Pbkdf2HmacSha1(password, iv, SaveFileStore::kKeyIterations, 16);
}

}  // namespace

std::filesystem::path SaveFileStore::SideFilePath(const std::filesystem::path& path) {
    if (path.empty()) throw std::invalid_argument("path must not be empty");
    const std::string name = path.filename().string();
    if (name.size() >= kSideFileSuffix.size() &&
        name.compare(name.size() - kSideFileSuffix.size(), kSideFileSuffix.size(), kSideFileSuffix) == 0) {
        throw std::invalid_argument(engine::Str("path '", path.string(), "' names a side file"));
    }
    std::filesystem::path side = path;
    // += extends the file name itself, whereas / would name a child of it.
    side += kSideFileSuffix;
    return side;
}

std::filesystem::path SaveFileStore::_resolve(const std::filesystem::path& path) const {
    // Checked before joining, since the base folder joined with an empty path would name the
    // folder itself.
    if (path.empty()) throw std::invalid_argument("path must not be empty");
    if (path.is_relative() && !settings_.baseFolder.empty()) return settings_.baseFolder / path;
    return path;
}

bool SaveFileStore::Exists(const std::filesystem::path& path) const {
    return engine::Files::Exists(_resolve(path));
}

bool SaveFileStore::WriteBytes(const std::filesystem::path& path, const engine::Bytes& encoded) const {
    const auto full = _resolve(path);
    const auto side = SideFilePath(full);

    // Starting from the existing object keeps its other members; a missing or unreadable side file
    // starts empty.
    auto meta = ReadSideFile(side).value_or(nlohmann::json::object());
    meta[kEncryptedMember] = settings_.encrypt ? "True" : "False";

    std::string error;
    bool ok;
    if (settings_.encrypt) {
        const engine::Bytes iv = engine::Crypto::RandomBytes(engine::Crypto::kAesBlockSize);
        // The file begins with the IV in clear, which ReadBytes needs before it can derive the
        // key.
        engine::Bytes file = iv;
        const engine::Bytes cipher =
            engine::Crypto::Aes128CbcEncrypt(DeriveKey(settings_.password, iv), iv, encoded);
        file.insert(file.end(), cipher.begin(), cipher.end());
        ok = engine::Files::WriteAtomic(full, file, &error);
    } else {
        ok = engine::Files::WriteAtomic(full, encoded, &error);
    }
    // Leaving here keeps the side file untouched when the data could not be written.
    if (!ok) {
        engine::Log::Error(engine::Str("[SaveFileStore] cannot write ", full.string(), ": ", error));
        return false;
    }
    std::string text(kBom);
    text += meta.dump();
    if (!engine::Files::WriteAtomicText(side, text, &error)) {
        engine::Log::Error(engine::Str("[SaveFileStore] cannot write ", side.string(), ": ", error));
        return false;
    }
    return true;
}

std::optional<engine::Bytes> SaveFileStore::ReadBytes(const std::filesystem::path& path) const {
    const auto full = _resolve(path);
    const auto side = SideFilePath(full);

    // The store's setting is only the fallback: a readable "True" or "False" in the side file
    // wins, so files written under the other setting still load.
    bool encrypted = settings_.encrypt;
    if (auto meta = ReadSideFile(side)) {
        auto it = meta->find(kEncryptedMember);
        // A JSON true, not being a string, is ignored; get would throw on it.
        if (it != meta->end() && it->is_string()) {
            const std::string value = it->get<std::string>();
            if (value == "True") {
                encrypted = true;
            } else if (value == "False") {
                encrypted = false;
            }
        }
    }

    auto data = engine::Files::ReadAll(full);
    if (!data) {
        engine::Log::Warning(engine::Str("[SaveFileStore] no file ", full.string()));
        return std::nullopt;
    }
    if (!encrypted) return data;

    // With 15 bytes there is no whole IV to copy. A 48-byte file splits into 16 bytes of IV and 32
    // of cipher text.
    if (data->size() < engine::Crypto::kAesBlockSize) {
        throw SaveDecodeError(engine::Str(full.string(), ": too short for an encrypted file"));
    }
    const engine::Bytes iv(data->begin(), data->begin() + engine::Crypto::kAesBlockSize);
    auto plain = engine::Crypto::Aes128CbcDecrypt(DeriveKey(settings_.password, iv), iv,
                                                  data->data() + engine::Crypto::kAesBlockSize,
                                                  data->size() - engine::Crypto::kAesBlockSize);
    if (!plain) {
        throw SaveDecodeError(
            engine::Str(full.string(), ": cannot be decrypted (wrong password or damaged data)"));
    }
    return plain;
}

}  // namespace TamselPuzzle
