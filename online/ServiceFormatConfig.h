// The settings asset "ServiceFormatConfig": the patterns that account, phone and code inputs are checked
// against. A check finds the pattern anywhere in the text, as a regular-expression search does, so a
// pattern without anchors accepts any text that contains a match.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace TamselPuzzle {

struct ServiceFormatConfig {
    static constexpr std::string_view kAssetName = "settings/ServiceFormatConfig.json";

    std::string phoneRegex = R"(^1(3[0-9]|4[01456879]|5[0-35-9]|6[2567]|7[0-8]|8[0-9]|9[0-35-9])\d{8}$)";
    std::string captchaRegex = R"(\d{6})";
    std::string mailRegex = R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)";
    std::string idCardRegex = R"((^\d{15}$)|(^\d{18}$)|(^\d{17}(\d|X|x)$))";
    std::string postalRegex = R"(^[1-9]\d{5}$)";
    std::string accountRegex = R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)";

    bool CheckMatchForPhone(std::string_view str) const { return IsMatch(str, phoneRegex); }
    bool CheckMatchForCaptcha(std::string_view str) const { return IsMatch(str, captchaRegex); }
    bool CheckMatchForMail(std::string_view str) const { return IsMatch(str, mailRegex); }
    bool CheckMatchForIdCard(std::string_view str) const { return IsMatch(str, idCardRegex); }
    bool CheckMatchForPostal(std::string_view str) const { return IsMatch(str, postalRegex); }
    bool CheckMatchForAccount(std::string_view str) const { return IsMatch(str, accountRegex); }

    // False, with an error logged, for a pattern that is not a valid regular expression.
    static bool IsMatch(std::string_view str, const std::string& pattern);

    // Loaded on first use and held; the defaults above when the asset cannot be loaded.
    static const ServiceFormatConfig& Instance();
    static void Unload();

    static ServiceFormatConfig Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
