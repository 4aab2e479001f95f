// The game's account registration, with a code field.
#pragma once

#include <string>

#include "online/AccountPasswordRegisterForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Extends the name registration with a code that is visited after the inherited fields.
class AccountRegisterForm : public AccountPasswordRegisterForm {
  public:
    AccountRegisterForm() = default;
    AccountRegisterForm(std::string captcha_, std::string proof_, std::string password_,
                        std::string nickName_, int operateType_)
        : AccountPasswordRegisterForm(std::move(proof_), std::move(password_), std::move(nickName_)),
          captcha(std::move(captcha_)) {
        // The base constructor has already set 0, so this must come after it: passing 1 ends as 1.
        operateType = operateType_;
    }
    std::string captcha;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        AccountPasswordRegisterForm::Fields(s, v);
        v("captcha", s.captcha);
    }
    // Fields is static, so without this override the inherited ToJson would leave captcha out.
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
