// The desktop store SDK's event records as the game keeps them, copied out of the SDK's packed
// native records (32-bit little-endian integers and NUL-ended UTF-8 text fields).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace TamselPuzzle {

// kSize is the length of the native record, not of this struct: a 128-byte text and two 4-byte
// integers make 136.
struct MiguCoreStateChanged {
    static constexpr std::size_t kSize = 136;
    std::string user_id;
    int32_t state = 0;
    int32_t result = 0;
};

// 128 + 4 + 64 + 128 bytes make 324.
struct MgSDKEventGetPlayerInfo {
    static constexpr std::size_t kSize = 324;
    std::string user_id;
    int32_t result = 0;
    std::string channel_code;
    std::string device_id;
};

// Embedded in the user info record as well as readable alone; 128 + 64 + 256 + 4 bytes make 452.
struct TagPlayerInfo {
    static constexpr std::size_t kSize = 452;
    std::string user_id;
    std::string nickname;
    std::string avatar_url;
    int32_t level = 0;
};

struct MgSDKUserInfoData {
    // The player part starts at byte 132, and 132 + 452 makes 584.
    static constexpr std::size_t kSize = 584;
    std::string user_id;
    int32_t result = 0;
    TagPlayerInfo user_info;
};

struct MgSDKAntiAddictionBeginEvent {
    static constexpr std::size_t kSize = 644;
    std::string user_id;
    // A 4-byte integer in the native record, where any non-zero value reads as true.
    bool is_minor = false;
    std::string description;
};

struct MgSDKAntiAddictionQueryLeftTimeResult {
    static constexpr std::size_t kSize = 136;
    std::string user_id;
    int32_t result = 0;
    int32_t game_left_seconds = 0;
};

// Here the id comes first: 4 + 64 + 128 + 512 + 4 bytes make 712.
struct AntiAddictionAction {
    static constexpr std::size_t kSize = 712;
    int32_t type_id = 0;  // 1 tip, 2 exit
    std::string type_name;
    std::string title;
    std::string content;
    int32_t display_duration_seconds = 0;
};

struct MgSDKAntiAddictionCustomizeActions {
    static constexpr std::size_t kSlots = 10;
    static constexpr std::size_t kSize = 4 + kSlots * AntiAddictionAction::kSize;
    // Kept as the SDK sent it, so it may not fit the ten slots; bound it before indexing actions.
    int32_t action_count = 0;
    std::array<AntiAddictionAction, kSlots> actions;
};

}  // namespace TamselPuzzle
