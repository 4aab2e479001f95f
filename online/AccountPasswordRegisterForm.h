// An account registration: the proof is an account name.
#pragma once

#include <string>

#include "online/AccountPasswordForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Narrows the credentials form to registration by account name and adds no field of its own.
class AccountPasswordRegisterForm : public AccountPasswordForm {
  public:
    AccountPasswordRegisterForm() = default;
    // The base gets type 0 and an empty nickname. The body then stores the real one, as an
    // inherited member cannot stand in this initializer list.
    AccountPasswordRegisterForm(std::string proof_, std::string password_, std::string nickname_)
        : AccountPasswordForm(std::move(proof_), std::move(password_), 0, "") {
        nickName = std::move(nickname_);
    }

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        AccountPasswordForm::Fields(s, v);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
