// A phone registration with the SMS code.
#pragma once

#include <string>

#include "online/AccountPasswordForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries a phone number, an SMS code and a password for registration, adding the code to the
// fields of AccountPasswordForm.
class PhoneCaptchaRegisterForm : public AccountPasswordForm {
  public:
    PhoneCaptchaRegisterForm() = default;
    PhoneCaptchaRegisterForm(std::string phone, std::string captcha_, std::string password_)
        : AccountPasswordForm(std::move(phone), std::move(password_), 1, ""), captcha(std::move(captcha_)) {}
    std::string captcha;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        AccountPasswordForm::Fields(s, v);
        v("captcha", s.captcha);
    }
    // Overridden again because ToValue works from the static type of *this; the inherited version
    // would leave captcha out.
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
