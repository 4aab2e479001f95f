/*
 * Runs a screen's show and close steps in a fixed order: at each stage the virtual hook runs
 * first, then the static listeners. The three state flags are set before the hooks that report
 * them.
 */
#include "platform/antiaddiction/AntiScreen.h"

namespace OrvelGame::AntiAddiction {

void AntiScreen::_raise(const std::vector<Notification>& list, AntiScreen* screen) {
    // Iterates a copy, so a listener may add or remove listeners; the change counts from the next
    // raise.
    const auto copy = list;
    for (const auto& n : copy) n(screen);
}

void AntiScreen::Internal_ShowSteps(const Args& arg) {
    if (isOpened) return;
    isOpened = true;
    isShowed = false;
    isClosed = false;
    Target()->SetActive(true);
    OnShowIng(arg);
    _raise(On_ShowingHandle, this);
    isShowed = true;
    OnShowed();
    _raise(On_ShowedHandle, this);
}

void AntiScreen::Internal_CloseSteps() {
    if (!isOpened) return;
    OnClosing();
    _raise(On_ClosingHandle, this);
    isOpened = false;
    isShowed = false;
    _closedStep();
}

void AntiScreen::_closedStep() {
    isClosed = true;
    Target()->SetActive(false);
    OnClosed();
    _raise(On_ClosedHandle, this);
}

void AntiScreen::ShowScreen(const Args& arg) {
    Internal_ShowSteps(arg);
}
void AntiScreen::CloseScreen() {
    Internal_CloseSteps();
}

// Closes without the open check and without the closing hook or its notification.
void AntiScreen::SetClose() {
    isOpened = false;
    isShowed = false;
    _closedStep();
}

void AntiScreen::BackScreen() {
    if (isOpened) OnBackScreenHandle();
}

}  // namespace OrvelGame::AntiAddiction
