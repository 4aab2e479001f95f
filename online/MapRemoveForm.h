// A cloud map of the player to delete.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

class MapRemoveForm : public BasePostForm {
  public:
    MapRemoveForm() = default;
    explicit MapRemoveForm(std::string mapId_) : mapId(std::move(mapId_)) {}
    std::string mapId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("mapId", s.mapId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
