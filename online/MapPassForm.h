// A finished run of a cloud map.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Reports one finished run as ordered JSON, built by ToJson from the field list.
class MapPassForm : public BasePostForm {
  public:
    MapPassForm() = default;
    // The arguments come in another order than the members, whose initializers follow their
    // declaration. Three ints stand side by side, difficult, passTime and id, so a swap compiles:
    // with 3, 120, 7 the JSON holds difficult 3, id 7 and passTime 120.
    MapPassForm(std::string mapId_, std::string userId_, int difficult_, int passTime_, int id_,
                std::string createTime_)
        : createTime(std::move(createTime_)),
          difficult(difficult_),
          id(id_),
          mapId(std::move(mapId_)),
          passTime(passTime_),
          userId(std::move(userId_)) {}
    std::string createTime;
    int difficult = 0;
    int id = 0;
    std::string mapId;
    int passTime = 0;
    std::string userId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("createTime", s.createTime);
        v("difficult", s.difficult);
        v("id", s.id);
        v("mapId", s.mapId);
        v("passTime", s.passTime);
        v("userId", s.userId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
