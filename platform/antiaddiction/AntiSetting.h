// The anti-addiction settings asset "settings/AntiSetting.json": the rules' numbers, texts (term keys or
// plain text) and the service addresses. A missing field takes the default of a new asset.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "platform/antiaddiction/AgeTipType.h"

namespace OrvelGame::AntiAddiction {

struct AntiSetting {
    static constexpr std::string_view kAssetName = "settings/AntiSetting.json";

    struct AntiPayRange {
        int minAge = 0;           // years, inclusive
        int maxAge = 0;           // years, exclusive
        int limitMoneyOnce = -1;  // fen; negative: no cap
        int limitMoneyMonth = -1;
    };
    struct AntiPaySetting {
        std::vector<AntiPayRange> limitSettings;
    };

    bool supportAntiAddictionSystem = true;
    bool showPrivacy = true;
    bool supportGuest = false;
    std::string projectName;
    bool hasPayContent = false;
    AgeTipType aboveAge = AgeTipType::Eight;
    std::string ageTipContent;
    AntiPaySetting paySetting;
    // Only https addresses are asked (http only on a loopback host, for tests).
    std::string isHolidayUrl = "https://service.example.invalid:3000/isHoliday";
    std::string isRealIdUrl = "https://service.example.invalid:3000/VerifyIdcard";
    std::string privacyUrl = "https://www.example.invalid/Privacy/Privacy_CN.txt";
    int workdayLimitMinutes = 90;
    int holidayLimitMinutes = 180;
    int guestLimitMinutes = 60;
    int playHourMin = 20;
    int playHourMax = 21;
    std::string warningText;
    std::string warningText_NoPay;
    std::string guestWarningText;
    std::string timeEndText;
    std::string limitHourText;
    std::string registerSuccessText_UnderAge;
    std::string playTimeText;
    std::string registerSuccessText = "恭喜您，提交的实名信息认证成功。";
    std::string guestRegisterSuccessText = "身份证认证中，当前为游客模式登录，请24小时后重新认证。";
    std::string guestLoginText = "游客模式登录，请尽快实名认证。";

    // Loaded on first use and held; a missing asset logs "项目未设置AntiSetting" and gives the defaults.
    static const AntiSetting& Instance();
    // Forgets the held asset (tests change it through an asset override).
    static void Unload();

    static AntiSetting Read(engine::Json::Reader& r);

    // A text of the asset as the player reads it: the translation when it is a term key.
    static std::string Text(const std::string& textOrTerm);
    // "{0}", "{1}" replaced by the values.
    static std::string Format(std::string text, const std::vector<std::string>& values);
};

}  // namespace OrvelGame::AntiAddiction
