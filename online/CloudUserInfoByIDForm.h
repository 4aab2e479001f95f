// The statistics of one player by id.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries a single user id as the request body; ToJson passes the form to JsonUtils, and Fields
// gives the key under which the id is listed.
class CloudUserInfoByIDForm : public BasePostForm {
  public:
    CloudUserInfoByIDForm() = default;
    explicit CloudUserInfoByIDForm(std::string userId_) : userId(std::move(userId_)) {}
    std::string userId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("userId", s.userId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
