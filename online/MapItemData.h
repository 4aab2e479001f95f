// One cloud map of a result list.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

// Plain record of one found map, filled and read through a field list instead of hand-written
// parsing. Fields hands a visitor each key together with the matching member of `s`; as S is
// deduced, the same list takes a const or a writable object. Every member is in that list, and a
// member added without a line there would be passed over by code that goes through Fields.
struct MapItemData {
    std::string creatorUserId;
    int difficult = 0;
    int favoriteCount = 0;
    std::string mapDesc;
    std::string mapId;
    std::string mapPath;
    std::string mapTitle;
    std::string nickName;
    int playCount = 0;
    int playTime = 0;
    int starCount = 0;
    int showState = 0;
    std::string thumbnail;
    std::string updateTime;
    bool whetherStar = false;
    bool whetherFavorite = false;
    std::string auditFailureReason;

    // A number or flag that the visitor leaves alone keeps its initializer, 0 or false.
    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("creatorUserId", s.creatorUserId);
        v("difficult", s.difficult);
        v("favoriteCount", s.favoriteCount);
        v("mapDesc", s.mapDesc);
        v("mapId", s.mapId);
        v("mapPath", s.mapPath);
        v("mapTitle", s.mapTitle);
        v("nickName", s.nickName);
        v("playCount", s.playCount);
        v("playTime", s.playTime);
        v("starCount", s.starCount);
        v("showState", s.showState);
        v("thumbnail", s.thumbnail);
        v("updateTime", s.updateTime);
        v("whetherStar", s.whetherStar);
        v("whetherFavorite", s.whetherFavorite);
        v("auditFailureReason", s.auditFailureReason);
    }
};

}  // namespace TamselPuzzle
