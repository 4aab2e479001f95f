/*
 * Resets play records and checks stored entries for values that cannot be right. The check changes
 * nothing and returns plain key names, ints before dates.
 */
#include "platform/antiaddiction/AntiSaveDB.h"

#include <climits>

#include "platform/antiaddiction/AntiUtil.h"

namespace OrvelGame::AntiAddiction {

// Birthday and payment entries are left as they are.
void AntiSaveDB::CleanPlayInfo() {
    SetPlayDay("");
    SetPlaySeconds(0);
    SetGuestPlaySeconds(0);
    SetIsGuest(false);
    SetHasAgreePrivacy(false);
}

std::vector<std::string> AntiSaveDB::DamagedEntries() {
    AntiBaseSaveFile& file = AntiSaveSystem::SaveFile();
    std::vector<std::string> damaged;
    struct IntRule {
        const char* key;
        int min;
        int max;
    };
    static constexpr IntRule kInts[] = {
        {"HasAgreePrivacy", 0, 1},   {"PayAmount", 0, INT_MAX},        {"PayMonth", 0, 12},
        {"PlaySeconds", 0, INT_MAX}, {"GuestPlaySeconds", 0, INT_MAX}, {"IsGuest", 0, 1},
    };
    for (const IntRule& rule : kInts) {
        // Checked before the range, because unparsable text may read as 0 and pass. IsWrongKind
        // takes the stored key, GetInt the plain one.
        if (file.IsWrongKind(file.ExchangeKey(rule.key), true)) {
            damaged.push_back(rule.key);
            continue;
        }
        // A missing entry reads as 0, which lies within every range; a PayMonth of 13 is reported.
        const int v = file.GetInt(rule.key, 0);
        if (v < rule.min || v > rule.max) damaged.push_back(rule.key);
    }
    for (const char* key : {"BirthDay", "PlayDay"}) {
        if (file.IsWrongKind(file.ExchangeKey(key), false)) {
            damaged.push_back(key);
            continue;
        }
        const std::string v = file.GetString(key, "");
        // Empty means unset, as CleanPlayInfo leaves PlayDay.
        if (!v.empty() && !AntiUtil::ParseDate(v)) damaged.push_back(key);
    }
    return damaged;
}

}  // namespace OrvelGame::AntiAddiction
