// The cloud map browser.
#include "online/CloudMapManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Paths.h"
#include "engine/io/Image.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Views.h"
#include "levels/Global.h"
#include "levels/SceneLocal.h"
#include "levels/SystemTool.h"
#include "levels/save/SaveFormat.h"
#include "online/AccountMapPanel.h"
#include "online/CloudMapThumb.h"
#include "online/LogUtils.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "platform/PlatformManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
// Runs the title's cloud map browser, from the page query to playing or saving a chosen map.
// GetPage asks the service for a page; the answer fills _downloadedMapItemList, and
// _renderCloudMapsPage turns it into thumbnails and fetches the pictures not yet cached.
// OnSelectMap records the choice in SelectedMapId, on which the play, save, like, bookmark and
// report actions work. Starting a map fills the static LoadedMapData and CurrentMapData before the
// "cloud mode" event goes out. Answers arrive later, so the callbacks check that the browser, page
// or thumbnail they need still exists.
void Log(const std::string& text) {
    engine::Log::Info("[CloudMapManager] " + text);
}

// Gives nothing when the bytes are not a readable picture, so callers can treat that like a failed
// download.
std::optional<SaveTexture> TextureOf(const engine::Bytes& bytes) {
    auto image = engine::Image::Decode(bytes);
    if (!image) return std::nullopt;
    return SaveTexture::FromImage(*image);
}
}  // namespace

// The manager sits on a game object of its own, while the report dialog goes under the canvas. Its
// buttons reach the manager through a Ref that is tested on each click.
CloudMapManager* CloudMapManager::Build(engine::GameObject* canvas) {
    auto* manager = engine::GameObject::Create("Cloud Map Manager")->AddComponent<CloudMapManager>();
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kReportView, {700.f, 320.f}, &frame);
    OnlineLayout::Term(frame, "Title", "MSG/report_title", {0.5f, 1.f}, {0.f, -30.f}, {600.f, 50.f}, 28.f);
    manager->reportReason = OnlineLayout::Field(frame, "Reason Field", "MSG/report_reason", {0.5f, 1.f},
                                                {0.f, -120.f}, {600.f, 48.f}, false, 200);
    if (SceneLocal::Inst) SceneLocal::Inst->complaintReasonInputField = manager->reportReason->gameObject();
    engine::Ref<CloudMapManager> self(manager);
    OnlineLayout::Button(frame, "Confirm Report", "MSG/confirm", {0.5f, 0.f}, {-110.f, 30.f}, {200.f, 56.f},
                         [self] {
                             if (self) self->OnTitleClickConfirmReport();
                         });
    OnlineLayout::Button(frame, "Cancel Report", "MSG/cancel", {0.5f, 0.f}, {110.f, 30.f}, {200.f, 56.f},
                         [self] {
                             if (self) self->OnTitleClickCancelReport();
                         });
    PanelView::Bind(kReportView, view);
    return manager;
}

// The picture cache is static and would outlive the browser, so each new browser starts it empty.
// Within one browser it spares a second fetch when a page is shown again.
void CloudMapManager::Awake() {
    Inst = this;
    _screenshotCache.clear();
}

void CloudMapManager::OnDestroy() {
    _cancelThumbnails();
    if (Inst == this) Inst = nullptr;
}

// A missing Global or a setting of zero or less falls back to 16, so the divisions by this value
// are always by a positive number.
int CloudMapManager::PerPage() {
    const int n = Global::Inst ? Global::Inst->settings.cloudMapPerPage : 16;
    return n > 0 ? n : 16;
}

// Rounds up and never goes below one page. With 16 per page, 33 maps give 2.06 and so 3 pages,
// while 0 maps still give 1.
int CloudMapManager::GetTotalPage() {
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(_totalMapCount) / PerPage())));
}

