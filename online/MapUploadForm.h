// The form of a map upload.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries the difficulty and texts that go with an uploaded map, as ordered JSON whose keys are
// the member names.
class MapUploadForm : public BasePostForm {
  public:
    MapUploadForm() = default;
    // Title precedes description here but follows it among the members; both are strings, so a
    // swap goes unnoticed by the compiler.
    MapUploadForm(int diff, std::string title, std::string desc)
        : difficult(diff), map_desc(std::move(desc)), map_title(std::move(title)) {}
    int difficult = 0;
    std::string map_desc;
    std::string map_title;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("difficult", s.difficult);
        v("map_desc", s.map_desc);
        v("map_title", s.map_title);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
