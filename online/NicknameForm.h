// A new nickname for the logged-in player.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// A post body with the single field nickName. ToJson hands the form to JsonUtils, and Fields pairs
// the JSON name with the member, so a new member needs its own line there.
class NicknameForm : public BasePostForm {
  public:
    NicknameForm() = default;
    explicit NicknameForm(std::string nickName_) : nickName(std::move(nickName_)) {}
    std::string nickName;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("nickName", s.nickName);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
