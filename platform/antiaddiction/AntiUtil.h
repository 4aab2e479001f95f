// Age and identity-number helpers of the anti-addiction rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrvelGame::AntiAddiction {

struct AntiDate {
    int year = 1900;
    int month = 1;
    int day = 1;
    auto operator<=>(const AntiDate&) const = default;
};

class AntiUtil {
  public:
    // Whole years from the birthday to today (the rules' clock).
    static int GetAge(const AntiDate& birthday);
    static int GetAge(const AntiDate& birthday, const AntiDate& today);
    static bool IsBeyondAge(const AntiDate& birthday, int age) { return GetAge(birthday) >= age; }
    // "yyyy-MM-dd" from an 18-character number, "yy-MM-dd" from a 15-character one, else "1900-01-01".
    static std::string GetBrithdayFromIdCard(std::string_view idCard);
    static bool CheckIDCard(std::string_view id);
    // "男" or "女"; empty for a number of another length.
    static std::string GetSexFromIdCard(std::string_view idCard);
    static bool IsChineseName(std::string_view input);
    static bool ContainChinese(std::string_view input);
    static float MinutesToHour(int minutes) { return static_cast<float>(minutes) / 60.f; }

    // "yyyy-MM-dd" or "yy-MM-dd" (read as 19yy: 15-character numbers predate 2000) of a real date.
    static std::optional<AntiDate> ParseDate(std::string_view text);
    static std::string FormatDate(const AntiDate& date);
    static bool IsValidDate(int year, int month, int day);
};

}  // namespace OrvelGame::AntiAddiction
