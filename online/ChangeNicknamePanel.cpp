// The nickname dialog.
#include "online/ChangeNicknamePanel.h"

#include "engine/core/Log.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Builds the nickname dialog and sends the new name to the service. Update keeps the confirm
// button in step with the field's check, and a click sends the text under a wait message. Success
// passes the name to NetworkManager, closes the view and reports it; failure leaves the view open
// with an error.
ChangeNicknamePanel* ChangeNicknamePanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {700.f, 320.f}, &frame);
    auto* panel = view->AddComponent<ChangeNicknamePanel>();
    const glm::vec2 top{0.5f, 1.f};
    OnlineLayout::Term(frame, "Title", "MSG/change_nickname", top, {0.f, -30.f}, {600.f, 50.f}, 30.f);
    auto* field =
        OnlineLayout::Field(frame, "Nickname Field", "MSG/nickname", top, {-90.f, -120.f}, {400.f, 48.f});
    auto* tip = OnlineLayout::Term(frame, "Nickname Tip", "", top, {230.f, -120.f}, {220.f, 48.f}, 18.f);
    tip->color = {1.f, 0.55f, 0.45f, 1.f};
    // The input form sits on the field's own object and is given the field and its tip here, as
    // Update relies on it for both the check and the hint.
    auto* form = field->gameObject()->AddComponent<NetNicknameInputForm>();
    form->inputNickname = field;
    form->text_Tips = tip;
    panel->nicknameInput = form;
    engine::Ref<ChangeNicknamePanel> self(panel);
    panel->confirmButton = OnlineLayout::Button(frame, "Confirm", "MSG/confirm", {0.5f, 0.f}, {-110.f, 30.f},
                                                {200.f, 56.f}, [self] {
                                                    if (self) self->OnClickChangeNickname();
                                                });
    OnlineLayout::Button(frame, "Cancel", "MSG/cancel", {0.5f, 0.f}, {110.f, 30.f}, {200.f, 56.f},
                         [] { HideView(false); });
    panel->_bound = true;
    // Handing this callback over with the view lets the input be initialised again without
    // rebuilding the dialog.
    PanelView::Bind(kViewName, view, [self] {
        if (self && self->nicknameInput) self->nicknameInput->Init();
    });
    return panel;
}

void ChangeNicknamePanel::OnDestroy() {
    if (_bound) PanelView::Unbind(kViewName);
}

void ChangeNicknamePanel::Update() {
    // With no input form the test stops early and the button is disabled.
    const bool ok = nicknameInput && nicknameInput->CheckToTips();
    if (confirmButton) confirmButton->interactable = ok;
}

void ChangeNicknamePanel::OnClickChangeNickname() {
    if (!nicknameInput) return;
    // Copied once and captured by value, so the name announced on success is the one sent, even if
    // the field was edited meanwhile.
    const std::string nickname = nicknameInput->InputStr();
    NetworkMessagePanel::Wait("MSG/please_wait");
    NetworkManager::ServiceModule.ChangeNickname(
        nickname,
        [nickname](const SuccessResponse&) {
            engine::Log::Info("[ChangeNicknamePanel] nickname changed");
            NetworkManager::OnNicknameChanged(nickname);
            HideView(false);
            NetworkMessagePanel::ShowMessage("MSG/nickname_changed", "");
        },
        [](const FailResponse& f) {
            engine::Log::Info("[ChangeNicknamePanel] nickname not changed: " + f.code);
            // An empty message gives the player nothing to read, so the no-answer term takes its
            // place.
            NetworkMessagePanel::ShowErrorMsg(f.message.empty() ? NetworkMessagePanel::kNoAnswerTerm
                                                                : f.message);
        });
}

}  // namespace TamselPuzzle
