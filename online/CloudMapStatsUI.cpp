// The statistics block.
#include "online/CloudMapStatsUI.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "online/AuthorDetailPanel.h"
#include "online/NetworkManager.h"
#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"
#include "world/Utils.h"

namespace TamselPuzzle {

// Lays out seven label and value rows for one map and fills them from SetStats. Build wires each
// row to the component's references, so SetStats can later write the texts and hide rows that have
// no value. SetStats also keeps the creator's id, and SetAuthorPanelType keeps the origin of the
// view; a click on the author row hands both to AuthorDetailPanel. Until an origin other than None
// is set, such a click opens nothing.
CloudMapStatsUI* CloudMapStatsUI::Build(engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position) {
    engine::GameObject* box =
        PanelLayout::Element(parent, "Cloud Map Stats", anchor, position, {420.f, 250.f})->gameObject();
    auto* stats = box->AddComponent<CloudMapStatsUI>();
    auto row = [box](const std::string& name, const std::string& term, int index,
                     engine::Ref<engine::ui::Text>& value) {
        // Rows are 34 high at a pitch of 36, so index 3 sits at -108. Seven rows need 6 * 36 + 34
        // = 250, the height of the box; an eighth row needs a taller box.
        engine::GameObject* r = PanelLayout::Element(box, name, {0.f, 1.f},
                                                     {0.f, -36.f * static_cast<float>(index)}, {420.f, 34.f})
                                    ->gameObject();
        auto* label = OnlineLayout::Term(r, "Label", term, {0.f, 0.5f}, {0.f, 0.f}, {200.f, 34.f}, 20.f);
        label->alignment = engine::ui::TextAnchor::MiddleLeft;
        auto* v = OnlineLayout::Term(r, "Value", "", {0.f, 0.5f}, {210.f, 0.f}, {210.f, 34.f}, 20.f);
        v->alignment = engine::ui::TextAnchor::MiddleLeft;
        value = v;
        return r;
    };
    stats->uiAuthor = row("Author", "MSG/stat_author", 0, stats->author);
    stats->authorButton = stats->uiAuthor->AddComponent<engine::ui::Button>();
    // The listener captures a reference and tests it on each click instead of relying on a raw
    // pointer to the component.
    engine::Ref<CloudMapStatsUI> self(stats);
    stats->authorButton->onClick.AddListener([self] {
        if (self) self->OnClickAuthorButton();
    });
    row("Update Time", "MSG/stat_updated", 1, stats->updateTime);
    stats->uiPlayCount = row("Play Count", "MSG/stat_plays", 2, stats->playCount);
    stats->uiLikeCount = row("Like Count", "MSG/stat_likes", 3, stats->likeCount);
    stats->uiBookmarkCount = row("Bookmark Count", "MSG/stat_bookmarks", 4, stats->bookmarkCount);
    stats->uiAvgTime = row("Average Time", "MSG/stat_avg_time", 5, stats->avgTime);
    // The difficulty row shows icons, so its value text stays empty and its reference is dropped.
    // The icons start at x 210, where the other rows have their value.
    engine::Ref<engine::ui::Text> unused;
    stats->uiDifficulty = row("Difficulty", "MSG/stat_difficulty", 6, unused);
    stats->uiDifficultyInfo =
        DifficultInfo::Build(stats->uiDifficulty.Get(), "Difficulty Info", {0.f, 0.5f}, {210.f, 0.f});
    return stats;
}

void CloudMapStatsUI::Start() {
    if (authorButton) authorButton->interactable = enableAuthorButton;
}

// A negative number means "no value": -1 plays hides the row, while 0 plays shows "0". Texts are
// written first, whatever the value, and the visibility is decided afterwards.
void CloudMapStatsUI::SetStats(const std::string& creatorUserId, const std::string& authorStr,
                               const std::string& updateTimeStr, int playCountNum, int likeNum,
                               int avgTimeNum, int bookmarkNum, int difficulty) {
    _creatorUserId = creatorUserId;
    OnlineLayout::SetTerm(author.Get(), authorStr);
    OnlineLayout::SetTerm(avgTime.Get(), Utils::GetPlayTimeString(avgTimeNum));
    OnlineLayout::SetTerm(playCount.Get(), std::to_string(playCountNum));
    OnlineLayout::SetTerm(likeCount.Get(), std::to_string(likeNum));
    OnlineLayout::SetTerm(bookmarkCount.Get(), std::to_string(bookmarkNum));
    OnlineLayout::SetTerm(updateTime.Get(), updateTimeStr);
    if (uiAuthor) uiAuthor->SetActive(!authorStr.empty());
    if (uiAvgTime) uiAvgTime->SetActive(avgTimeNum >= 0);
    if (uiPlayCount) uiPlayCount->SetActive(playCountNum >= 0);
    if (uiLikeCount) uiLikeCount->SetActive(likeNum >= 0);
    if (uiBookmarkCount) uiBookmarkCount->SetActive(bookmarkNum >= 0);
    if (uiDifficulty) uiDifficulty->SetActive(difficulty >= 0);
    if (uiDifficultyInfo) {
        uiDifficultyInfo->gameObject()->SetActive(difficulty >= 0);
        // Skipped for a negative level, since the icons are hidden by then; the marks keep their
        // last state until a real level comes.
        if (difficulty >= 0) uiDifficultyInfo->SetDifficult(difficulty);
    }
}

void CloudMapStatsUI::SetAuthorPanelType(AuthorDetailFrom type) {
    authorPanelType = type;
    enableAuthorButton = type != AuthorDetailFrom::None;
    // Start applies the same flag, so the button ends up right whether this runs before or after
    // Start.
    if (authorButton) authorButton->interactable = enableAuthorButton;
}

void CloudMapStatsUI::OnClickAuthorButton() {
    if (!NetworkManager::IsLogin()) return;
    engine::Log::Info("OnClickAuthorButton " + std::to_string(static_cast<int>(authorPanelType)));
    switch (authorPanelType) {
        case AuthorDetailFrom::None:
            return;
        case AuthorDetailFrom::Cloud:
        case AuthorDetailFrom::Bookmark:
        case AuthorDetailFrom::Manage:
            AuthorDetailPanel::Show(authorPanelType, _creatorUserId);
            return;
    }
    // Reached only by a value without a case above; a new origin needs its own case or the click
    // throws.
    throw std::invalid_argument("CloudMapStatsUI: unknown author view origin");
}

}  // namespace TamselPuzzle