// Drops the selection together with the thumbnails, so no action can work on a map that is no
// longer listed. GetPage calls it before asking, and rendering calls it again before filling the
// area.
void CloudMapManager::CleanPage(engine::GameObject* contentArea) {
    if (!Inst) return;
    if (!contentArea) {
        Log("contentAreaTransform null");
        return;
    }
    SelectedMapId.clear();
    engine::Transform* t = contentArea->transform();
    // Goes from the last child to the first, so removing one cannot shift those still to be
    // visited.
    for (int i = t->childCount() - 1; i >= 0; --i) engine::GameObject::Destroy(t->GetChild(i)->gameObject());
}

void CloudMapManager::_setMapPageData(const std::vector<MapItemData>& pageData) {
    if (Inst) Inst->_downloadedMapItemList = pageData;
}

void CloudMapManager::GetPage(const MapSearchForm& form, engine::GameObject* contentArea,
                              CloudThumbType thumbType, PageBar* pageBar) {
    // Comes before the login check, so a player who is not logged in sees an empty area rather
    // than the page before.
    CleanPage(contentArea);
    if (!NetworkManager::IsLogin()) {
        NetworkMessagePanel::ShowErrorMsg("MSG/please_log_in");
        return;
    }
    NetworkMessagePanel::Wait("MSG/inquiring_map_list");
    // The area and the page bar may be destroyed before the answer arrives; the callback tests
    // these Refs before using them.
    engine::Ref<engine::GameObject> area(contentArea);
    engine::Ref<PageBar> bar(pageBar);
    NetworkManager::ServiceModule.SearchMap(
        form,
        [area, bar, thumbType](const MapSearchSuccessResponse& r) {
            // Has to be stored before the page bar is set up, because GetTotalPage computes from
            // it.
            _totalMapCount = r.data.totalCount;
            _setMapPageData(r.data.data);
            if (bar) bar->Setup(CurrentPage, GetTotalPage());
            if (Inst && area) Inst->_renderCloudMapsPage(area.Get(), thumbType);
            NetworkMessagePanel::Hide();
        },
        [](const FailResponse& f) {
            NetworkMessagePanel::Hide();
            Log("查询失败：" + f.message);
        });
}

void CloudMapManager::_cancelThumbnails() {
    for (auto id : _pendingThumbs) engine::Http::Cancel(id);
    _pendingThumbs.clear();
}

void CloudMapManager::_renderCloudMapsPage(engine::GameObject* contentArea, CloudThumbType thumbType) {
    // The page before goes away, and its thumbnail fetches with it.
    _cancelThumbnails();
    // Both maps describe only the page on show. Once they are empty, a late picture answer finds
    // no thumbnail and is dropped.
    _thumbListById.clear();
    _itemListById.clear();
    CleanPage(contentArea);
    if (!_downloadedMapItemList) return;
    // CleanPage destroys only the children of the area, so the group from an earlier page is still
    // there and is used again.
    if (!contentArea->GetComponent<engine::ui::ToggleGroup>())
        contentArea->AddComponent<engine::ui::ToggleGroup>();
    auto* group = contentArea->GetComponent<engine::ui::ToggleGroup>();
    // A grid of four columns filling the area, one row per four maps of a full page; phones and
    // tablets show two columns of larger thumbnails.
    const int columns = PlatformManager::IsMobile() ? 2 : 4;
    // Rounds up so that a part-filled row counts: 16 maps in 4 columns give (16 + 3) / 4 = 4 rows,
    // and 18 give 5.
    const int rows = std::max(1, (PerPage() + columns - 1) / columns);
    glm::vec2 areaSize{1000.f, 760.f};
    if (auto* art = contentArea->GetComponent<engine::ui::RectTransform>(); art && art->sizeDelta.x > 0.f)
        areaSize = art->sizeDelta;
    // No more than four rows share the height, and a cell is at least 120 high. The default area
    // of 1000 by 760 with 4 columns and 4 rows gives cells of 250 by 190, and thumbnails of 240 by
    // 180 after the margin.
    const glm::vec2 cell{areaSize.x / static_cast<float>(columns),
                         std::max(120.f, areaSize.y / static_cast<float>(std::min(rows, 4)))};
    int index = 0;
    for (const MapItemData& item : *_downloadedMapItemList) {
        if (_itemListById.count(item.mapId)) continue;  // ids are unique within one page
        CloudMapThumb* thumb =
            CloudMapThumb::Create(contentArea, "Cloud Thumb " + item.mapId, cell - glm::vec2{10.f, 10.f});
        if (!thumb) continue;
        thumb->type = thumbType;
        thumb->toggle->SetGroup(group);
        // Set without a notification, so laying out the page does not count as the player choosing
        // a map.
        thumb->toggle->SetIsOnWithoutNotify(false);
        thumb->SetInfo(item);
        // A grid of four columns.
        if (auto* rt = thumb->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            rt->anchoredPosition = {10.f + 250.f * static_cast<float>(index % 4),
                                    -10.f - 190.f * static_cast<float>(index / 4)};
        }
        // Counts only the thumbnails made, so a repeated id or a failed creation leaves no gap in
        // the grid.
        ++index;
        // A picture fetched earlier is shown at once; otherwise the thumbnail stays without it
        // until the download ends.
        if (auto it = _screenshotCache.find(item.mapId); it != _screenshotCache.end()) {
            thumb->SetImage(it->second.asset);
        } else {
            _downloadScreenshot(item.thumbnail, item.mapId);
        }
        _thumbListById[item.mapId] = thumb;
        _itemListById[item.mapId] = item;
    }
    // A fresh page has no selection, so the placeholders come back; OnSelectMap hides them again.
    if (ShowPlaceholders) ShowPlaceholders(true);
    if (AccountMapPanel::Inst) AccountMapPanel::Inst->ShowPlaceholder(true);
}

