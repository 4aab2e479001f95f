// The in-level cloud menu and the game scene's report view.
#include "online/CloudMainMenu.h"

#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "levels/SystemTool.h"
#include "online/CloudFinishPanel.h"
#include "online/CloudMapManager.h"
#include "online/CloudMapThumb.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
// Builds and runs the in-level menu of the cloud map being played, and the report dialog beside
// it. Build lays out both views; showing the menu runs OnShow, which fills the widgets from
// CloudMapManager::CurrentMapData and SystemTool::CloudMapScreenshot, so both have to be set
// before the menu opens. Like and bookmark clicks go to NetworkManager::ServiceModule and change
// the shared record only in the success callbacks. Those callbacks reach the panels through the
// static Inst pointers, so they still work when the menu is gone, and they keep the finish panel's
// buttons in step.
void Log(const std::string& text) {
    engine::Log::Info("[CloudMainMenu] " + text);
}
}  // namespace

CloudMainMenu* CloudMainMenu::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {1100.f, 760.f}, &frame);
    auto* menu = view->AddComponent<CloudMainMenu>();
    // The click and show handlers below hold this Ref and test it before use, so one that runs
    // after the component is gone does nothing.
    engine::Ref<CloudMainMenu> self(menu);
    menu->mapTitle =
        OnlineLayout::Term(frame, "Map Title", "", {0.f, 1.f}, {30.f, -30.f}, {560.f, 50.f}, 30.f);
    menu->mapTitle->alignment = engine::ui::TextAnchor::MiddleLeft;
    menu->image = PanelLayout::Element(frame, "Picture", {0.f, 1.f}, {30.f, -100.f}, {560.f, 315.f})
                      ->gameObject()
                      ->AddComponent<engine::ui::Image>();
    menu->mapDesc =
        OnlineLayout::Term(frame, "Map Desc", "", {0.f, 1.f}, {30.f, -430.f}, {560.f, 80.f}, 20.f);
    menu->statsUI = CloudMapStatsUI::Build(frame, {1.f, 1.f}, {-30.f, -30.f});
    menu->cloudMapButtonsUI =
        CloudMapButtonsUI::Build(frame, CloudMapButtonsUsage::InGameCloudPanel, {0.f, 0.f}, {30.f, 40.f});
    // The same buttons as the free play menu, by their UI events.
    const struct {
        const char* name;
        const char* term;
        const char* event;
    } buttons[] = {{"Resume", "MSG/resume", "main menu close"},
                   {"Restart", "MSG/restart", "Edit Sys Clear"},
                   {"Settings", "MSG/settings", "Option"},
                   {"Exit", "MSG/exit_to_title", "Scene Exit"}};
    // The buttons hang from the top right corner, 66 units apart: y is -320, -386, -452 and -518.
    // With a height of 56 that leaves a gap of 10.
    float y = -320.f;
    for (const auto& b : buttons) {
        auto* button =
            OnlineLayout::Button(frame, b.name, b.term, {1.f, 1.f}, {-130.f, y}, {240.f, 56.f}, nullptr);
        // The click handler passed above is null; the button acts through this event name instead.
        button->eventName = b.event;
        y -= 66.f;
    }
    // The report view of the game scene.
    engine::GameObject* reportFrame = nullptr;
    engine::GameObject* report = OnlineLayout::Dialog(canvas, kReportView, {700.f, 320.f}, &reportFrame);
    OnlineLayout::Term(reportFrame, "Title", "MSG/report_title", {0.5f, 1.f}, {0.f, -30.f}, {600.f, 50.f},
                       28.f);
    menu->reportReason = OnlineLayout::Field(reportFrame, "Reason Field", "MSG/report_reason", {0.5f, 1.f},
                                             {0.f, -120.f}, {600.f, 48.f}, false, 200);
    OnlineLayout::Button(reportFrame, "Confirm Report", "MSG/confirm", {0.5f, 0.f}, {-110.f, 30.f},
                         {200.f, 56.f}, [self] {
                             if (self) self->OnClickConfirmReport();
                         });
    OnlineLayout::Button(reportFrame, "Cancel Report", "MSG/cancel", {0.5f, 0.f}, {110.f, 30.f},
                         {200.f, 56.f}, [self] {
                             engine::Views::Hide("General", kReportView, false);
                             if (self && self->reportReason) self->reportReason->SetText("");
                         });
    PanelView::Bind(kReportView, report);
    // Tells OnDestroy that the view names were bound here; a component added without Build has
    // nothing to unbind.
    menu->_bound = true;
    PanelView::Bind(kViewName, view, [self] {
        if (self) self->OnShow();
    });
    return menu;
}

