// Bounds-checked input of the record encoding.
#include "levels/save/SaveReader.h"

#include <bit>
#include <limits>

#include "engine/core/Log.h"
#include "levels/save/SaveDecodeError.h"

namespace TamselPuzzle {

// Turns a bounded run of bytes into typed values by moving one cursor, pos_, towards limit_. Space
// is checked before data_ is touched, because _getLE and the byte array loop index without checks
// of their own. Fail reports pos_ as it stands, so several methods test a byte before stepping
// past it, or step back, to name the offending byte. Window makes a second cursor over the same
// buffer whose positions stay absolute, so stored end offsets compare directly with pos_.
void SaveReader::Fail(std::string_view message) const {
    throw SaveDecodeError(engine::Str("record bytes damaged at byte ", pos_, ": ", message));
}

void SaveReader::_need(std::size_t n, std::string_view what) const {
    if (Remaining() < n) {
        Fail(engine::Str("truncated: ", what, " needs ", n, " bytes, ", Remaining(), " left"));
    }
}

// The caller must have run _need for the same count. Lowest byte first: 2C 01 00 00 gives 0x2C +
// (0x01 << 8) = 300. Widening comes before the shift, which reaches 56 bits for eight bytes.
std::uint64_t SaveReader::_getLE(int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += bytes;
    return v;
}

std::uint8_t SaveReader::ReadByte() {
    _need(1, "byte");
    return data_[pos_++];
}

bool SaveReader::ReadBool() {
    _need(1, "bool");
    std::uint8_t b = data_[pos_];
    if (b > 1) Fail(engine::Str("bool byte ", int(b), " is neither 0 nor 1"));
    ++pos_;
    return b == 1;
}

bool SaveReader::ReadHasValue() {
    _need(1, "has-value byte");
    std::uint8_t b = data_[pos_];
    if (b > 1) Fail(engine::Str("has-value byte ", int(b), " is neither 0 nor 1"));
    ++pos_;
    return b == 1;
}

std::int32_t SaveReader::ReadInt32() {
    _need(4, "int");
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_getLE(4)));
}

std::int64_t SaveReader::ReadInt64() {
    _need(8, "long");
    return static_cast<std::int64_t>(_getLE(8));
}

float SaveReader::ReadFloat() {
    _need(4, "float");
    return std::bit_cast<float>(static_cast<std::uint32_t>(_getLE(4)));
}

double SaveReader::ReadDouble() {
    _need(8, "double");
    return std::bit_cast<double>(_getLE(8));
}

std::string SaveReader::ReadString() {
    std::uint64_t len = 0;
    // Seven bits per byte, low group first, with the high bit set while more follow: AC 02 gives
    // 0x2C + (2 << 7) = 300. Five bytes can carry 35 bits, hence the 64-bit sum and the range
    // check after the loop.
    for (int i = 0;; ++i) {
        if (i == 5) Fail("string length prefix longer than 5 bytes");
        std::uint8_t b = ReadByte();
        len |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    if (len > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail("string length out of range");
    }
    _need(static_cast<std::size_t>(len), "string");
    std::string s(reinterpret_cast<const char*>(data_ + pos_), static_cast<std::size_t>(len));
    pos_ += static_cast<std::size_t>(len);
    return s;
}

std::vector<std::uint8_t> SaveReader::ReadByteArray() {
    std::int32_t rank = ReadInt32();
    if (rank != 1) Fail(engine::Str("byte array of rank ", rank, " where rank 1 is expected"));
    // An element takes two bytes, its has-value byte and the byte itself, so a count that passes
    // here keeps the loop below inside the window.
    std::int32_t n = ReadCount("byte array", 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(n));
    const std::uint8_t* in = data_ + pos_;
    for (std::int32_t i = 0; i < n; ++i) {
        if (in[2 * i] != 1) {
            pos_ += 2 * static_cast<std::size_t>(i);
            Fail("byte array element without a value");
        }
        out[i] = in[2 * i + 1];
    }
    pos_ += 2 * static_cast<std::size_t>(n);
    return out;
}

std::int32_t SaveReader::ReadCount(std::string_view what, std::size_t minBytesEach) {
    std::int32_t n = ReadInt32();
    if (n < 0) Fail(engine::Str(what, " count ", n, " is negative"));
    // Dividing avoids an overflow in n * minBytesEach. With 10 bytes left and 3 per item, 10 / 3 =
    // 3, so a count of 4 is refused before the caller allocates for it.
    if (minBytesEach > 0 && static_cast<std::size_t>(n) > Remaining() / minBytesEach) {
        Fail(engine::Str(what, " count ", n, " exceeds the ", Remaining(), " bytes left"));
    }
    return n;
}

std::size_t SaveReader::ReadEndOffset(std::uint8_t closingByte) {
    std::int64_t end = ReadInt64();
    // An offset equal to pos_ is accepted, meaning empty content; limit_ is not, since the closing
    // byte must be readable there.
    if (end < static_cast<std::int64_t>(pos_) || static_cast<std::uint64_t>(end) >= limit_) {
        Fail(engine::Str("end offset ", end, " is not ahead inside the data"));
    }
    if (data_[end] != closingByte) Fail(engine::Str("end offset ", end, " does not hold the closing mark"));
    return static_cast<std::size_t>(end);
}

void SaveReader::Expect(std::uint8_t byte, std::string_view what) {
    std::uint8_t b = ReadByte();
    if (b != byte) {
        --pos_;
        Fail(engine::Str("expected ", what, ", found byte ", int(b)));
    }
}

void SaveReader::SkipTo(std::size_t pos) {
    if (pos < pos_ || pos > limit_) Fail(engine::Str("cannot move to byte ", pos));
    pos_ = pos;
}

SaveReader SaveReader::Window(std::size_t from, std::size_t to) const {
    SaveReader r(data_, to);
    r.pos_ = from;
    // Carried over so that values read through the window still count towards kMaxDepth.
    r.depth_ = depth_;
    return r;
}

SaveReader::Nest::Nest(SaveReader& r) : r_(r) {
    // Tested before the increment: a throwing constructor runs no destructor, so depth_ stays
    // balanced.
    if (r_.depth_ >= kMaxDepth) r_.Fail("values nested too deeply");
    ++r_.depth_;
}

}  // namespace TamselPuzzle