void CloudMapManager::_downloadScreenshot(const std::string& imageUrl, const std::string& mapId) {
    engine::HttpRequest req;
    req.url = imageUrl;
    req.maxResponseBytes = kMaxPictureBytes;
    req.followRedirects = true;  // carries nothing of the player's
    engine::Ref<CloudMapManager> self(this);
    // The callback needs its own request id to take itself off the pending list, but the id is
    // known only when Send returns. The shared holder lets the lambda read the value stored
    // afterwards.
    auto id = std::make_shared<engine::Http::RequestId>(0);
    *id = engine::Http::Send(std::move(req), [self, mapId, id](engine::HttpResponse& r) {
        if (!self) return;
        auto& pending = self->_pendingThumbs;
        pending.erase(std::remove(pending.begin(), pending.end(), *id), pending.end());
        // An answer counts only with a 2xx status and a body that decodes as a picture. A failure
        // is not cached, so the next page that lists the map tries again.
        if (!r.answered || r.status < 200 || r.status >= 300 || !engine::Image::Decode(r.body)) {
            Log("截图下载失败：" + mapId + " " +
                (r.error.empty() ? engine::Http::StatusName(r.status) : r.error));
            return;
        }
        auto it = self->_thumbListById.find(mapId);
        if (it == self->_thumbListById.end() || !it->second) return;  // no longer listed
        // Keeps the raw bytes beside the asset name, because starting the map decodes them again
        // into its screenshot.
        Picture picture{CloudMapThumb::RegisterPicture(r.body), r.body};
        it->second->SetImage(picture.asset);
        _screenshotCache[mapId] = std::move(picture);
    });
    _pendingThumbs.push_back(*id);
}

// Accepts only ids on the page now shown; an empty or unknown id leaves the selection as it was.
void CloudMapManager::OnSelectMap(CloudThumbType thumbType, const std::string& mapId) {
    if (!Inst || mapId.empty()) return;
    auto it = Inst->_itemListById.find(mapId);
    if (it == Inst->_itemListById.end()) return;
    const auto cached = _screenshotCache.find(mapId);
    // The picture may still be on its way, in which case the info panel gets an empty name.
    const std::string picture = cached == _screenshotCache.end() ? std::string() : cached->second.asset;
    SelectedMapId = mapId;
    switch (thumbType) {
        case CloudThumbType::CloudMap:
        case CloudThumbType::BookmarkMap:
            if (ShowCloudMapInfo) ShowCloudMapInfo(it->second, picture);
            break;
        case CloudThumbType::AccountMapManage:
            // The pointer leads into _itemListById, whose entries are erased when the next page is
            // laid out.
            AccountMapPanel::SetCloudMapInfo(&it->second, picture);
            break;
        default:
            throw std::invalid_argument("CloudMapManager: unknown thumbnail type");
    }
    if (Inst->titleButtons) {
        Inst->titleButtons->SetLike(it->second.whetherStar);
        Inst->titleButtons->SetBookMark(it->second.whetherFavorite);
    }
    if (ShowPlaceholders) ShowPlaceholders(false);
    if (AccountMapPanel::Inst) AccountMapPanel::Inst->ShowPlaceholder(false);
}

