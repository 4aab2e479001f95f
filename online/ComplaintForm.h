// A report of a cloud map.
#pragma once

#include <string>

#include "online/BasePostForm.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

// Carries one report about a map as a request body, with its four strings listed under their keys
// by Fields.
class ComplaintForm : public BasePostForm {
  public:
    ComplaintForm() = default;
    // The user id comes third and the reason fourth, unlike the member order; all are strings, so
    // swapped arguments would still compile.
    ComplaintForm(std::string mapId_, std::string createTime_, std::string userId, std::string reason_)
        : mapId(std::move(mapId_)),
          createTime(std::move(createTime_)),
          reason(std::move(reason_)),
          reportUid(std::move(userId)) {}
    std::string mapId;
    std::string createTime;
    std::string reason;
    std::string reportUid;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("mapId", s.mapId);
        v("createTime", s.createTime);
        v("reason", s.reason);
        v("reportUid", s.reportUid);
    }
    nlohmann::ordered_json ToJson() const override { return JsonUtils::ToValue(*this); }
};

}  // namespace TamselPuzzle
