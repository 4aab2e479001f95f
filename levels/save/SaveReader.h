// Bounds-checked input of the record encoding, for untrusted bytes.
//
// Every read checks the bytes left; counts and lengths are refused when negative or larger than what the
// remaining bytes could hold, end offsets must point forward inside the window, and nesting is capped.
// Any failure throws SaveDecodeError naming the position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TamselPuzzle {

class SaveReader {
  public:
    static constexpr int kMaxDepth = 32;

    SaveReader(const std::uint8_t* data, std::size_t size) : data_(data), pos_(0), limit_(size) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return limit_ - pos_; }

    std::uint8_t ReadByte();
    bool ReadBool();
    bool ReadHasValue();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    // A byte array of rank 1 (the only array the records hold).
    std::vector<std::uint8_t> ReadByteArray();

    // A 32-bit count of items that take at least minBytesEach bytes each.
    std::int32_t ReadCount(std::string_view what, std::size_t minBytesEach);
    // A 64-bit end offset: must lie ahead inside the window and hold the closing byte.
    std::size_t ReadEndOffset(std::uint8_t closingByte);
    void Expect(std::uint8_t byte, std::string_view what);

    // Moves ahead to an absolute position inside the window (an end offset already checked).
    void SkipTo(std::size_t pos);
    // A reader of the absolute range [from, to) of the same bytes, at the same depth.
    SaveReader Window(std::size_t from, std::size_t to) const;

    // Depth guard for nested values; throws past kMaxDepth.
    class Nest {
      public:
        explicit Nest(SaveReader& r);
        ~Nest() { --r_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

      private:
        SaveReader& r_;
    };

    [[noreturn]] void Fail(std::string_view message) const;

  private:
    void _need(std::size_t n, std::string_view what) const;
    std::uint64_t _getLE(int bytes);

    const std::uint8_t* data_;
    std::size_t pos_;
    std::size_t limit_;
    int depth_ = 0;
};

}  // namespace TamselPuzzle
