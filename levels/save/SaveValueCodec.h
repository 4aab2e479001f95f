// The payload rules of the record encoding, as templates over the stored C++ types.
//
// Stored forms by C++ type:
//   bool, std::int32_t, std::int64_t, float, double, std::uint8_t, std::string   primitives
//   enumerations with SaveEnumTraits                                             value name
//   std::vector<std::uint8_t>                                                    byte array of rank 1
//   std::vector<T>, engine::OrderedDictionary<K, V>                              count, then elements
//   types with SaveCustomCodec (the texture)                                     custom block
//   records with SaveSchema                                                      member block
//   std::optional<T>, std::shared_ptr<T>                                         may be absent (has-value 0)
// Every value is a has-value byte and, when it is 1, its payload. A stored absent value for a member that
// cannot be absent in C++ leaves the member at its constructor value.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedDictionary.h"
#include "levels/save/SaveReader.h"
#include "levels/save/SaveSchema.h"
#include "levels/save/SaveWriter.h"

namespace TamselPuzzle {

// Types stored as a custom block specialise this with
//   static void Write(SaveWriter&, const T&);   static void Read(SaveReader&, T&);
template <class T>
struct SaveCustomCodec;

// Maps C++ types to stored bytes and back by choosing a branch at compile time. WriteSaveValue and
// ReadSaveValue handle the has-value byte and pass the rest to the payload functions, which call
// back into them for elements and members, so nested data recurses through both pairs. The writing
// and reading chains have to stay in step: a change to one branch needs its twin in the other.
// Containers, custom blocks and records are read into a new object and moved into place when
// complete, so a failure leaves the target unchanged. SaveDeepEqual walks the same shapes to
// compare content.
template <class T>
concept SaveCustomType = requires(SaveWriter& w, const T& v) {
    // Only Write is probed; a specialisation that lacks Read still matches and then fails to
    // compile where it is read.
    SaveCustomCodec<T>::Write(w, v);
};

namespace save_detail {

// The traits from here on recognise a template by partial specialisation, so that if constexpr can
// branch on the kind of container whatever its element type.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class H, class E>
struct IsDictionary<engine::OrderedDictionary<K, V, H, E>> : std::true_type {};

// Depends on T so that the static_assert using it fires when the last branch is instantiated for a
// type, not when the template itself is parsed.
template <class T>
inline constexpr bool kAlwaysFalse = false;

// An exact match wins, so HideFlags 52 gives "DontSave" and not its three parts, and 0 gives
// "None". A value that the names cannot express throws, which abandons the encoding before a text
// is written that NameToEnum could not read back.
template <class E>
std::string EnumToName(E value) {
    using U = std::underlying_type_t<E>;
    const auto names = SaveEnumTraits<E>::Names();
    for (const auto& n : names) {
        if (n.value == value) return std::string(n.name);
    }
    if constexpr (SaveEnumTraits<E>::kFlags) {
        // A combination: the largest named parts first, listed in ascending value order.
        U rest = static_cast<U>(value);
        std::vector<std::string_view> parts;
        std::vector<SaveEnumName<E>> sorted(names.begin(), names.end());
        // Descending order lets named combinations claim their bits before single flags do.
        // HideFlags 53 is not covered by 61, takes DontSave (52), then HideInHierarchy (1);
        // reversed below, the text is "HideInHierarchy, DontSave".
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return static_cast<U>(a.value) > static_cast<U>(b.value);
        });
        for (const auto& n : sorted) {
            U bits = static_cast<U>(n.value);
            // A name counts when all of its bits are still unclaimed. Zero is skipped because it
            // would match any value.
            if (bits != 0 && (rest & bits) == bits) {
                parts.push_back(n.name);
                rest = static_cast<U>(rest & ~bits);
            }
        }
        // Bits left over belong to no name, as with HideFlags 64, and lead to the throw below.
        if (rest == 0 && !parts.empty()) {
            std::string out;
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
                if (!out.empty()) out += ", ";
                out += *it;
            }
            return out;
        }
    }
    throw std::invalid_argument(
        engine::Str("cannot store enumeration value ", static_cast<long long>(static_cast<U>(value))));
}

template <class E>
std::optional<E> NameToEnum(std::string_view text) {
    using U = std::underlying_type_t<E>;
    const auto names = SaveEnumTraits<E>::Names();
    auto one = [&](std::string_view s) -> std::optional<E> {
        for (const auto& n : names) {
            if (n.name == s) return n.value;
        }
        return std::nullopt;
    };
    if constexpr (!SaveEnumTraits<E>::kFlags) {
        return one(text);
    } else {
        // Parts are split at commas, trimmed of spaces and joined with OR, so their order and
        // repeats do not matter: "NotEditable, HideInHierarchy" gives 8 | 1 = 9. One unknown part
        // rejects the whole text; for HideFlags that includes the empty part after a trailing
        // comma.
        U bits = 0;
        std::size_t start = 0;
        while (true) {
            std::size_t comma = text.find(',', start);
            std::string_view part =
                text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
            auto v = one(part);
            if (!v) return std::nullopt;
            bits = static_cast<U>(bits | static_cast<U>(*v));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return static_cast<E>(bits);
    }
}

template <class T>
bool ReadMemberNamed(SaveReader& r, T& record, std::string_view name);

}  // namespace save_detail

