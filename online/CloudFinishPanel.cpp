// The cloud finish panel.
#include "online/CloudFinishPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "online/CloudMapManager.h"
#include "online/NetworkManager.h"
#include "online/OnlineLayout.h"
#include "platform/PlatformManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "world/Utils.h"

namespace TamselPuzzle {

namespace {
// Shows the result of a finished cloud map and reports it to the service. OnPanelShow resets the
// vote, fills in what is known locally and requests the map's statistics; the answer goes through
// _fill, while a failure puts up figures made from the player's own run. Time and vote come from
// LevelManager's statics and the map from CloudMapManager::CurrentMapData, so these must still
// describe the finished map when the panel opens or a score is sent.
void Log(const std::string& text) {
    engine::Log::Info("[CloudFinishPanel] " + text);
}
}  // namespace

CloudFinishPanel* CloudFinishPanel::Build(engine::GameObject* canvas) {
    engine::GameObject* frame = nullptr;
    engine::GameObject* view = OnlineLayout::Dialog(canvas, kViewName, {1000.f, 640.f}, &frame);
    auto* panel = view->AddComponent<CloudFinishPanel>();
    OnlineLayout::Term(frame, "Title", "MSG/cloud_finish_title", {0.5f, 1.f}, {0.f, -28.f}, {800.f, 50.f},
                       32.f);
    engine::GameObject* c1 =
        PanelLayout::Element(frame, "Content 1", {0.f, 1.f}, {30.f, -100.f}, {440.f, 400.f})->gameObject();
    panel->mapTitle = OnlineLayout::Term(c1, "Map Title", "", {0.f, 1.f}, {0.f, 0.f}, {440.f, 44.f}, 26.f);
    panel->mapDesc = OnlineLayout::Term(c1, "Map Desc", "", {0.f, 1.f}, {0.f, -50.f}, {440.f, 80.f}, 18.f);
    OnlineLayout::Term(c1, "Vote Label", "MSG/your_difficulty_vote", {0.f, 1.f}, {0.f, -160.f}, {440.f, 40.f},
                       22.f);
    panel->difficultScore = DifficultScore::Build(c1, {0.f, 1.f}, {0.f, -210.f});
    panel->cloudMapButtonsUI =
        CloudMapButtonsUI::Build(c1, CloudMapButtonsUsage::InGameCloudPanel, {0.f, 1.f}, {0.f, -290.f});
    engine::GameObject* c2 =
        PanelLayout::Element(frame, "Content 2", {1.f, 1.f}, {-30.f, -100.f}, {440.f, 400.f})->gameObject();
    // Adds a label and an empty value side by side and returns the value for later filling. The
    // object names drop the four characters of "MSG/": "MSG/stat_plays" with index 3 gives
    // "stat_plays" and "stat_plays Value" at y -150.
    auto row = [c2](const std::string& term, int i) {
        const float y = -50.f * static_cast<float>(i);
        auto* l = OnlineLayout::Term(c2, term.substr(4), term, {0.f, 1.f}, {0.f, y}, {240.f, 44.f}, 22.f);
        l->alignment = engine::ui::TextAnchor::MiddleLeft;
        auto* v = OnlineLayout::Term(c2, term.substr(4) + " Value", "", {0.f, 1.f}, {250.f, y}, {190.f, 44.f},
                                     22.f);
        v->alignment = engine::ui::TextAnchor::MiddleLeft;
        return v;
    };
    panel->passTime = row("MSG/stat_your_time", 0);
    panel->avgPassTime = row("MSG/stat_avg_time", 1);
    panel->passRate = row("MSG/stat_pass_rate", 2);
    panel->playCount = row("MSG/stat_plays", 3);
    panel->likeCount = row("MSG/stat_likes", 4);
    // Continues the column by hand as the row after index 4 (-200), because its value is a
    // DifficultInfo and not a text.
    OnlineLayout::Term(c2, "Average Difficulty", "MSG/stat_difficulty", {0.f, 1.f}, {0.f, -250.f},
                       {240.f, 44.f}, 22.f);
    panel->avgDif = DifficultInfo::Build(c2, "Average Difficulty Info", {0.f, 1.f}, {250.f, -260.f});
    auto* next =
        OnlineLayout::Button(frame, "Next", "MSG/continue", {0.5f, 0.f}, {0.f, 30.f}, {240.f, 60.f}, nullptr);
    next->eventName = "FinishNext";  // the UI manager sends the result on its way out
    panel->content1 = c1;
    panel->content2 = c2;
    panel->_bound = true;
    engine::Ref<CloudFinishPanel> self(panel);
    PanelView::Bind(kViewName, view, [self] {
        if (self) self->OnPanelShow();
    });
    return panel;
}

void CloudFinishPanel::OnDestroy() {
    // Leaves the pointer alone if another panel has replaced this one.
    if (Inst == this) Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

// Works in double, so a large pass count cannot overflow when multiplied, and cuts the fraction
// instead of rounding. 2 passes in 3 plays give 66.67 and show "66%"; 199 in 200 give 99.5 and
// show "99%", so "100%" needs at least as many passes as plays.
std::string CloudFinishPanel::PassRate(int passCount, int playCountNum) {
    if (playCountNum <= 0) return "0%";  // no plays counted: no rate to give
    const double rate = static_cast<double>(passCount) * 100.0 / static_cast<double>(playCountNum);
    return std::to_string(static_cast<long long>(std::trunc(rate))) + "%";
}

void CloudFinishPanel::OnPanelShow() {
    // A negative difficulty counts as no vote in UploadScore and OnClickNext, so -1 clears the
    // previous map's choice in the widget.
    if (difficultScore) difficultScore->SetDif(-1);
    if (content1) content1->SetActive(true);
    if (content2) content2->SetActive(true);
    OnlineLayout::SetTerm(passTime.Get(), Utils::GetPlayTimeString(LevelManager::FinishTime));
    const MapItemData& d = CloudMapManager::CurrentMapData;
    if (cloudMapButtonsUI) {
        cloudMapButtonsUI->SetLike(d.whetherStar);
        cloudMapButtonsUI->SetBookMark(d.whetherFavorite);
    }
    OnlineLayout::SetTerm(mapTitle.Get(), SystemTool::GetCurrentSceneTitle());
    OnlineLayout::SetTerm(mapDesc.Get(), SystemTool::GetCurrentSceneDesc());
    // Comes after the local values are in place, so the panel has the title, description and own
    // time to show while the request runs.
    _getMapDetail();
    PlatformManager::Vibrate(VibrationType::ShowPanel);
}

void CloudFinishPanel::_fill(const MapPassInfo& info) {
    // The player's own time is taken from LevelManager, not from the record, which supplies the
    // average.
    OnlineLayout::SetTerm(passTime.Get(), Utils::GetPlayTimeString(LevelManager::FinishTime));
    OnlineLayout::SetTerm(avgPassTime.Get(), Utils::GetPlayTimeString(info.avgPassTime));
    OnlineLayout::SetTerm(passRate.Get(), PassRate(info.passCount, info.playCount));
    OnlineLayout::SetTerm(playCount.Get(), std::to_string(info.playCount));
    OnlineLayout::SetTerm(likeCount.Get(), std::to_string(info.starCount));
    if (avgDif) avgDif->SetDifficult(info.avgDifficult);
}

void CloudFinishPanel::_getMapDetail() {
    // The answer may arrive after the panel is gone; both handlers test this reference before
    // touching a widget.
    engine::Ref<CloudFinishPanel> self(this);
    NetworkManager::ServiceModule.GetMapDetails(
        CloudMapManager::CurrentMapData.mapId,
        [self](const PassMapResponse& r) {
            Log("关卡信息读取成功");
            if (self) self->_fill(r.data);
        },
        [self](const FailResponse&) {
            Log("未完成关卡");
            if (!self) return;
            // Stands in for missing statistics by treating this run as the map's sole play: a run
            // of 40 seconds is also the average, with one play, a full pass rate and no likes.
            const std::string own = Utils::GetPlayTimeString(LevelManager::FinishTime);
            OnlineLayout::SetTerm(self->passTime.Get(), own);
            OnlineLayout::SetTerm(self->avgPassTime.Get(), own);
            OnlineLayout::SetTerm(self->passRate.Get(), "100%");
            OnlineLayout::SetTerm(self->playCount.Get(), "1");
            OnlineLayout::SetTerm(self->likeCount.Get(), "0");
            if (self->avgDif) self->avgDif->SetDifficult(LevelManager::Difficult);
        });
}

void CloudFinishPanel::UploadScore() {
    Log("UploadScore");
    // Without a vote nothing is sent, not even the time, as both go in one request.
    if (LevelManager::Difficult < 0) {
        Log("没打分");
        return;
    }
    // These handlers just log and capture no panel, so the upload may finish after the panel is
    // destroyed.
    NetworkManager::ServiceModule.SetPassMap(
        CloudMapManager::CurrentMapData.mapId, LevelManager::Difficult, LevelManager::FinishTime,
        [](const PassMapResponse&) { Log("关卡上报成功"); },
        [](const FailResponse& f) { Log("关卡上报失败：" + f.code); });
}

// Sends the same report as UploadScore under the same vote rule, but shows the statistics that
// come back, which is why it holds a reference to the panel.
void CloudFinishPanel::OnClickNext() {
    if (LevelManager::Difficult < 0) {
        Log("没打分");
        return;
    }
    engine::Ref<CloudFinishPanel> self(this);
    NetworkManager::ServiceModule.SetPassMap(
        CloudMapManager::CurrentMapData.mapId, LevelManager::Difficult, LevelManager::FinishTime,
        [self](const PassMapResponse& r) {
            Log("关卡上报成功");
            if (self) self->_fill(r.data);
        },
        [](const FailResponse& f) { Log("关卡上报失败：" + f.code); });
}

}  // namespace TamselPuzzle
