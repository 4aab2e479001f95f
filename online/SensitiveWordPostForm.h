// A text the service checks for sensitive words.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries one text to the service as a JSON object with the single key "content".
class SensitiveWordPostForm : public BasePostForm {
  public:
    SensitiveWordPostForm() = default;
    explicit SensitiveWordPostForm(std::string content_) : content(std::move(content_)) {}
    std::string content;

    // S is deduced, so the same field list serves a const form when ToJson writes it.
    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("content", s.content);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
