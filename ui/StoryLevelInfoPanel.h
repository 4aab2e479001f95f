// The in-level story panel of a story level: its title, task and picture, opened by the menu button.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "ui/ModalOverlay.h"

namespace TamselPuzzle {

class TaskAchievementLine;

class StoryLevelInfoPanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Story Level Panel";

    engine::ui::Image* taskScreenImage = nullptr;
    engine::ui::Text* taskInfoText = nullptr;
    engine::ui::Text* levelTitle = nullptr;
    std::vector<TaskAchievementLine*> achievementLines;

    // The panel and its view under `canvas`: resume, settings and quit buttons send their UI events.
    static StoryLevelInfoPanel* Build(engine::GameObject* canvas);

    // Fills the panel from the current level's data; the panel's first showing.
    void OnFirstShow();

    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    // Releases the overlay, then hides the panel.
    static bool HideView(bool instant) {
        ModalOverlay::DisableBlocking();
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }

  private:
    bool _filled = false;
};

}  // namespace TamselPuzzle
