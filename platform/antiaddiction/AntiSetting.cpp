/*
 * Loads the settings asset once, holds it for the whole process and hands out a const reference.
 * Read maps JSON fields onto a default-built object, while Text and Format prepare the strings for
 * display.
 */
#include "platform/antiaddiction/AntiSetting.h"

#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "levels/SettingsAsset.h"

namespace OrvelGame::AntiAddiction {

namespace {
std::optional<AntiSetting>& Held() {
    static std::optional<AntiSetting> held;
    return held;
}
}  // namespace

// The reference points into the held optional, so it must not be kept across Unload.
const AntiSetting& AntiSetting::Instance() {
    auto& held = Held();
    if (!held) {
        auto loaded = TamselPuzzle::SettingsAsset::Load<AntiSetting>(kAssetName);
        if (!loaded.parsed) {
            engine::Log::Error("项目未设置AntiSetting");
        } else {
            for (const auto& e : loaded.errors) engine::Log::Error(e);
        }
        // The value is held even when the asset did not parse, so the error is logged once and not
        // at each call, until Unload.
        held = std::move(loaded.value);
    }
    return *held;
}

void AntiSetting::Unload() {
    Held().reset();
}

// Each field's present value, the struct default, is passed as the fallback for its own key.
AntiSetting AntiSetting::Read(engine::Json::Reader& r) {
    AntiSetting s;
    s.supportAntiAddictionSystem = r.Bool("supportAntiAddictionSystem", s.supportAntiAddictionSystem);
    s.showPrivacy = r.Bool("showPrivacy", s.showPrivacy);
    s.supportGuest = r.Bool("supportGuest", s.supportGuest);
    s.projectName = r.String("projectName", s.projectName);
    s.hasPayContent = r.Bool("hasPayContent", s.hasPayContent);
    const int age = r.Int("aboveAge", 0);
    // Checked before the cast, so no unlisted number becomes an AgeTipType. A 3 is reported as
    // invalid and aboveAge keeps its struct default.
    if (age < 0 || age > 2) {
        r.Invalid("aboveAge", "0, 1 or 2");
    } else {
        s.aboveAge = static_cast<AgeTipType>(age);
    }
    s.ageTipContent = r.String("ageTipContent", s.ageTipContent);
    engine::Json::Reader pay = r.Object("paySetting");
    // Ranges are appended in file order with no check for gaps or overlaps. An omitted limit stays
    // -1, meaning no cap.
    for (engine::Json::Reader& range : pay.Objects("limitSettings")) {
        AntiPayRange p;
        p.minAge = range.Int("minAge", p.minAge);
        p.maxAge = range.Int("maxAge", p.maxAge);
        p.limitMoneyOnce = range.Int("limitMoneyOnce", p.limitMoneyOnce);
        p.limitMoneyMonth = range.Int("limitMoneyMonth", p.limitMoneyMonth);
        s.paySetting.limitSettings.push_back(p);
    }
    s.isHolidayUrl = r.String("isHolidayUrl", s.isHolidayUrl);
    s.isRealIdUrl = r.String("isRealIdUrl", s.isRealIdUrl);
    s.privacyUrl = r.String("privacyUrl", s.privacyUrl);
    s.workdayLimitMinutes = r.Int("workdayLimitMinutes", s.workdayLimitMinutes);
    s.holidayLimitMinutes = r.Int("holidayLimitMinutes", s.holidayLimitMinutes);
    s.guestLimitMinutes = r.Int("guestLimitMinutes", s.guestLimitMinutes);
    s.playHourMin = r.Int("playHourMin", s.playHourMin);
    s.playHourMax = r.Int("playHourMax", s.playHourMax);
    s.warningText = r.String("warningText", s.warningText);
    s.warningText_NoPay = r.String("warningText_NoPay", s.warningText_NoPay);
    s.guestWarningText = r.String("guestWarningText", s.guestWarningText);
    s.timeEndText = r.String("timeEndText", s.timeEndText);
    s.limitHourText = r.String("limitHourText", s.limitHourText);
    s.registerSuccessText_UnderAge = r.String("registerSuccessText_UnderAge", s.registerSuccessText_UnderAge);
    s.playTimeText = r.String("playTimeText", s.playTimeText);
    s.registerSuccessText = r.String("registerSuccessText", s.registerSuccessText);
    s.guestRegisterSuccessText = r.String("guestRegisterSuccessText", s.guestRegisterSuccessText);
    s.guestLoginText = r.String("guestLoginText", s.guestLoginText);
    return s;
}

// Empty text returns before any lookup. Text that is no known term comes back unchanged, which
// lets the asset mix term keys and plain text.
std::string AntiSetting::Text(const std::string& textOrTerm) {
    if (textOrTerm.empty()) return {};
    if (auto t = engine::Localization::TryGet(textOrTerm)) return *t;
    return textOrTerm;
}

// Works on its own copy of the text. "{0}-{1}" with "20" and "21" gives "20-21"; a mark without a
// matching value stays as written.
std::string AntiSetting::Format(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted value, so a value that contains its own mark, such
        // as "{0}", cannot loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

}  // namespace OrvelGame::AntiAddiction
