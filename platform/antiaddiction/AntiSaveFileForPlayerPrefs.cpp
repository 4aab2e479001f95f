/*
 * Passes typed reads, writes and the save straight to the engine's static preferences, using the
 * stored key unchanged. Nothing is held here, so two objects that use the same stored key reach
 * the same preference. Setting and saving are separate calls.
 */
#include "platform/antiaddiction/AntiSaveFileForPlayerPrefs.h"

#include <climits>

#include "engine/data/Prefs.h"

namespace OrvelGame::AntiAddiction {

// A missing key counts as right. A present one is read twice with different defaults: if both
// defaults come back, the entry could not be read as the wanted kind.
bool AntiSaveFileForPlayerPrefs::IsWrongKind(const std::string& storedKey, bool wantInt) {
    if (!engine::Prefs::HasKey(storedKey)) return false;
    // One probe would misjudge a stored INT_MIN; the second then returns INT_MIN, not INT_MAX, so
    // the entry passes.
    if (wantInt)
        return engine::Prefs::GetInt(storedKey, INT_MIN) == INT_MIN &&
               engine::Prefs::GetInt(storedKey, INT_MAX) == INT_MAX;
    return engine::Prefs::GetString(storedKey, "\x01") == "\x01" &&
           engine::Prefs::GetString(storedKey, "\x02") == "\x02";
}

void AntiSaveFileForPlayerPrefs::SetStringImplement(const std::string& storedKey, const std::string& value) {
    engine::Prefs::SetString(storedKey, value);
}
std::string AntiSaveFileForPlayerPrefs::GetStringImplement(const std::string& storedKey,
                                                           const std::string& def) {
    return engine::Prefs::GetString(storedKey, def);
}
void AntiSaveFileForPlayerPrefs::SetFloatImplement(const std::string& storedKey, float value) {
    engine::Prefs::SetFloat(storedKey, value);
}
float AntiSaveFileForPlayerPrefs::GetFloatImplement(const std::string& storedKey, float def) {
    return engine::Prefs::GetFloat(storedKey, def);
}
void AntiSaveFileForPlayerPrefs::SetIntImplement(const std::string& storedKey, int value) {
    engine::Prefs::SetInt(storedKey, value);
}
int AntiSaveFileForPlayerPrefs::GetIntImplement(const std::string& storedKey, int def) {
    return engine::Prefs::GetInt(storedKey, def);
}
void AntiSaveFileForPlayerPrefs::SaveNowImplement() {
    engine::Prefs::Save();
}

}  // namespace OrvelGame::AntiAddiction
