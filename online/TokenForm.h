// A stored login token, sent to log in again.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class TokenForm : public BasePostForm {
  public:
    TokenForm() = default;
    explicit TokenForm(std::string token_) : token(std::move(token_)) {}
    std::string token;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("token", s.token);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