// Declared ahead because the payload functions below call these and are called by them in turn.
template <class T>
void WriteSaveValue(SaveWriter& w, const T& v);
template <class T>
void ReadSaveValue(SaveReader& r, T& v);

// The payload alone (no has-value byte).
template <class T>
void WriteSavePayload(SaveWriter& w, const T& v) {
    using namespace save_detail;
    // Types are matched exactly, with no conversions, so the declared type of a member fixes its
    // stored width: changing a member from std::int32_t to std::int64_t makes existing data
    // unreadable.
    if constexpr (std::is_same_v<T, bool>) {
        w.WriteBool(v);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        w.WriteInt32(v);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        w.WriteInt64(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.WriteFloat(v);
    } else if constexpr (std::is_same_v<T, double>) {
        w.WriteDouble(v);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        w.WriteByte(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.WriteString(v);
    } else if constexpr (SaveEnumType<T>) {
        w.WriteString(EnumToName(v));
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        // This branch must precede the general vector branch, which would write a count with no
        // rank and a different element layout.
        w.WriteByteArray(v);
    } else if constexpr (IsVector<T>::value) {
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            WriteSaveValue<typename T::value_type>(w, v[i]);
        }
    } else if constexpr (IsDictionary<T>::value) {
        w.WriteInt32(v.Count());
        for (const auto& [key, mapped] : v) {
            // An entry is a value in its own right: its has-value byte, then key and mapped value
            // with theirs. That makes three bytes at least, the minimum the reader passes to
            // ReadCount.
            w.WriteHasValue(true);
            WriteSaveValue(w, key);
            WriteSaveValue(w, mapped);
        }
    } else if constexpr (SaveCustomType<T>) {
        SaveCustomCodec<T>::Write(w, v);
    } else if constexpr (SaveRecordType<T>) {
        constexpr auto fields = SaveSchema<T>::Fields();
        w.WriteInt32(static_cast<std::int32_t>(std::tuple_size_v<decltype(fields)>));
        // The comma fold runs left to right, so each name is directly followed by its value, in
        // the order of Fields().
        std::apply(
            [&](const auto&... f) { ((w.WriteString(f.name), WriteSaveValue(w, v.*(f.member))), ...); },
            fields);
        if constexpr (requires { SaveSchema<T>::Properties(); }) {
            constexpr auto props = SaveSchema<T>::Properties();
            w.WriteInt32(static_cast<std::int32_t>(std::tuple_size_v<decltype(props)>));
            std::apply(
                [&](const auto&... p) { ((w.WriteString(p.name), WriteSaveValue(w, v.*(p.member))), ...); },
                props);
        } else {
            // The reader takes two counts per record, so a type without properties still has to
            // write a zero.
            w.WriteInt32(0);
        }
    } else {
        static_assert(kAlwaysFalse<T>, "type has no stored form");
    }
}

template <class T>
void ReadSavePayload(SaveReader& r, T& v) {
    using namespace save_detail;
    if constexpr (std::is_same_v<T, bool>) {
        v = r.ReadBool();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        v = r.ReadInt32();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        v = r.ReadInt64();
    } else if constexpr (std::is_same_v<T, float>) {
        v = r.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        v = r.ReadDouble();
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        v = r.ReadByte();
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = r.ReadString();
    } else if constexpr (SaveEnumType<T>) {
        std::string name = r.ReadString();
        auto e = NameToEnum<T>(name);
        if (!e) r.Fail(engine::Str("unknown enumeration name '", name, "'"));
        v = *e;
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        v = r.ReadByteArray();
    } else if constexpr (IsVector<T>::value) {
        // Holds one depth level until the branch ends, also when a read throws. Lists,
        // dictionaries, custom blocks and records take a level; primitives do not.
        SaveReader::Nest nest(r);
        // An absent element takes a single byte, hence the minimum of 1.
        const std::int32_t n = r.ReadCount("list", 1);
        T out;
        // An element can be far larger in memory than its one stored byte, so the count alone does
        // not decide the allocation: a count of 100000 reserves 4096 and the vector grows as
        // elements are really read.
        out.reserve(std::min<std::size_t>(static_cast<std::size_t>(n), 4096));
        for (std::int32_t i = 0; i < n; ++i) {
            typename T::value_type e{};
            ReadSaveValue(r, e);
            out.push_back(std::move(e));
        }
        v = std::move(out);
    } else if constexpr (IsDictionary<T>::value) {
        SaveReader::Nest nest(r);
        const std::int32_t n = r.ReadCount("dictionary", 3);
        T out;
        for (std::int32_t i = 0; i < n; ++i) {
            if (!r.ReadHasValue()) r.Fail("dictionary entry without a value");
            std::remove_const_t<typename T::value_type::first_type> key{};
            // The key's has-value byte is read by hand because ReadSaveValue would accept an
            // absent key and leave a default one in its place.
            if (!r.ReadHasValue()) r.Fail("dictionary key is absent");
            ReadSavePayload(r, key);
            typename T::value_type::second_type mapped{};
            ReadSaveValue(r, mapped);
            if (!out.Add(key, std::move(mapped))) r.Fail("repeated dictionary key");
        }
        v = std::move(out);
    } else if constexpr (SaveCustomType<T>) {
        SaveReader::Nest nest(r);
        // Starting from a new object gives members the block does not name their constructor
        // values, not leftovers from v.
        T fresh{};
        SaveCustomCodec<T>::Read(r, fresh);
        v = std::move(fresh);
    } else if constexpr (SaveRecordType<T>) {
        SaveReader::Nest nest(r);
        T fresh{};
        // Fields come first, then properties. The lookup searches both lists in either section, so
        // a member stored in the other section is still found.
        for (int section = 0; section < 2; ++section) {
            // The smallest member is two bytes: the length byte of an empty name and a has-value
            // byte.
            const std::int32_t n = r.ReadCount(section == 0 ? "field" : "property", 2);
            for (std::int32_t i = 0; i < n; ++i) {
                const std::string name = r.ReadString();
                if (!ReadMemberNamed(r, fresh, name)) {
                    r.Fail(engine::Str(SaveSchema<T>::kTypeName, " has no member '", name, "'"));
                }
            }
        }
        // Runs after both sections are in, so it sees the whole record. Nested records have been
        // through their own by then, since they were decoded as members.
        if constexpr (requires { SaveSchema<T>::AfterDecode(fresh); }) SaveSchema<T>::AfterDecode(fresh);
        v = std::move(fresh);
    } else {
        static_assert(kAlwaysFalse<T>, "type has no stored form");
    }
}

template <class T>
void WriteSaveValue(SaveWriter& w, const T& v) {
    using namespace save_detail;
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        // An absent value ends here: a single 0 byte with no payload.
        w.WriteHasValue(static_cast<bool>(v));
        if (v) WriteSavePayload(w, *v);
    } else {
        w.WriteHasValue(true);
        WriteSavePayload(w, v);
    }
}

