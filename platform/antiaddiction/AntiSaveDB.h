// The anti-addiction record's eight typed entries over the record file in use.
#pragma once

#include <string>
#include <vector>

#include "platform/antiaddiction/AntiSaveSystem.h"

namespace OrvelGame::AntiAddiction {

class AntiSaveDB {
  public:
    static bool HasAgreePrivacy() { return AntiSaveSystem::GetInt("HasAgreePrivacy", 0) == 1; }
    static void SetHasAgreePrivacy(bool v) { AntiSaveSystem::SetInt("HasAgreePrivacy", v ? 1 : 0); }
    static std::string BirthDay() { return AntiSaveSystem::GetString("BirthDay", ""); }
    static void SetBirthDay(const std::string& v) { AntiSaveSystem::SetString("BirthDay", v); }
    static int PayAmount() { return AntiSaveSystem::GetInt("PayAmount", 0); }
    static void SetPayAmount(int v) { AntiSaveSystem::SetInt("PayAmount", v); }
    static int PayMonth() { return AntiSaveSystem::GetInt("PayMonth", 0); }
    static void SetPayMonth(int v) { AntiSaveSystem::SetInt("PayMonth", v); }
    static std::string PlayDay() { return AntiSaveSystem::GetString("PlayDay", ""); }
    static void SetPlayDay(const std::string& v) { AntiSaveSystem::SetString("PlayDay", v); }
    static int PlaySeconds() { return AntiSaveSystem::GetInt("PlaySeconds", 0); }
    static void SetPlaySeconds(int v) { AntiSaveSystem::SetInt("PlaySeconds", v); }
    static int GuestPlaySeconds() { return AntiSaveSystem::GetInt("GuestPlaySeconds", 0); }
    static void SetGuestPlaySeconds(int v) { AntiSaveSystem::SetInt("GuestPlaySeconds", v); }
    static bool IsGuest() { return AntiSaveSystem::GetInt("IsGuest", 0) == 1; }
    static void SetIsGuest(bool v) { AntiSaveSystem::SetInt("IsGuest", v ? 1 : 0); }

    static std::string GetString(const std::string& key, const std::string& def = {}) {
        return AntiSaveSystem::GetString(key, def);
    }
    static void SetString(const std::string& key, const std::string& v) { AntiSaveSystem::SetString(key, v); }
    static int GetInt(const std::string& key, int def = 0) { return AntiSaveSystem::GetInt(key, def); }
    static void SetInt(const std::string& key, int v) { AntiSaveSystem::SetInt(key, v); }
    static float GetFloat(const std::string& key, float def = 0.f) {
        return AntiSaveSystem::GetFloat(key, def);
    }
    static void SetFloat(const std::string& key, float v) { AntiSaveSystem::SetFloat(key, v); }

    // Play day and seconds, guest seconds, guest flag and privacy consent cleared (not saved).
    static void CleanPlayInfo();
    static void SaveNow() { AntiSaveSystem::Save(); }

    // The keys whose entries are damaged or foreign in the record file in use: a number that is not
    // one, a negative count, a month outside 1..12, a flag other than 0 or 1, a birthday or play day
    // that is not a date. Empty for a sound record.
    static std::vector<std::string> DamagedEntries();
};

}  // namespace OrvelGame::AntiAddiction
