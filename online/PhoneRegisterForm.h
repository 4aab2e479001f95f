// The game's phone registration.
#pragma once

#include <string>

#include "online/JsonUtils.h"
#include "online/PhoneCaptchaRegisterForm.h"

namespace TamselPuzzle {

// Extends the phone registration with a nickname and an operate type, both kept in inherited
// members.
class PhoneRegisterForm : public PhoneCaptchaRegisterForm {
  public:
    PhoneRegisterForm() = default;
    // The code comes before the phone here, the reverse of the base constructor. Both are strings,
    // so swapped arguments would still compile.
    PhoneRegisterForm(std::string captcha_, std::string phone, std::string password_, std::string nickName_,
                      int operateType_)
        : PhoneCaptchaRegisterForm(std::move(phone), std::move(captcha_), std::move(password_)) {
        nickName = std::move(nickName_);
        operateType = operateType_;
    }

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        PhoneCaptchaRegisterForm::Fields(s, v);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