void CloudMainMenu::OnDestroy() {
    // Inst is cleared only while it still points here, so a menu destroyed late does not wipe the
    // pointer to a newer one.
    if (Inst == this) Inst = nullptr;
    if (_bound) {
        PanelView::Unbind(kViewName);
        PanelView::Unbind(kReportView);
    }
}

// Runs at each showing, so likes and bookmarks made since the last one are picked up from the
// shared record.
void CloudMainMenu::OnShow() {
    const MapItemData& d = CloudMapManager::CurrentMapData;
    OnlineLayout::SetTerm(mapTitle.Get(), d.mapTitle);
    OnlineLayout::SetTerm(mapDesc.Get(), d.mapDesc);
    if (statsUI) {
        statsUI->SetStats(d.creatorUserId, d.nickName, d.updateTime, d.playCount, d.starCount, d.playTime,
                          d.favoriteCount, d.difficult);
    }
    if (cloudMapButtonsUI) {
        cloudMapButtonsUI->SetLike(d.whetherStar);
        cloudMapButtonsUI->SetBookMark(d.whetherFavorite);
    }
    if (image) {
        image->texture = SystemTool::CloudMapScreenshot
                             ? CloudMapThumb::RegisterPicture(SystemTool::CloudMapScreenshot->png)
                             : std::string();
    }
}

// A like is one-way: a map already liked sends no request, and the flag is set only once the
// service has accepted it.
void CloudMainMenu::OnClickLike() {
    MapItemData& d = CloudMapManager::CurrentMapData;
    if (d.whetherStar) return;
    Log("OnClickLike " + d.mapId);
    NetworkManager::ServiceModule.LikeMap(
        d.mapId,
        [](const SuccessResponse&) {
            CloudMapManager::CurrentMapData.whetherStar = true;
            if (Inst && Inst->cloudMapButtonsUI) Inst->cloudMapButtonsUI->SetLike(true);
            // The finish panel has its own button row for the same map, so it is updated here too.
            if (CloudFinishPanel::Inst && CloudFinishPanel::Inst->cloudMapButtonsUI)
                CloudFinishPanel::Inst->cloudMapButtonsUI->SetLike(true);
            Log("点赞成功");
        },
        [](const FailResponse& f) {
            NetworkMessagePanel::ShowMessage(
                f.message.empty() ? NetworkMessagePanel::kNoAnswerTerm : f.message, "MSG/operation_failed");
        });
}

void CloudMainMenu::OnClickBookmark() {
    MapItemData& d = CloudMapManager::CurrentMapData;
    Log("OnClickBookmark " + d.mapId);
    // The callback sets the opposite of this saved value rather than flipping the current one. Two
    // quick clicks on an unbookmarked map both ask to add it, and both answers leave it
    // bookmarked.
    const bool was = d.whetherFavorite;
    NetworkManager::ServiceModule.BookmarkMap(
        d.mapId, !was,
        [was](const SuccessResponse&) {
            Log(was ? "取消收藏成功" : "收藏成功");
            CloudMapManager::CurrentMapData.whetherFavorite = !was;
            if (Inst && Inst->cloudMapButtonsUI) Inst->cloudMapButtonsUI->SetBookMark(!was);
            if (CloudFinishPanel::Inst && CloudFinishPanel::Inst->cloudMapButtonsUI)
                CloudFinishPanel::Inst->cloudMapButtonsUI->SetBookMark(!was);
        },
        [](const FailResponse& f) {
            NetworkMessagePanel::ShowMessage(
                f.message.empty() ? NetworkMessagePanel::kNoAnswerTerm : f.message, "MSG/operation_failed");
        });
}

void CloudMainMenu::OnClickReport() {
    Log("OnClickReport");
    engine::Views::Show("General", kReportView, false);
}

void CloudMainMenu::OnClickConfirmReport() {
    // Copied now because the field is emptied below, while the answer that quotes the reason may
    // come later.
    const std::string reason = reportReason ? reportReason->text() : std::string();
    NetworkManager::ServiceModule.ComplaintMap(
        CloudMapManager::CurrentMapData.mapId, reason,
        [reason](const SuccessResponse& r) {
            NetworkMessagePanel::ShowMessage(r.message + " " + reason, "MSG/operation_successful");
        },
        [reason](const FailResponse& f) {
            NetworkMessagePanel::ShowMessage(f.message + " " + reason, "MSG/operation_failed");
        });
    // The dialog closes without waiting for the service; success or failure is told by the message
    // panel.
    engine::Views::Hide("General", kReportView, false);
    if (reportReason) reportReason->SetText("");
}

}  // namespace TamselPuzzle
