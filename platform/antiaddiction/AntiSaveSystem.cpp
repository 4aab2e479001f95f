/*
 * Holds the one shared record file that the static accessors go through, creating the preferences
 * one on demand.
 */
#include "platform/antiaddiction/AntiSaveSystem.h"

#include "platform/antiaddiction/AntiSaveFileForPlayerPrefs.h"

namespace OrvelGame::AntiAddiction {

namespace {
// A function-local static, built at first call, so other static initialisers can use it.
std::shared_ptr<AntiBaseSaveFile>& Current() {
    static std::shared_ptr<AntiBaseSaveFile> file;
    return file;
}
}  // namespace

AntiBaseSaveFile& AntiSaveSystem::SaveFile() {
    auto& file = Current();
    if (!file) file = std::make_shared<AntiSaveFileForPlayerPrefs>();
    return *file;
}

void AntiSaveSystem::SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
    Current() = std::move(file);
}

}  // namespace OrvelGame::AntiAddiction
