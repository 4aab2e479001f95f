// The cloud thumbnail toggle.
#include "online/CloudMapThumb.h"

#include "engine/data/Assets.h"
#include "levels/Global.h"
#include "levels/SystemTool.h"
#include "online/CloudMapManager.h"
#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"
#include "world/Utils.h"

namespace TamselPuzzle {

namespace {
// Builds one tile of a cloud list and reports its map when the tile is switched on. Create makes
// the widgets and shows the placeholder picture, SetInfo fills in the texts and marks and stores
// the map id, and SetImage swaps the picture by asset name. RegisterPicture supplies such names
// for downloaded bytes, and this counter keeps them distinct: the first is "runtime/cloud/1".
int gPictureSerial = 0;
}

// Every call takes a new number, so registering the same bytes twice gives two names and never
// replaces an earlier picture.
std::string CloudMapThumb::RegisterPicture(const engine::Bytes& bytes) {
    const std::string name = "runtime/cloud/" + std::to_string(++gPictureSerial);
    engine::Assets::SetOverride(name, bytes);
    return name;
}

CloudMapThumb* CloudMapThumb::Create(engine::GameObject* area, const std::string& name, glm::vec2 size) {
    engine::GameObject* go = PanelLayout::Element(area, name, {0.f, 1.f}, {0.f, 0.f}, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.2f, 0.21f, 0.25f, 1.f};
    auto* thumb = go->AddComponent<CloudMapThumb>();
    thumb->toggle = go->AddComponent<engine::ui::Toggle>();
    // The picture gives up 64 units of height: two text lines of 26 and 12 units of gaps. A tile
    // 200 high gets a picture 136 high.
    auto* picture =
        PanelLayout::Element(go, "Picture", {0.5f, 1.f}, {0.f, -6.f}, {size.x - 12.f, size.y - 64.f})
            ->gameObject();
    thumb->mapImage = picture->AddComponent<engine::ui::Image>();
    thumb->mapLabel =
        OnlineLayout::Term(go, "Title", "", {0.5f, 0.f}, {0.f, 30.f}, {size.x - 12.f, 26.f}, 18.f);
    thumb->textNickname =
        OnlineLayout::Term(go, "Author", "", {0.f, 0.f}, {6.f, 4.f}, {size.x / 2.f, 26.f}, 16.f);
    thumb->textNickname->alignment = engine::ui::TextAnchor::MiddleLeft;
    thumb->textPlayCount = OnlineLayout::Term(go, "Plays", "", {1.f, 0.f}, {-60.f, 4.f}, {50.f, 26.f}, 16.f);
    thumb->textLike = OnlineLayout::Term(go, "Likes", "", {1.f, 0.f}, {-6.f, 4.f}, {50.f, 26.f}, 16.f);
    // Marks start hidden and are shown by SetInfo. They are 22 wide at x 8, 34 and 60, which
    // leaves gaps of 4.
    auto mark = [go](const std::string& n, glm::vec2 pos, glm::vec4 colour) {
        auto* m = PanelLayout::Element(go, n, {0.f, 1.f}, pos, {22.f, 22.f})->gameObject();
        m->AddComponent<engine::ui::Image>()->color = colour;
        m->SetActive(false);
        return m;
    };
    thumb->iconBookmark = mark("Bookmark Mark", {8.f, -8.f}, {0.95f, 0.75f, 0.2f, 1.f});
    thumb->iconPlayed = mark("Played Mark", {34.f, -8.f}, {0.4f, 0.85f, 0.45f, 1.f});
    thumb->reviewMark = mark("Review Mark", {60.f, -8.f}, {0.9f, 0.3f, 0.3f, 1.f});
    engine::Ref<CloudMapThumb> self(thumb);
    thumb->toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnToggle(on);
    });
    thumb->SetImage("");
    return thumb;
}

// SetInfo may have run before Start, so the stored flag is applied again instead of simply hiding
// the mark.
void CloudMapThumb::Start() {
    if (reviewMark) reviewMark->SetActive(_showReviewMark);
}

void CloudMapThumb::SetInfo(const MapItemData& data) {
    _mapId = data.mapId;
    OnlineLayout::SetTerm(mapLabel.Get(), Utils::AvoidEmptyMapTitle(data.mapTitle));
    OnlineLayout::SetTerm(textPlayCount.Get(), std::to_string(data.playCount));
    OnlineLayout::SetTerm(textLike.Get(), std::to_string(data.starCount));
    OnlineLayout::SetTerm(textNickname.Get(), data.nickName);
    if (iconBookmark) iconBookmark->SetActive(data.whetherFavorite);
    if (iconPlayed) iconPlayed->SetActive(SystemTool::IsCloudMapPlayed(data.mapId));
    _showReviewMark = data.showState == 3;
    if (reviewMark) reviewMark->SetActive(_showReviewMark);
}

void CloudMapThumb::SetImage(const std::string& picture) {
    if (!mapImage) return;
    if (picture.empty()) {
        // Without a Global instance the texture name is empty and only the tint is set.
        mapImage->texture = Global::Inst ? Global::Inst->assets.defaultLevelThumbnail : std::string();
        mapImage->color = {0.35f, 0.4f, 0.45f, 1.f};
        return;
    }
    mapImage->texture = picture;
    // White takes away the darker tint that the placeholder set.
    mapImage->color = {1.f, 1.f, 1.f, 1.f};
}

// Switching off is ignored, so moving from one tile to another selects only the new map.
void CloudMapThumb::OnToggle(bool state) {
    if (state) OnSelect();
}

void CloudMapThumb::OnSelect() {
    // Create leaves type at CloudMap, so a tile of another list needs its type set before it is
    // clicked.
    CloudMapManager::OnSelectMap(type, _mapId);
}

}  // namespace TamselPuzzle
