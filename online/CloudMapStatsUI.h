// The statistics block of one cloud map: author, date, plays, likes, average time, bookmarks and
// difficulty; rows with nothing to show are hidden.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/AuthorDetailFrom.h"
#include "online/DifficultInfo.h"

namespace TamselPuzzle {

// Keeps the references Build fills in, plus the creator id and origin that a click on the author
// needs. SetStats and SetAuthorPanelType may be called again at any time to show another map.
class CloudMapStatsUI : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> updateTime, author, playCount, likeCount, avgTime, bookmarkCount;
    // Copied to the button in Start and in SetAuthorPanelType; writing it at other times does not
    // change the button by itself.
    bool enableAuthorButton = true;
    engine::Ref<engine::ui::Button> authorButton;
    engine::Ref<engine::GameObject> uiPlayCount, uiLikeCount, uiBookmarkCount, uiAvgTime, uiDifficulty,
        uiAuthor;
    engine::Ref<DifficultInfo> uiDifficultyInfo;
    // None makes OnClickAuthorButton return without opening a panel.
    AuthorDetailFrom authorPanelType = AuthorDetailFrom::None;
    // Set by SetStats, so it belongs to the map shown last.
    std::string _creatorUserId;

    static CloudMapStatsUI* Build(engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position);
    void Start() override;
    void SetStats(const std::string& creatorUserId, const std::string& authorStr,
                  const std::string& updateTimeStr, int playCountNum, int likeNum, int avgTimeNum,
                  int bookmarkNum, int difficulty);
    void SetAuthorPanelType(AuthorDetailFrom type);
    void OnClickAuthorButton();
};

}  // namespace TamselPuzzle
