// A form that names one cloud map by its id; the routes that need nothing more derive from it.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class MapIdForm : public BasePostForm {
  public:
    MapIdForm() = default;
    explicit MapIdForm(std::string mapId_) : mapId(std::move(mapId_)) {}
    std::string mapId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("mapId", s.mapId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
