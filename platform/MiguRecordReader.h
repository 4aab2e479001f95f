// Copies the desktop store SDK's packed event records out of native memory into game values.
// Each Read takes a pointer to at least the record's kSize bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/MiguSdkRecords.h"

namespace TamselPuzzle {

class MiguRecordReader {
  public:
    // Little-endian 32-bit integer at `offset`.
    static int32_t Int(const std::uint8_t* record, std::size_t offset);
    // The text of a field of `size` bytes: up to its first NUL byte, or the whole field without one.
    static std::string Text(const std::uint8_t* record, std::size_t offset, std::size_t size);

    static MiguCoreStateChanged ReadCoreState(const std::uint8_t* r);
    static MgSDKEventGetPlayerInfo ReadPlayerInfo(const std::uint8_t* r);
    static TagPlayerInfo ReadTagPlayerInfo(const std::uint8_t* r);
    static MgSDKUserInfoData ReadUserInfo(const std::uint8_t* r);
    static MgSDKAntiAddictionBeginEvent ReadAntiAddictionBegin(const std::uint8_t* r);
    static MgSDKAntiAddictionQueryLeftTimeResult ReadLeftTime(const std::uint8_t* r);
    static AntiAddictionAction ReadAction(const std::uint8_t* r);
    static MgSDKAntiAddictionCustomizeActions ReadActions(const std::uint8_t* r);
};

}  // namespace TamselPuzzle
