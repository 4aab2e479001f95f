/*
 * Decodes packed native records field by field at fixed byte offsets, with Int and Text doing the
 * actual reading. Nothing is cast to a struct, so alignment and the host's byte order do not
 * matter. The offsets must agree with the kSize values in the records header.
 */
#include "platform/MiguRecordReader.h"

#include <cstring>

namespace TamselPuzzle {

// Builds the value in unsigned arithmetic, then copies its bits, so negatives survive: bytes 1E 00
// 00 00 give 30 and FF FF FF FF give -1.
int32_t MiguRecordReader::Int(const std::uint8_t* r, std::size_t offset) {
    const std::uint32_t v =
        static_cast<std::uint32_t>(r[offset]) | static_cast<std::uint32_t>(r[offset + 1]) << 8 |
        static_cast<std::uint32_t>(r[offset + 2]) << 16 | static_cast<std::uint32_t>(r[offset + 3]) << 24;
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

std::string MiguRecordReader::Text(const std::uint8_t* r, std::size_t offset, std::size_t size) {
    const char* begin = reinterpret_cast<const char*>(r + offset);
    // The search stops at the field's end, so a completely filled field does not run on into the
    // next one.
    const void* nul = std::memchr(begin, 0, size);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - begin) : size;
    return std::string(begin, length);
}

MiguCoreStateChanged MiguRecordReader::ReadCoreState(const std::uint8_t* r) {
    return {Text(r, 0, 128), Int(r, 128), Int(r, 132)};
}

MgSDKEventGetPlayerInfo MiguRecordReader::ReadPlayerInfo(const std::uint8_t* r) {
    // Braces fill the members in declaration order, so reordering the struct's strings would still
    // compile but swap their contents.
    return {Text(r, 0, 128), Int(r, 128), Text(r, 132, 64), Text(r, 196, 128)};
}

TagPlayerInfo MiguRecordReader::ReadTagPlayerInfo(const std::uint8_t* r) {
    return {Text(r, 0, 128), Text(r, 128, 64), Text(r, 192, 256), Int(r, 448)};
}

MgSDKUserInfoData MiguRecordReader::ReadUserInfo(const std::uint8_t* r) {
    return {Text(r, 0, 128), Int(r, 128), ReadTagPlayerInfo(r + 132)};
}

MgSDKAntiAddictionBeginEvent MiguRecordReader::ReadAntiAddictionBegin(const std::uint8_t* r) {
    return {Text(r, 0, 128), Int(r, 128) != 0, Text(r, 132, 512)};
}

MgSDKAntiAddictionQueryLeftTimeResult MiguRecordReader::ReadLeftTime(const std::uint8_t* r) {
    return {Text(r, 0, 128), Int(r, 128), Int(r, 132)};
}

AntiAddictionAction MiguRecordReader::ReadAction(const std::uint8_t* r) {
    return {Int(r, 0), Text(r, 4, 64), Text(r, 68, 128), Text(r, 196, 512), Int(r, 708)};
}

MgSDKAntiAddictionCustomizeActions MiguRecordReader::ReadActions(const std::uint8_t* r) {
    MgSDKAntiAddictionCustomizeActions out;
    out.action_count = Int(r, 0);
    // Reads all ten slots whatever action_count says. The first starts at byte 4, the second at
    // 716, the last at 6412.
    for (std::size_t i = 0; i < MgSDKAntiAddictionCustomizeActions::kSlots; ++i)
        out.actions[i] = ReadAction(r + 4 + i * AntiAddictionAction::kSize);
    return out;
}

}  // namespace TamselPuzzle
