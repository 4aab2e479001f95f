// The statistics of the player the token names: an empty object.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class CloudUserInfoForm : public BasePostForm {
  public:
    template <typename S, typename V>
    static void Fields(S&, V&) {}
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
