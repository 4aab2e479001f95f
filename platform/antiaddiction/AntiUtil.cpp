/*
 * Validates identity numbers and reads birthday, sex and age from them, alongside date parsing and
 * checks for Chinese text. The extraction helpers look only at the length and slice fixed
 * positions, so CheckIDCard should be passed first if the content matters. A birthday string taken
 * from a number is in a form ParseDate accepts, and the resulting date feeds GetAge.
 */
#include "platform/antiaddiction/AntiUtil.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/ui/Utf8.h"
#include "platform/antiaddiction/AntiClock.h"

namespace OrvelGame::AntiAddiction {

namespace {
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

int Number(std::string_view s) {
    // atoi needs a terminated string, which a view into a longer number is not, hence the copy.
    return std::atoi(std::string(s).c_str());
}

bool IsProvince(std::string_view two) {
    static constexpr std::string_view kCodes =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x8"
        "2x91";
    // Each entry is two digits plus a separator, so a step of 3 lands on codes only and a match
    // cannot straddle two neighbours.
    for (std::size_t i = 0; i + 2 <= kCodes.size(); i += 3)
        if (kCodes.substr(i, 2) == two) return true;
    return false;
}

// Characters outside this one range, such as Latin letters, digits and punctuation, do not count
// as Chinese.
bool IsHan(char32_t c) {
    return c >= U'\u4E00' && c <= U'\u9FBB';
}
}  // namespace

bool AntiUtil::IsValidDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int max = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= max;
}

std::optional<AntiDate> AntiUtil::ParseDate(std::string_view t) {
    AntiDate d;
    if (t.size() == 10 && t[4] == '-' && t[7] == '-' && AllDigits(t.substr(0, 4)) &&
        AllDigits(t.substr(5, 2)) && AllDigits(t.substr(8, 2))) {
        d = {Number(t.substr(0, 4)), Number(t.substr(5, 2)), Number(t.substr(8, 2))};
    } else if (t.size() == 8 && t[2] == '-' && t[5] == '-' && AllDigits(t.substr(0, 2)) &&
               AllDigits(t.substr(3, 2)) && AllDigits(t.substr(6, 2))) {
        d = {1900 + Number(t.substr(0, 2)), Number(t.substr(3, 2)), Number(t.substr(6, 2))};
    } else {
        return std::nullopt;
    }
    // The shape alone is not enough: 2023-02-30 has the right form and is still refused.
    if (!IsValidDate(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

std::string AntiUtil::FormatDate(const AntiDate& date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buf;
}

int AntiUtil::GetAge(const AntiDate& birthday, const AntiDate& today) {
    int age = today.year - birthday.year;
    // One year less until the birthday is reached: born 2010-09-15, the age on 2024-09-14 is 14 -
    // 1 = 13, and 14 the next day. Someone born on 29 February turns a year older on 1 March in
    // common years.
    if (today.month < birthday.month || (today.month == birthday.month && today.day < birthday.day)) --age;
    return age;
}

int AntiUtil::GetAge(const AntiDate& birthday) {
    return GetAge(birthday, AntiClock::Today());
}

std::string AntiUtil::GetBrithdayFromIdCard(std::string_view id) {
    if (id.size() == 18)
        return std::string(id.substr(6, 4)) + "-" + std::string(id.substr(10, 2)) + "-" +
               std::string(id.substr(12, 2));
    if (id.size() == 15)
        return std::string(id.substr(6, 2)) + "-" + std::string(id.substr(8, 2)) + "-" +
               std::string(id.substr(10, 2));
    return "1900-01-01";
}

// Tests run from form to content, since the later ones convert characters to numbers and rely on
// digits being there. Any length other than 15 or 18 fails.
bool AntiUtil::CheckIDCard(std::string_view id) {
    if (id.size() == 18) {
        const std::string_view first17 = id.substr(0, 17);
        // Seventeen digits with a value of at least 10^16 means the first digit is not zero.
        if (!AllDigits(first17) ||
            std::strtoll(std::string(first17).c_str(), nullptr, 10) < 10000000000000000LL)
            return false;
        std::string whole(id);
        // The first 17 are known to be digits, so this can only affect the last place, where an x
        // is allowed; it becomes 0 just for the digit test.
        for (char& c : whole)
            if (c == 'x' || c == 'X') c = '0';
        if (!AllDigits(whole)) return false;
        if (!IsProvince(id.substr(0, 2))) return false;
        if (!IsValidDate(Number(id.substr(6, 4)), Number(id.substr(10, 2)), Number(id.substr(12, 2))))
            return false;
        static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
        static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
        int sum = 0;
        // Each digit times its weight is summed, and the remainder by 11 picks the expected last
        // character: a sum of 156 leaves 2, which selects 'x'.
        for (int i = 0; i < 17; ++i) sum += (id[i] - '0') * kWeights[i];
        // Lowered so that a capital X matches the table's 'x'.
        const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(id[17])));
        return kCheck[sum % 11] == last;
    }
    if (id.size() == 15) {
        if (!AllDigits(id) || std::strtoll(std::string(id).c_str(), nullptr, 10) < 100000000000000LL)
            return false;
        if (!IsProvince(id.substr(0, 2))) return false;
        // The short form has a two-digit year and no check character, so the date is the last
        // test.
        return IsValidDate(1900 + Number(id.substr(6, 2)), Number(id.substr(8, 2)), Number(id.substr(10, 2)));
    }
    return false;
}

std::string AntiUtil::GetSexFromIdCard(std::string_view id) {
    std::string_view digits;
    if (id.size() == 18)
        digits = id.substr(14, 3);
    else if (id.size() == 15)
        digits = id.substr(12, 3);
    else
        return {};
    // The parity of the three-digit sequence decides: 123 is odd and gives "男", 124 gives "女".
    return Number(digits) % 2 == 0 ? "女" : "男";
}

bool AntiUtil::IsChineseName(std::string_view input) {
    const std::u32string cps = engine::ui::Utf8::Decode(input);
    // Counted in decoded characters, not bytes; a single Han character takes three bytes in UTF-8
    // and is still too short.
    if (cps.size() < 2) return false;
    for (char32_t c : cps)
        if (!IsHan(c)) return false;
    return true;
}

bool AntiUtil::ContainChinese(std::string_view input) {
    for (char32_t c : engine::ui::Utf8::Decode(input))
        if (IsHan(c)) return true;
    return false;
}

}  // namespace OrvelGame::AntiAddiction
