// The form of the map harness's upload (its difficulty field is spelled as the library spells it).
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class MapPostForm : public BasePostForm {
  public:
    std::string map_title;
    std::string map_desc;
    int difficut = 2;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("map_title", s.map_title);
        v("map_desc", s.map_desc);
        v("difficut", s.difficut);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
