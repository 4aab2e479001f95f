/*
 * Fills the kit's tables of windows and template builders, and clears its process-wide state when
 * the engine ends. AntiAddictionSystem::Instance calls OnLoad before it creates the controller,
 * and the shutdown hook added in the controller's Awake calls ResetProcessState.
 */
#include "platform/antiaddiction/AntiAddictionKit.h"

#include "platform/antiaddiction/AddictionPrivacyWindow.h"
#include "platform/antiaddiction/AddictionRegisterWindow.h"
#include "platform/antiaddiction/AddictionWarningWindow.h"
#include "platform/antiaddiction/AgeTipWindow.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiCanvas.h"
#include "platform/antiaddiction/AntiClock.h"
#include "platform/antiaddiction/AntiDarkModal.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiMessageBoard.h"
#include "platform/antiaddiction/AntiSaveSystem.h"
#include "platform/antiaddiction/AntiSetting.h"
#include "platform/antiaddiction/AntiTemplates.h"
#include "platform/antiaddiction/PrivacyDetailWindow.h"

namespace OrvelGame::AntiAddiction {

namespace {
// W must have WINDOW_NAME, RESOURCE_NAME and a static BuildTemplate. AgeTipWindow, for example,
// puts its builder under "Windows/AgeTipWindow".
template <typename W>
void RegisterWindow() {
    AntiGUIControl::RegisterWindow({W::WINDOW_NAME, W::RESOURCE_NAME});
    AntiTemplates::Register(std::string("Windows/") + W::RESOURCE_NAME, &W::BuildTemplate);
}
}  // namespace

void AntiAddictionKit::OnLoad() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    AntiTemplates::Register("AntiCanvas", &AntiCanvas::BuildTemplate);
    AntiTemplates::Register("AntiDarkModal", &AntiDarkModal::BuildTemplate);
    AntiTemplates::Register("AntiMessageBoard", &AntiMessageBoard::BuildTemplate);
    RegisterWindow<AddictionPrivacyWindow>();
    RegisterWindow<PrivacyDetailWindow>();
    RegisterWindow<AddictionRegisterWindow>();
    RegisterWindow<AddictionWarningWindow>();
    RegisterWindow<AgeTipWindow>();
}

// The flag in OnLoad stays set, so a later engine in the same process does not register again.
void AntiAddictionKit::ResetProcessState() {
    AntiGUIControl::Reset();
    AntiSaveSystem::SetCustomSaveFile(nullptr);
    AntiSetting::Unload();
    AntiClock::Reset();
    // The events are static and outlive the controller, so listeners left from the ended engine
    // would still be called by the next one.
    AntiAddictionSystem::OnPlayTimeChanged.Clear();
    AntiAddictionSystem::OnTimeUIStateChanged.Clear();
    AntiAddictionSystem::OnBusyStateChanged.Clear();
}

}  // namespace OrvelGame::AntiAddiction
