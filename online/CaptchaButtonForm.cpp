// The library's SMS code button.
#include "online/CaptchaButtonForm.h"

#include "online/PhoneForm.h"
#include "online/TamselGame.h"
#include "online/TermText.h"

namespace TamselPuzzle {

// Requests an SMS code and blocks further requests while a countdown runs. UrlToGetCaptcha
// disables the button, success starts CaptchaCountDown, and a failure puts the service's message
// in the phone field's tip. The default label is left unset during the countdown, which writes its
// own.
void CaptchaButtonForm::SetCaptchaButton(bool active) {
    if (button_GetCaptcha) button_GetCaptcha->interactable = active;
    if (!gettingCaptcha) OnlineLayout::SetTerm(text_Captcha.Get(), getCaptchaStr);
}

void CaptchaButtonForm::UrlToGetCaptcha() {
    if (!CanGetCaptcha()) return;
    SetCaptchaButton(false);
    engine::Ref<CaptchaButtonForm> self(this);
    TamselGame::user.SendSms(
        PhoneForm(relationInputForm->InputStr()),
        [self](const SuccessResponse&) {
            if (self) self->StartRoutine(self->CaptchaCountDown(self->waitTime));
        },
        [self](const FailResponse& f) {
            if (self && self->relationInputForm)
                OnlineLayout::SetTerm(self->relationInputForm->text_Tips.Get(), f.message);
        });
}

engine::Routine CaptchaButtonForm::CaptchaCountDown(unsigned r_time) {
    gettingCaptcha = true;
    // Testing before the decrement keeps the unsigned count from wrapping; a wait of 0 skips the
    // loop.
    while (r_time != 0) {
        OnlineLayout::SetTerm(text_Captcha.Get(), TermText::Resolve(getCaptchaOverStr) + "(" +
                                                      std::to_string(r_time) +
                                                      TermText::Resolve("MSG/seconds_short") + ")");
        co_await engine::RealSeconds(1.f);
        --r_time;
    }
    // Must drop before the next call, or the label would stay at the last count.
    gettingCaptcha = false;
    SetCaptchaButton(true);
}

}  // namespace TamselPuzzle
