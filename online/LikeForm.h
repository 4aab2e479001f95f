// A like of a cloud map.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries the three texts of a like and turns them into a JSON object through one field list.
class LikeForm : public BasePostForm {
  public:
    LikeForm() = default;
    LikeForm(std::string mapId_, std::string createTime, std::string userId_)
        : mapId(std::move(mapId_)), create_time(std::move(createTime)), userId(std::move(userId_)) {}
    std::string mapId;
    std::string create_time;
    std::string userId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        // The quoted names are the JSON keys, written in this order, so renaming one changes what
        // is sent.
        v("mapId", s.mapId);
        v("create_time", s.create_time);
        v("userId", s.userId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
