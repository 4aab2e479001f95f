// The SMS code button.
#include "online/NetCaptchaButtonForm.h"

#include "engine/core/Log.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "online/PhoneForm.h"
#include "online/TamselGame.h"
#include "online/TermText.h"

namespace TamselPuzzle {

// Asks for an SMS code and blocks further requests while a countdown runs. UrlToGetCaptcha sends
// the number, a success starts CaptchaCountDown, and its end enables the button again. The phone
// check comes before the flag, so its balloon is updated during the countdown too.
bool NetCaptchaButtonForm::CanGetCaptcha() {
    return phoneInputForm && phoneInputForm->CheckInput() && !_gettingCaptcha;
}

void NetCaptchaButtonForm::SetCaptchaButton(bool active) {
    if (buttonGetCaptcha) buttonGetCaptcha->interactable = active;
    // While the countdown runs, the label belongs to it, and resetting the term here would
    // overwrite the seconds.
    if (!_gettingCaptcha) OnlineLayout::SetTerm(textCaptcha.Get(), getCaptchaStr);
}

void NetCaptchaButtonForm::UrlToGetCaptcha() {
    if (!CanGetCaptcha()) return;
    // Disabled before sending, as _gettingCaptcha is set only once the countdown starts.
    SetCaptchaButton(false);
    engine::Ref<NetCaptchaButtonForm> self(this);
    TamselGame::user.SendSms(
        PhoneForm(phoneInputForm->InputStr()),
        [self](const SuccessResponse& r) {
            if (self) self->SendSmsSuccess(r);
        },
        [self](const FailResponse& f) {
            if (self) self->SendSmsFail(f);
        });
}

void NetCaptchaButtonForm::SendSmsSuccess(const SuccessResponse&) {
    StartRoutine(CaptchaCountDown(waitTime));
}

void NetCaptchaButtonForm::SendSmsFail(const FailResponse&) {
    NetworkMessagePanel::ShowErrorMsg("MSG/cannot_send_sms");
}

// With time 3 the label shows 3, 2 and 1, a second each, and the loop ends at 0; a time of 0 skips
// straight to enabling the button.
engine::Routine NetCaptchaButtonForm::CaptchaCountDown(unsigned time) {
    _gettingCaptcha = true;
    while (time != 0) {
        OnlineLayout::SetTerm(textCaptcha.Get(), TermText::Resolve(getCaptchaOverStr) + "(" +
                                                     std::to_string(time) +
                                                     TermText::Resolve("MSG/seconds_short") + ")");
        co_await engine::RealSeconds(1.f);
        --time;
    }
    // Cleared first, because SetCaptchaButton restores the normal label only when this flag is
    // false.
    _gettingCaptcha = false;
    SetCaptchaButton(true);
}

}  // namespace TamselPuzzle
