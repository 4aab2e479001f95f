// New title and description of a cloud map of the player.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries a map's id with its new texts and turns them into ordered JSON through the shared field
// list.
class MapModifyForm : public BasePostForm {
  public:
    MapModifyForm() = default;
    // Title comes before description here, though the members stand the other way round; both are
    // strings, so swapped arguments would still compile.
    MapModifyForm(std::string id, std::string title, std::string desc)
        : mapId(std::move(id)), mapDesc(std::move(desc)), mapTitle(std::move(title)) {}
    std::string mapId;
    std::string mapDesc;
    std::string mapTitle;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("mapId", s.mapId);
        v("mapDesc", s.mapDesc);
        v("mapTitle", s.mapTitle);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
