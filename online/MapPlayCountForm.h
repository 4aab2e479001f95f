// A cloud map that was started once more.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class MapPlayCountForm : public BasePostForm {
  public:
    MapPlayCountForm() = default;
    explicit MapPlayCountForm(std::string mapId_) : mapId(std::move(mapId_)) {}
    std::string mapId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("mapId", s.mapId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
