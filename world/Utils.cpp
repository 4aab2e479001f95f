// Small helpers for angles, map file names and texts shown in the map screens.
#include "world/Utils.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

namespace TamselPuzzle {

float Utils::GetAngleFrom2Pos(const glm::vec3& fromPos, const glm::vec3& toPos) {
    const float radians = static_cast<float>(
        std::atan2(static_cast<double>(toPos.z - fromPos.z), static_cast<double>(toPos.x - fromPos.x)));
    return std::nearbyint(radians * 57.29578f);
}

float Utils::DirectionToDegree(int dir) {
    return static_cast<float>(dir) * 60.0f;
}

std::string Utils::GenerateFileName(const std::string& context) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));

    // A version-4 GUID: only a file name, so the OS random source is fine here.
    std::random_device rd;
    std::array<std::uint8_t, 16> bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t v = rd();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string guid;
    guid.reserve(32);
    for (std::uint8_t b : bytes) {
        guid.push_back(kHex[b >> 4]);
        guid.push_back(kHex[b & 0x0F]);
    }
    return context + "_" + stamp + "_" + guid;
}

std::string Utils::GetPlayTimeString(int sec) {
    const long long s = sec;
    const long long minutes = s >= 0 ? s / 60 : -((-s + 59) / 60);  // floor
    const long long rest = s % 60;
    char buf[64];
    if (rest < 0) {
        std::snprintf(buf, sizeof buf, "%lld:-%02lld", minutes, -rest);
    } else {
        std::snprintf(buf, sizeof buf, "%lld:%02lld", minutes, rest);
    }
    return buf;
}

}  // namespace TamselPuzzle
