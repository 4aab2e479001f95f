// Small helpers for angles, map file names and texts shown in the map screens.
#include "world/Utils.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/data/Localization.h"

namespace TamselPuzzle {
namespace {

// True when the text holds only white space (the Unicode white-space characters), or nothing.
// Bytes that are not valid UTF-8 count as visible text.
bool IsBlank(std::string_view s) {
    // Decodes one code point per pass and leaves at the first visible one, so an empty text never
    // enters the loop and counts as blank.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0;
        std::size_t len = 0;
        if (b0 < 0x80) {
            cp = b0;
            len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            // For example, the bytes E3 80 80 start as 3 here and grow by six bits per
            // continuation byte to 0x3000, which is in the white-space list below.
            cp = b0 & 0x0F;
            len = 3;
        } else {
            return false;  // 4-byte sequences hold no white space; invalid lead bytes are text
        }
        // A sequence cut off at the end of the text must be turned away before the loop below
        // reads past the view.
        if (i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        const bool space = (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 ||
                           cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
                           cp == 0x202F || cp == 0x205F || cp == 0x3000;
        if (!space) return false;
        i += len;
    }
    return true;
}

}  // namespace

// World z takes the place of y, so a target straight along +z gives 90. Results span -180 to 180,
// the range Port::FromAngle expects, and two equal positions give 0.
float Utils::GetAngleFrom2Pos(const glm::vec3& fromPos, const glm::vec3& toPos) {
    const float radians = static_cast<float>(
        std::atan2(static_cast<double>(toPos.z - fromPos.z), static_cast<double>(toPos.x - fromPos.x)));
    return std::nearbyint(radians * 57.29578f);
}

// Not the inverse of Port::FromAngle: direction 0 gives 0 degrees, which FromAngle maps to port 1.
// Nothing wraps, so 7 gives 420.
float Utils::DirectionToDegree(int dir) {
    return static_cast<float>(dir) * 60.0f;
}

std::string Utils::GenerateFileName(const std::string& context) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the two parts of the stamp describe one
    // instant.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // Fills the caller's own struct instead of the shared buffer of localtime, so calls on other
    // threads cannot overwrite it.
    localtime_r(&t, &local);
    char stamp[96];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. Zero padding keeps every
    // field at a fixed width.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));

    // A version-4 GUID: only a file name, so the OS random source is fine here.
    std::random_device rd;
    std::array<std::uint8_t, 16> bytes;
    // Each draw supplies four bytes, lowest first, so four draws fill the array.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t v = rd();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    // The upper half of byte 6 holds the version and the top two bits of byte 8 the variant, so
    // the 13th hex digit is 4 and the 17th is 8, 9, a or b.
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
    // Widened first, because negating the smallest int would overflow.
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

namespace TamselPuzzle {

// Returns an owned string, so the result does not depend on the viewed text staying alive. Spaces
// around visible text are kept; nothing is trimmed.
std::string Utils::AvoidEmptyMapTitle(std::string_view s) {
    return IsBlank(s) ? engine::Localization::Get("Menu/level_title_placeholder") : std::string(s);
}

std::string Utils::AvoidEmptyMapDesc(std::string_view s) {
    return IsBlank(s) ? engine::Localization::Get("Menu/level_info_placeholder") : std::string(s);
}

}  // namespace TamselPuzzle
