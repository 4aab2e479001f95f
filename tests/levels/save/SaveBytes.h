// Builds expected record bytes by hand, independent of the encoder.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace TamselPuzzle::testing {

// Gathers the bytes of a record in b. Each method appends and returns the builder, so the order of
// the chained calls is the order of the bytes. No counts are kept or checked: the caller writes
// member and entry counts itself, which also lets tests build malformed streams.
struct SaveBytes {
    std::vector<std::uint8_t> b;

    SaveBytes& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // Low byte first. The unsigned cast keeps the shift free of sign bits: 22 gives 16 00 00 00 in
    // hex, and -1 gives four FF bytes.
    SaveBytes& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    SaveBytes& i64(std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    // Names and short strings only: one length byte.
    SaveBytes& str(std::string_view s) {
        // One byte is enough up to 127; the encoding writes a length of 200 as two bytes, C8 01.
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // A member: its name, then has-value 1.
    SaveBytes& member(std::string_view name) { return str(name).u8(1); }
    SaveBytes& intMember(std::string_view name, std::int32_t v) { return member(name).i32(v); }
    SaveBytes& boolMember(std::string_view name, bool v) { return member(name).u8(v ? 1 : 0); }
    // Two counted groups, the properties and then the fields, both holding the same numbers. No
    // has-value byte is written here; a caller that needs one puts it in front.
    SaveBytes& cell(std::int32_t x, std::int32_t y) {
        return i32(2).intMember("m_X", x).intMember("m_Y", y).i32(2).intMember("x", x).intMember("y", y);
    }
    SaveBytes& append(const std::vector<std::uint8_t>& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
};

}  // namespace TamselPuzzle::testing
