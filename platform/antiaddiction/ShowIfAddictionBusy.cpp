/*
 * Keeps a cover object in step with the system's busy state, from start until the subscription is
 * dropped on destruction.
 */
#include "platform/antiaddiction/ShowIfAddictionBusy.h"

#include "engine/core/GameObject.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"

namespace OrvelGame::AntiAddiction {

void ShowIfAddictionBusy::OnStart() {
    token_ = AntiAddictionSystem::OnBusyStateChanged.Subscribe([this] { Apply(); });
    // The event tells only of changes, so the present state is applied by hand.
    Apply();
}

void ShowIfAddictionBusy::Apply() {
    if (dark) dark->SetActive(AntiAddictionSystem::IsBusy());
}

void ShowIfAddictionBusy::OnDestroy() {
    if (token_) AntiAddictionSystem::OnBusyStateChanged.Unsubscribe(token_);
    token_ = 0;
}

}  // namespace OrvelGame::AntiAddiction
