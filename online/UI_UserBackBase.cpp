// The library's account panels.
#include "online/UI_UserBackBase.h"

#include "online/OnlineLayout.h"

namespace TamselPuzzle {

// Drives the panel's modes: one is active at a time, and the others are hidden. SwitchMode picks
// it, UpdateAction keeps the action button in step with its inputs, and ActionToUrl submits it.
// Current yields null for an empty list or an unset entry, so callers must test it.
UI_UserModeBase* UI_UserBackBase::Current() const {
    if (modeArr.empty()) return nullptr;
    return modeArr[static_cast<std::size_t>(currentLoginIndex)].Get();
}

void UI_UserBackBase::Init() {
    // Starting on the last index makes SwitchMode's step wrap to the first mode: with three modes,
    // 2 becomes (2 + 1) % 3 = 0.
    currentLoginIndex = static_cast<int>(modeArr.size()) - 1;
    SwitchMode(true);
}

void UI_UserBackBase::SwitchMode(bool needInit) {
    if (modeArr.empty()) return;
    currentLoginIndex = (currentLoginIndex + 1) % static_cast<int>(modeArr.size());
    for (auto& mode : modeArr) {
        if (!mode) continue;
        if (needInit) mode->Init();
        mode->gameObject()->SetActive(false);
    }
    UI_UserModeBase* current = Current();
    if (!current) return;
    current->gameObject()->SetActive(true);
    OnlineLayout::SetTerm(text_Switch.Get(), current->switchStr);
    current->CheckInputToAction();
}

void UI_UserBackBase::UpdateAction() {
    UI_UserModeBase* current = Current();
    if (!current) return;
    current->CheckInputToAction();
    SetActionButton(current->checkAction);
}

void UI_UserBackBase::ActionToUrl() {
    UI_UserModeBase* current = Current();
    if (!current) return;
    // The answer may arrive after the panel is gone, so the callbacks test this reference first.
    engine::Ref<UI_UserBackBase> self(this);
    current->UserUrl(
        [self](const SuccessResponse& r) {
            if (self) self->UrlSuccess(r);
        },
        [self](const FailResponse& f) {
            if (self) self->UrlFail(f);
        });
}

}  // namespace TamselPuzzle
