// JSON text of forms and records, both described by one static field list:
//
//   template <typename S, typename V> static void Fields(S& s, V& v) { Base::Fields(s, v); v("mapId",
//   s.mapId); }
//
// Writing keeps the list's order; texts, integers and booleans are JSON values, enumerations their
// numbers, nested records objects, lists arrays. Reading fills a fresh record by field name: unknown
// names are ignored, missing fields and fields of another type keep their defaults (a number read into
// a text field becomes its text, so a numeric `code` reads as "200").
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace TamselPuzzle {

class JsonUtils {
  public:
    template <typename T>
    static nlohmann::ordered_json ToValue(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_integral_v<T>) {
            return value;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& item : value) array.push_back(ToValue(item));
            return array;
        } else {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            Writer w{object};
            T::Fields(value, w);
            return object;
        }
    }

    template <typename T>
    static void FromValue(const nlohmann::json& j, T& out) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) {
                out = j.get<std::string>();
            } else if (j.is_number() || j.is_boolean()) {
                out = j.dump();
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> n{};
            FromValue(j, n);
            if (j.is_number_integer()) out = static_cast<T>(n);
        } else if constexpr (std::is_integral_v<T>) {
            if (j.is_number_integer()) {
                const auto n = j.get<long long>();
                if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) {
                    out = static_cast<T>(n);
                }
            }
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return;
            out.clear();
            for (const auto& item : j) {
                typename T::value_type v{};
                FromValue(item, v);
                out.push_back(std::move(v));
            }
        } else {
            if (!j.is_object()) return;
            Reader r{j};
            T::Fields(out, r);
        }
    }

    // The compact JSON text of a form or record; text that is not UTF-8 is replaced, never thrown on.
    template <typename T>
    static std::string ToJson(const T& data) {
        return Dump(ToValue(data));
    }
    static std::string Dump(const nlohmann::ordered_json& value) {
        return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // Answers nested deeper than this, or with a text longer than kMaxTextBytes, are not read at all:
    // no record of ours nests more than a few levels or holds a text of that size.
    static constexpr int kMaxNesting = 64;
    static constexpr std::size_t kMaxTextBytes = 64u << 10;

    // True when no array or object in `json` lies deeper than `maxDepth` (strings skipped).
    static bool NestingWithin(std::string_view json, int maxDepth) {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const char c = json[i];
            if (inString) {
                if (c == '\\') {
                    ++i;
                } else if (c == '"') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > maxDepth) return false;
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        return true;
    }

    // A record read from JSON text; none, with the reason in *error, when the text is not a JSON
    // object or breaks the limits above. The reason never quotes the text. An empty text is an empty
    // record without an error.
    template <typename T>
    static std::optional<T> TryFromJson(std::string_view json, std::string* error = nullptr) {
        T out{};
        if (json.empty()) return out;
        if (!NestingWithin(json, kMaxNesting)) {
            if (error) *error = "the answer is nested too deeply";
            return std::nullopt;
        }
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(json);
        } catch (const nlohmann::json::parse_error& e) {
            if (error) *error = "not JSON (at byte " + std::to_string(e.byte) + ")";
            return std::nullopt;
        } catch (const nlohmann::json::exception&) {
            if (error) *error = "not JSON";
            return std::nullopt;
        }
        if (!j.is_object()) {
            if (error) *error = "the answer is not a JSON object";
            return std::nullopt;
        }
        if (!TextsWithin(j, kMaxTextBytes)) {
            if (error) *error = "the answer holds a text too long to be one of ours";
            return std::nullopt;
        }
        FromValue(j, out);
        return out;
    }
    // Keys and string values no longer than `maxBytes`; `j` must be depth-bounded.
    static bool TextsWithin(const nlohmann::json& j, std::size_t maxBytes) {
        if (j.is_string()) return j.get_ref<const std::string&>().size() <= maxBytes;
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key().size() > maxBytes || !TextsWithin(it.value(), maxBytes)) return false;
            }
        } else if (j.is_array()) {
            for (const auto& item : j) {
                if (!TextsWithin(item, maxBytes)) return false;
            }
        }
        return true;
    }
    template <typename T>
    static T FromJson(std::string_view json) {
        return TryFromJson<T>(json).value_or(T{});
    }

    // Reads an answer body as a record, logging "解析错误:" and the reason when it is not JSON; the
    // record then has its defaults. *readable (when given) tells which.
    template <typename T>
    static T ParserResponse(std::string_view text, bool* readable = nullptr) {
        std::string error;
        std::optional<T> out = TryFromJson<T>(text, &error);
        if (readable) *readable = out.has_value();
        if (!out) {
            engine::Log::Warning("解析错误:" + error);
            return T{};
        }
        return std::move(*out);
    }

  private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    struct Writer {
        nlohmann::ordered_json& out;
        template <typename T>
        void operator()(const char* name, const T& value) {
            out[name] = ToValue(value);
        }
    };
    struct Reader {
        const nlohmann::json& in;
        template <typename T>
        void operator()(const char* name, T& value) {
            auto it = in.find(name);
            if (it != in.end()) FromValue(*it, value);
        }
    };
};

}  // namespace TamselPuzzle
