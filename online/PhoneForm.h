// The phone number an SMS code is sent to.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class PhoneForm : public BasePostForm {
  public:
    PhoneForm() = default;
    explicit PhoneForm(std::string phone_) : phone(std::move(phone_)) {}
    std::string phone;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("phone", s.phone);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
