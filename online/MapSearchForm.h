// One page of a cloud map search.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"
#include "online/MapSearchFilterType.h"
#include "online/MapSearchSortOrder.h"
#include "online/MapSearchType.h"

namespace TamselPuzzle {

// Describes one search request, with defaults that already form a complete query, and turns it
// into ordered JSON through the field list. The filter, type and sort are enumerations whose
// numbers are what is sent, so renumbering one changes the request.
class MapSearchForm : public BasePostForm {
  public:
    MapSearchForm() = default;
    // The count comes first and the start second, the reverse of the members: (9, 18) gives
    // queryCount 9 and fromIndex 18. All else keeps its default.
    MapSearchForm(int queryCount_, int fromIndex_) : fromIndex(fromIndex_), queryCount(queryCount_) {}
    MapSearchFilterType filter = MapSearchFilterType::All;
    int fromIndex = 0;
    std::string mapDesc;
    std::string mapId;
    std::string mapTitle;
    int queryCount = 9;
    std::string search;
    MapSearchType searchType = MapSearchType::MapId;
    MapSearchSortOrder sort = MapSearchSortOrder::Latest;
    std::string userId;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("filter", s.filter);
        v("fromIndex", s.fromIndex);
        v("mapDesc", s.mapDesc);
        v("mapId", s.mapId);
        v("mapTitle", s.mapTitle);
        v("queryCount", s.queryCount);
        v("search", s.search);
        v("searchType", s.searchType);
        v("sort", s.sort);
        v("userId", s.userId);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
