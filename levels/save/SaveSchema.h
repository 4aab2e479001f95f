// How a record type names its stored members, once, for both the writer and the reader.
//
// A record's stored form is its fields by name, in declaration order, then its properties (most records
// have none). Each record header specialises SaveSchema right after the record:
//
//   template <> struct SaveSchema<GameSaveToyStack> {
//       static constexpr std::string_view kTypeName = "GameSaveToyStack";
//       static constexpr auto Fields() {
//           return std::make_tuple(SaveMember("StackList", &GameSaveToyStack::StackList),
//                                  SaveMember("Number", &GameSaveToyStack::Number));
//       }
//       // optional: static constexpr auto Properties() { ... }
//       // optional: static void AfterDecode(GameSaveToyStack&);   runs on every decoded record
//   };
//
// Enumerations are stored by value name; SaveEnumTraits gives the names of each stored enumeration.
#pragma once

#include <span>
#include <string_view>
#include <tuple>

namespace TamselPuzzle {

template <class R, class M>
struct SaveMemberRef {
    std::string_view name;
    M R::*member;
};

template <class R, class M>
constexpr SaveMemberRef<R, M> SaveMember(std::string_view name, M R::*member) {
    return {name, member};
}

template <class T>
struct SaveSchema;

template <class T>
concept SaveRecordType = requires {
    SaveSchema<T>::Fields();
};

template <class E>
struct SaveEnumName {
    std::string_view name;
    E value;
};

// Specialise with: static std::span<const SaveEnumName<E>> Names(); static constexpr bool kFlags;
// (kFlags: a combination is stored as the names joined by ", ").
template <class E>
struct SaveEnumTraits;

template <class E>
concept SaveEnumType = requires {
    SaveEnumTraits<E>::Names();
};

}  // namespace TamselPuzzle
