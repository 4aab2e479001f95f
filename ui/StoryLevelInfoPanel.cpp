/*
 * Builds the in-level story panel in code and fills it with the current level's title, task and
 * picture. Build creates the widgets and binds the view, whose callback runs OnFirstShow; filling
 * waits until then because it depends on LevelManager::CurrentLevelName.
 */
#include "ui/StoryLevelInfoPanel.h"

#include "engine/core/Log.h"
#include "levels/LevelManager.h"
#include "levels/StoryDataManager.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/story/LevelPicture.h"
#include "ui/story/StoryTerms.h"

namespace TamselPuzzle {

StoryLevelInfoPanel* StoryLevelInfoPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Story Level Info")->gameObject();
    auto* panel = holder->AddComponent<StoryLevelInfoPanel>();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {}, {900.f, 560.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.12f, 0.94f};
    panel->levelTitle = StoryTerms::Label(view, "Title", "", {0.5f, 1.f}, {0.f, -30.f}, {800.f, 60.f}, 40.f);
    panel->taskInfoText =
        StoryTerms::Label(view, "Task", "", {0.5f, 1.f}, {0.f, -110.f}, {800.f, 120.f}, 28.f);
    panel->taskInfoText->wrap = true;
    panel->taskScreenImage = PanelLayout::Element(view, "Picture", {0.5f, 0.f}, {0.f, 120.f},
                                                  {static_cast<float>(LevelPicture::kWidth),
                                                   static_cast<float>(LevelPicture::kHeight)})
                                 ->gameObject()
                                 ->AddComponent<engine::ui::Image>();
    // Keeps the picture from taking pointer hits, as it is only there to be looked at.
    panel->taskScreenImage->raycastTarget = false;
    StoryTerms::Button(view, "Resume", "Game/story_resume", "story level resume", {0.5f, 0.f}, {-230.f, 40.f},
                       {200.f, 64.f});
    StoryTerms::Button(view, "Settings", "Game/story_settings", "story level settings", {0.5f, 0.f},
                       {0.f, 40.f}, {200.f, 64.f});
    StoryTerms::Button(view, "Quit", "Game/story_quit", "story level quit", {0.5f, 0.f}, {230.f, 40.f},
                       {200.f, 64.f});
    // The lambda holds a plain pointer to the panel, so the panel must live as long as the view
    // can still call it.
    PanelView::Bind(kViewName, view, [panel] { panel->OnFirstShow(); });
    return panel;
}

void StoryLevelInfoPanel::OnFirstShow() {
    // Further calls return here, so the panel keeps the level it was first filled with; showing
    // another level needs a newly built panel.
    if (_filled) return;
    _filled = true;
    const LevelData* data = StoryTerms::ShowLevel(LevelManager::CurrentLevelName, levelTitle, taskInfoText);
    // Without level data the picture keeps the texture it had.
    if (data && taskScreenImage) taskScreenImage->texture = data->image;
}

}  // namespace TamselPuzzle
