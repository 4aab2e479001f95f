// The level finish panel of a story level or a free-play map: the level's picture, title and text, and the
// modify and next buttons.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class LevelFinishPanel : public engine::Component, public GeneralViewPanel<LevelFinishPanel> {
  public:
    static constexpr const char* kViewName = "StoryLevelFinishPanel";

    static inline LevelFinishPanel* Inst = nullptr;

    engine::ui::Image* screenShot = nullptr;
    engine::ui::Text* levelDesc = nullptr;
    engine::ui::Text* levelTitle = nullptr;
    engine::Animator* boardAnimation = nullptr;
    std::vector<engine::GameObject*> backgrounds;

    static LevelFinishPanel* Build(engine::GameObject* canvas);

    void Awake() override { Inst = this; }
    void OnDestroy() override;

    static bool ShowView(bool instantAction);
    static bool HideView(bool instantAction);
    // Bound to the view's show.
    void OnInfoPanelShow();

  private:
    bool _bound = false;
};

}  // namespace TamselPuzzle
