// The finish panel of a cloud map (view "General"/"Cloud Finish Panel"): the player's time, the map's
// statistics from the service, the difficulty vote, like and bookmark; the result is sent on leaving.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "online/CloudMapButtonsUI.h"
#include "online/DifficultInfo.h"
#include "online/DifficultScore.h"
#include "online/MapPassInfo.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class CloudFinishPanel : public engine::Component, public GeneralViewPanel<CloudFinishPanel> {
  public:
    static constexpr const char* kViewName = "Cloud Finish Panel";
    static inline CloudFinishPanel* Inst = nullptr;

    engine::Ref<engine::GameObject> content1, content2;
    engine::Ref<engine::ui::Text> passTime, avgPassTime, passRate, playCount, likeCount;
    engine::Ref<DifficultScore> difficultScore;
    engine::Ref<DifficultInfo> avgDif;
    engine::Ref<CloudMapButtonsUI> cloudMapButtonsUI;
    engine::Ref<engine::ui::Text> mapTitle, mapDesc;

    static CloudFinishPanel* Build(engine::GameObject* canvas);
    void Awake() override { Inst = this; }
    void OnDestroy() override;
    void OnPanelShow();
    void OnClickNext();
    static void UploadScore();
    // The pass rate text: the integer part of passes x 100 / plays, then "%".
    static std::string PassRate(int passCount, int playCountNum);

  private:
    void _getMapDetail();
    void _fill(const MapPassInfo& info);
    bool _bound = false;
};

}  // namespace TamselPuzzle
