// A bookmark added to or removed from a cloud map.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/BookmarkOperate.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Pairs a map id with the bookmark state to set, not a toggle: the caller states Add or Remove.
class BookmarkForm : public BasePostForm {
  public:
    BookmarkForm() = default;
    BookmarkForm(std::string id, BookmarkOperate state) : mapId(std::move(id)), operateState(state) {}
    std::string mapId;
    // A form built without arguments therefore asks for removal, with an empty map id.
    BookmarkOperate operateState = BookmarkOperate::Remove;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("mapId", s.mapId);
        v("operateState", s.operateState);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