// Null when nothing is selected or the id is not on the current page. The pointer holds only until
// the page is laid out again, so request callbacks look the item up anew instead of keeping it.
const MapItemData* CloudMapManager::_selected() const {
    if (SelectedMapId.empty()) return nullptr;
    auto it = _itemListById.find(SelectedMapId);
    return it == _itemListById.end() ? nullptr : &it->second;
}

void CloudMapManager::StartSelectedMap() {
    const MapItemData* item = _selected();
    if (!item) {
        Log("no such map");
        return;
    }
    _download(*item, true);
}

void CloudMapManager::DownSelectedMap() {
    const MapItemData* item = _selected();
    if (!item) {
        Log("no such map");
        return;
    }
    _download(*item, false);
}

// Fetches the map file and either starts it or saves it as a local map. The item is captured by
// value, since the page it came from may be replaced while the download runs.
void CloudMapManager::_download(const MapItemData& item, bool play) {
    engine::HttpRequest req;
    req.url = item.mapPath;
    req.maxResponseBytes = kMaxMapBytes;
    req.followRedirects = true;
    engine::Ref<CloudMapManager> self(this);
    engine::Http::Send(std::move(req), [self, item, play](engine::HttpResponse& r) {
        std::optional<GameSaveData> record;
        // The record stays empty unless the answer is a 2xx whose body decodes as a save, so one
        // test below covers network, status and format failures.
        if (r.answered && r.status >= 200 && r.status < 300)
            record = SaveFormat::Decode<GameSaveData>(r.body);
        if (!record) {
            Log("下载地图失败：" + LogUtils::Address(item.mapPath) + " " +
                (r.answered
                     ? (r.status >= 200 && r.status < 300 ? "not a map" : engine::Http::StatusName(r.status))
                     : r.error));
        }
        if (play) {
            // A failed download returns before the shared state is touched, so the map loaded
            // earlier stays in place.
            if (!record) return;
            LoadedMapData = std::make_shared<GameSaveData>(std::move(*record));
            CurrentMapData = item;
            SystemTool::SetCloudMapPlayed(item.mapId);
            // The count is reported on the side: its result is only logged and does not hold up
            // the start.
            NetworkManager::ServiceModule.IncreasePlayCount(
                item.mapId, [](const SuccessResponse&) { Log("play counted"); },
                [](const FailResponse& f) { Log("play not counted: " + f.code); });
            auto cached = _screenshotCache.find(item.mapId);
            // Prefers the thumbnail already fetched by the browser and falls back to the
            // screenshot stored in the map file.
            SystemTool::CloudMapScreenshot = cached != _screenshotCache.end()
                                                 ? TextureOf(cached->second.bytes)
                                                 : LoadedMapData->ScreenShot;
            // Sent last, so that whoever handles the event finds the map, its record and its
            // screenshot already set.
            engine::UiEvents::Send("cloud mode");
            return;
        }
        // Saved as a local map named by its id; an id that is no safe file name is not saved.
        const bool safeName = engine::Paths::IsSafeName(item.mapId);
        if (!safeName) Log("map id is not a file name: not saved");
        if (record && safeName) SystemTool::SaveData(item.mapId, *record);
        // The map has been written by now, so a browser closed in the meantime costs only the
        // picture.
        if (!safeName || !self) return;
        engine::HttpRequest pic;
        pic.url = item.thumbnail;
        pic.maxResponseBytes = kMaxPictureBytes;
        pic.followRedirects = true;
        engine::Http::Send(std::move(pic), [item](engine::HttpResponse& p) {
            auto texture = p.answered && p.status >= 200 && p.status < 300 ? TextureOf(p.body) : std::nullopt;
            if (!texture) {
                Log("截图下载失败：" + item.mapId + " " +
                    (p.error.empty() ? engine::Http::StatusName(p.status) : p.error));
                return;
            }
            SystemTool::SaveScreenShot(item.mapId, texture);
        });
    });
}

