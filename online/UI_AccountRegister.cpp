// The library's registration modes.
#include "online/UI_AccountRegister.h"

#include "online/AccountPasswordRegisterForm.h"
#include "online/PhoneCaptchaRegisterForm.h"
#include "online/TamselGame.h"
#include "online/TermText.h"
#include "online/UI_PhoneRegister.h"

namespace TamselPuzzle {

namespace {
// Submits the two registration modes through one shared helper. Each UserUrl refuses while
// checkAction is false; otherwise it builds a form from its inputs, and the form's type picks the
// matching UserModule::Register overload. The answer comes back to the mode, which shows a tip and
// then hands the result and the panel's handler to UrlSuccess or UrlFail.
template <typename Mode, typename Form>
void Register(Mode* mode, const Form& form, UI_UserModeBase::Success successHandle,
              UI_UserModeBase::Fail failHandle) {
    engine::Ref<Mode> self(mode);
    TamselGame::user.Register(
        form,
        [self, successHandle](const SuccessResponse& r) {
            if (!self) return;
            self->ShowTips("MSG/lib_register_success");
            self->UrlSuccess(r, successHandle);
        },
        [self, failHandle](const FailResponse& f) {
            if (!self) return;
            self->ShowTips(TermText::Resolve("MSG/lib_register_failed") + f.message);
            self->UrlFail(f, failHandle);
        });
}
}  // namespace

bool UI_AccountRegister::UserUrl(Success successHandle, Fail failHandle) {
    // CheckInputToAction sets checkAction only when the account and password inputs exist, so they
    // are dereferenced below without a test; the nickname input has no such guarantee and falls
    // back to an empty string.
    if (!checkAction) return false;
    Register(this,
             AccountPasswordRegisterForm(accountInput->InputStr(), passwordInput->InputStr(),
                                         inputNickname ? inputNickname->InputStr() : std::string()),
             std::move(successHandle), std::move(failHandle));
    return true;
}

bool UI_PhoneRegister::UserUrl(Success successHandle, Fail failHandle) {
    if (!checkAction) return false;
    Register(this,
             PhoneCaptchaRegisterForm(phoneInput->InputStr(), captchaInput->InputStr(), registerPassword),
             std::move(successHandle), std::move(failHandle));
    return true;
}

}  // namespace TamselPuzzle
