// The preferences store and its JSON file.
#include "engine/data/Prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Paths.h"
#include "engine/io/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
using PrefValue = std::variant<std::string, int, float>;

// Keeps typed values in one in-memory map that stands between callers and the JSON file. The
// accessors reach the map through Loaded(), which reads the file on the first call; sets and
// deletes change memory, and Save() writes the whole map back. FromJson on the way in and the
// visit in Save() on the way out keep int and float apart across a restart. Reset() drops the map
// and the loaded flag together, so the next access reads the file again.
struct Store {
    bool loaded = false;
    std::map<std::string, PrefValue, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<PrefValue> FromJson(const Json::Value& v) {
    if (v.is_string()) return PrefValue(v.get<std::string>());
    // Comes before the signed test because is_number_integer() is also true for unsigned numbers.
    // The range check runs on the 64-bit value: 2147483647 is kept, 2147483648 gives nullopt
    // instead of wrapping to a negative int.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return PrefValue(static_cast<int>(u));
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return PrefValue(static_cast<int>(i));
    }
    if (v.is_number_float()) return PrefValue(static_cast<float>(v.get<double>()));
    // Booleans, null, arrays and objects end here, and Loaded() drops their keys with a warning.
    return std::nullopt;
}

// An earlier damaged copy stays: each gets a name of its own.
std::string SetAsideDamaged(const fs::path& path) {
    std::string error;
    // The new name goes back to the caller for its log line; an empty string means the file could
    // not be moved.
    if (auto aside = Files::MoveAside(path, ".damaged", &error)) return aside->filename().string();
    Log::Warning(Str("[Prefs] could not keep the damaged file ", path.string(), ": ", error));
    return {};
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    // Set before the file is touched, so a missing, unreadable or damaged file counts as loaded
    // too. Otherwise each access would try again and repeat the warning.
    store.loaded = true;
    store.values.clear();
    fs::path path = Prefs::FilePath();
    if (!Files::Exists(path)) return store;
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Warning(Str("[Prefs] cannot read ", path.string(), "; starting with empty preferences"));
        return store;
    }
    auto parsed = Json::Parse(*text, path.string());
    std::string problem = parsed.error;
    // Valid JSON of another shape, such as a bare array, is treated as damage because there are no
    // keys to read from it.
    if (parsed && !parsed.value.is_object()) problem = path.string() + ": expected an object";
    if (!problem.empty()) {
        const std::string aside = SetAsideDamaged(path);
        Log::Warning(Str("[Prefs] damaged preferences (", problem, "); starting empty",
                         aside.empty() ? std::string() : ", old file kept as " + aside));
        return store;
    }
    for (const auto& [key, value] : parsed.value.items()) {
        // One unusable value costs its own key; the remaining keys still load.
        if (auto v = FromJson(value)) {
            store.values.emplace(key, std::move(*v));
        } else {
            Log::Warning(Str("[Prefs] ", path.string(), ": key '", key, "' has an unusable value; dropped"));
        }
    }
    return store;
}

template <typename T>
T Get(std::string_view key, T def) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return def;
    // The stored type must match exactly: a key set with SetInt and read with GetFloat gives the
    // default, with no conversion.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Set(std::string_view key, PrefValue value) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Assigning the variant replaces the type as well, so SetString on a key that held an int
        // makes it a string key.
        it->second = std::move(value);
    }
}
}  // namespace

fs::path Prefs::FilePath() {
    return Paths::DataDir() / "prefs.json";
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Get<std::string>(key, std::string(def));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
int Prefs::GetInt(std::string_view key, int def) {
    return Get<int>(key, def);
}
void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Get<float>(key, def);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Loaded().values.count(key) > 0;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void Prefs::DeleteAll() {
    // Loads first on purpose: clearing a store that was never loaded would let the next access
    // read the old values back from the file.
    Loaded().values.clear();
}

bool Prefs::Save() {
    Json::Value doc = Json::Value::object();
    for (const auto& entry : Loaded().values) {
        const auto& key = entry.first;
        const auto& value = entry.second;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // JSON has no NaN or infinity; such a float is not worth a damaged file.
                if constexpr (std::is_same_v<T, float>) {
                    // The key is left out of the file, so after a restart it reads as its default,
                    // though memory still holds the value until then.
                    if (!std::isfinite(v)) return;
                }
                doc[key] = v;
            },
            value);
    }
    fs::path path = FilePath();
    std::string error;
    // Owner-only from the first byte: the store holds the login token.
    if (!Files::WriteAtomicText(path, doc.dump(2) + "\n", &error, 0600)) {
        Log::Error(Str("[Prefs] cannot save preferences: ", error));
        return false;
    }
    return true;
}

void Prefs::Reset() {
    // Both lines touch TheStore() directly; going through Loaded() would read the file just to
    // throw it away.
    TheStore().loaded = false;
    TheStore().values.clear();
}

}  // namespace engine
