/*
 * Passes the platform start-up's calls on to the AntiAddictionSystem singleton, the AntiSaveDB
 * store and the warning window. The class keeps no state of its own, so what IsRegistered and
 * IsAdult answer is whatever the singleton holds at that moment.
 */
#include "platform/KitAntiAddictionSystem.h"

#include <memory>

#include "platform/SorvanelNetAntiSaveFile.h"
#include "platform/antiaddiction/AddictionWarningWindow.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiSaveDB.h"

namespace TamselPuzzle {

using namespace OrvelGame::AntiAddiction;

// Without a value a null file is handed over. An engaged optional builds a SorvanelNetAntiSaveFile
// even when its string is empty.
void KitAntiAddictionSystem::SetCustomSaveFile(std::optional<std::string> onlineRecordJson) {
    std::shared_ptr<AntiBaseSaveFile> file;
    if (onlineRecordJson) file = std::make_shared<SorvanelNetAntiSaveFile>(*onlineRecordJson);
    AntiAddictionSystem::Instance()->SetCustomSaveFile(std::move(file));
}

void KitAntiAddictionSystem::CleanPlayInfoAndRegistration() {
    AntiSaveDB::CleanPlayInfo();
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SetPayAmount(0);
    // Saving comes last so that the three changes above are made before the store is told to
    // write.
    AntiSaveDB::SaveNow();
}

void KitAntiAddictionSystem::StartSystem() {
    AntiAddictionSystem::Instance()->StartSystem(std::nullopt);
}

bool KitAntiAddictionSystem::IsRegistered() const {
    return AntiAddictionSystem::Instance()->IsRegistered();
}

bool KitAntiAddictionSystem::IsAdult() const {
    return AntiAddictionSystem::Instance()->IsAdult();
}

void KitAntiAddictionSystem::ShowPrivacy() {
    AntiAddictionSystem::Instance()->ShowPrivacy();
}

bool KitAntiAddictionSystem::OpenUnderAgeWarning() {
    return AddictionWarningWindow::Open(AddictionWarningWindow::WarningType::underAgeWarning);
}

}  // namespace TamselPuzzle
