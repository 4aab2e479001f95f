// Byte output of the record encoding.
#include "levels/save/SaveWriter.h"

#include <bit>
#include <cstring>

namespace TamselPuzzle {

// Appends values to one growing buffer, lowest byte first whatever the host's byte order. Integers
// and the raw bits of floats share one shift loop. For a framed block the caller keeps the offset
// returned by ReserveEndOffset and hands it to PatchEndOffset once the block's content is written.
void SaveWriter::_putLE(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) buf_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void SaveWriter::_patchLE(std::size_t at, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) buf_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void SaveWriter::WriteInt32(std::int32_t v) {
    _putLE(static_cast<std::uint32_t>(v), 4);
}
void SaveWriter::WriteInt64(std::int64_t v) {
    _putLE(static_cast<std::uint64_t>(v), 8);
}
void SaveWriter::WriteFloat(float v) {
    _putLE(std::bit_cast<std::uint32_t>(v), 4);
}
void SaveWriter::WriteDouble(double v) {
    _putLE(std::bit_cast<std::uint64_t>(v), 8);
}

void SaveWriter::WriteString(std::string_view s) {
    std::uint64_t n = s.size();
    // Seven bits per byte, low group first, with 0x80 set while more bytes follow: length 300
    // becomes 0xAC 0x02, and an empty string is the single byte 0.
    while (n >= 0x80) {
        buf_.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    buf_.push_back(static_cast<std::uint8_t>(n));
    buf_.insert(buf_.end(), s.begin(), s.end());
}

void SaveWriter::WriteByteArray(const std::vector<std::uint8_t>& bytes) {
    WriteInt32(1);
    WriteInt32(static_cast<std::int32_t>(bytes.size()));
    std::size_t at = buf_.size();
    buf_.resize(at + 2 * bytes.size());
    std::uint8_t* out = buf_.data() + at;
    for (std::uint8_t b : bytes) {
        *out++ = 1;
        *out++ = b;
    }
}

std::size_t SaveWriter::ReserveEndOffset() {
    std::size_t at = buf_.size();
    buf_.resize(at + 8, 0);
    return at;
}

void SaveWriter::PatchEndOffset(std::size_t at) {
    _patchLE(at, buf_.size(), 8);
}

}  // namespace TamselPuzzle