void CloudMapManager::OnTitleClickLike() {
    if (!_selected()) return;
    NetworkManager::ServiceModule.LikeMap(
        SelectedMapId,
        [](const SuccessResponse&) {
            if (!Inst) return;
            auto it = Inst->_itemListById.find(SelectedMapId);
            if (SelectedMapId.empty() || it == Inst->_itemListById.end()) return;
            // Raises the count on the stored item, say from 12 to 13, so the thumbnail can show it
            // without asking for the page again.
            it->second.starCount += 1;
            it->second.whetherStar = true;
            if (Inst->titleButtons) Inst->titleButtons->SetLike(true);
            if (auto t = Inst->_thumbListById[SelectedMapId]) t->SetInfo(it->second);
        },
        [](const FailResponse& f) {
            NetworkMessagePanel::ShowMessage(
                f.message.empty() ? NetworkMessagePanel::kNoAnswerTerm : f.message, "MSG/operation_failed");
            Log("like failed: " + f.code);
        });
}

void CloudMapManager::OnTitleClickBookmark() {
    const MapItemData* item = _selected();
    if (!item) return;
    // Decided before the request: a map not yet bookmarked is added, a bookmarked one is removed.
    const bool add = !item->whetherFavorite;
    NetworkManager::ServiceModule.BookmarkMap(
        SelectedMapId, add,
        [](const SuccessResponse&) {
            // On the bookmark tab the change affects which maps are listed, so the page's own
            // refresh takes the place of the local update below.
            if (IsBookmarkTab && IsBookmarkTab()) {
                if (UpdateBookmarkPage) UpdateBookmarkPage();
                return;
            }
            if (!Inst) return;
            auto it = Inst->_itemListById.find(SelectedMapId);
            if (SelectedMapId.empty() || it == Inst->_itemListById.end()) return;
            it->second.whetherFavorite = !it->second.whetherFavorite;
            if (Inst->titleButtons) Inst->titleButtons->SetBookMark(it->second.whetherFavorite);
            if (auto t = Inst->_thumbListById[SelectedMapId]) t->SetInfo(it->second);
        },
        [](const FailResponse& f) {
            NetworkMessagePanel::ShowMessage(
                f.message.empty() ? NetworkMessagePanel::kNoAnswerTerm : f.message, "MSG/operation_failed");
        });
}

void CloudMapManager::OnTitleClickReport() {
    // The dialog opens only with a valid selection, since the report is filed against
    // SelectedMapId.
    if (_selected()) engine::Views::Show("General", kReportView, false);
}

void CloudMapManager::OnTitleClickCancelReport() {
    engine::Views::Hide("General", kReportView, false);
    // Emptied so that the next report does not begin with the text of this one.
    if (reportReason) reportReason->SetText("");
}

void CloudMapManager::OnTitleClickConfirmReport() {
    if (!reportReason) {
        Log("no reason field");
        return;
    }
    // Copied before the field is cleared below; both callbacks quote it when the answer comes.
    const std::string reason = reportReason->text();
    NetworkManager::ServiceModule.ComplaintMap(
        SelectedMapId, reason,
        [reason](const SuccessResponse& r) {
            NetworkMessagePanel::ShowMessage(r.message + " " + reason, "MSG/operation_successful");
        },
        [reason](const FailResponse& f) {
            NetworkMessagePanel::ShowMessage(f.message + " " + reason, "MSG/operation_failed");
        });
    engine::Views::Hide("General", kReportView, false);
    reportReason->SetText("");
}

}  // namespace TamselPuzzle
