// Little-endian byte output of the record encoding: primitives, strings, has-value bytes and framed blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace TamselPuzzle {

class SaveWriter {
  public:
    // Marks of the framed blocks (property and custom blocks carry an end offset so readers can skip them).
    static constexpr std::uint8_t kPropertyOpen = 0x64;
    static constexpr std::uint8_t kPropertyClose = 0x65;
    static constexpr std::uint8_t kCustomOpen = 0x66;
    static constexpr std::uint8_t kCustomClose = 0x67;

    void WriteByte(std::uint8_t b) { buf_.push_back(b); }
    void WriteBool(bool b) { buf_.push_back(b ? 1 : 0); }
    void WriteHasValue(bool has) { buf_.push_back(has ? 1 : 0); }
    void WriteInt32(std::int32_t v);
    void WriteInt64(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // 7-bit varint length of the UTF-8 bytes, then the bytes.
    void WriteString(std::string_view s);
    // A byte array of rank 1: rank, length, then has-value byte and byte per element.
    void WriteByteArray(const std::vector<std::uint8_t>& bytes);

    // Reserves an end offset; PatchEndOffset fills in the current position (where the closing byte goes).
    std::size_t ReserveEndOffset();
    void PatchEndOffset(std::size_t at);

    std::size_t Position() const { return buf_.size(); }
    void Reserve(std::size_t n) { buf_.reserve(n); }
    std::vector<std::uint8_t> Take() { return std::move(buf_); }

  private:
    void _putLE(std::uint64_t v, int bytes);
    void _patchLE(std::size_t at, std::uint64_t v, int bytes);
    std::vector<std::uint8_t> buf_;
};

}  // namespace TamselPuzzle