template <class T>
void ReadSaveValue(SaveReader& r, T& v) {
    using namespace save_detail;
    const bool has = r.ReadHasValue();
    if constexpr (IsOptional<T>::value) {
        if (!has) {
            v.reset();
            return;
        }
        typename T::value_type fresh{};
        ReadSavePayload(r, fresh);
        v = std::move(fresh);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!has) {
            v.reset();
            return;
        }
        // A stored pointer gets an object of its own, so two members that shared one table when
        // written come back with separate, equal tables.
        auto fresh = std::make_shared<typename T::element_type>();
        ReadSavePayload(r, *fresh);
        v = std::move(fresh);
    } else {
        if (has) ReadSavePayload(r, v);
    }
}

namespace save_detail {

template <class T>
bool ReadMemberNamed(SaveReader& r, T& record, std::string_view name) {
    bool found = false;
    auto tryAll = [&](const auto& members) {
        std::apply(
            [&](const auto&... m) {
                ((!found && m.name == name ? (ReadSaveValue(r, record.*(m.member)), found = true) : false),
                 ...);
            },
            members);
    };
    tryAll(SaveSchema<T>::Fields());
    if constexpr (requires { SaveSchema<T>::Properties(); }) {
        if (!found) tryAll(SaveSchema<T>::Properties());
    }
    return found;
}

}  // namespace save_detail

// Declared ahead because SaveFieldsEqual calls it for the members and is called by it for nested
// records.
template <class T>
bool SaveDeepEqual(const T& a, const T& b);

// Member-by-member equality of two records, by their schema.
template <SaveRecordType T>
bool SaveFieldsEqual(const T& a, const T& b) {
    // The fold stops at the first field that differs.
    return std::apply([&](const auto&... f) { return (SaveDeepEqual(a.*(f.member), b.*(f.member)) && ...); },
                      SaveSchema<T>::Fields());
}

// Deep equality of stored values: shared tables and optional values compare by content.
template <class T>
bool SaveDeepEqual(const T& a, const T& b) {
    using namespace save_detail;
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        // Two absent values are equal; an absent and a present one are not.
        if (!a || !b) return !a && !b;
        return SaveDeepEqual(*a, *b);
    } else if constexpr (IsVector<T>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SaveDeepEqual<typename T::value_type>(a[i], b[i])) return false;
        }
        return true;
    } else if constexpr (IsDictionary<T>::value) {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        // Entries are compared in iteration order, so the same pairs in another order count as
        // different. The size check above keeps ib in range.
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            if (!(ia->first == ib->first) || !SaveDeepEqual(ia->second, ib->second)) return false;
        }
        return true;
    } else if constexpr (SaveRecordType<T> && !std::equality_comparable<T>) {
        // Reached by records without an operator== of their own; those that have one use it below.
        return SaveFieldsEqual(a, b);
    } else {
        // Floating-point values follow the language's ==, so a NaN differs even from itself.
        return a == b;
    }
}

}  // namespace TamselPuzzle
