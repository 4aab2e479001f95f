// A login or registration form: the proof is an account name (operateType 0) or a phone number (1).
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries sign-in credentials as four fields, which Fields passes to a visitor and ToJson turns
// into one object. The registration forms built on it visit these four before their own.
class AccountPasswordForm : public BasePostForm {
  public:
    AccountPasswordForm() = default;
    AccountPasswordForm(std::string proof_, std::string password_, int operateType_, std::string nickName_)
        : operateType(operateType_),
          proof(std::move(proof_)),
          password(std::move(password_)),
          nickName(std::move(nickName_)) {}
    int operateType = 0;
    std::string proof;
    std::string password;
    std::string nickName;

    // S has to accept a const form, because ToJson is const and passes *this.
    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("operateType", s.operateType);
        v("proof", s.proof);
        v("password", s.password);
        v("nickName", s.nickName);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
