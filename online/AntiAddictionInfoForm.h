// The player's anti-addiction record as one JSON text.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Wraps a text that is already JSON. Since the member is a string, it travels as one quoted value
// inside the form's object, not as a nested object.
class AntiAddictionInfoForm : public BasePostForm {
  public:
    AntiAddictionInfoForm() = default;
    // Explicit, so a bare string is not silently taken for this form.
    explicit AntiAddictionInfoForm(std::string antiAddictionInfo_)
        : antiAddictionInfo(std::move(antiAddictionInfo_)) {}
    std::string antiAddictionInfo;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("antiAddictionInfo", s.antiAddictionInfo);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
