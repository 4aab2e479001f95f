#include "ui/StoryLevelInfoPanel.h"

#include "engine/core/Log.h"
#include "levels/LevelManager.h"
#include "levels/StoryDataManager.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/story/StoryTerms.h"

namespace TamselPuzzle {

namespace {

engine::ui::Text* TermLabel(engine::GameObject* parent, const char* name, const char* term, glm::vec2 pos,
                            glm::vec2 size, float fontSize) {
    engine::ui::Text* label = PanelLayout::Label(parent, name, "", {0.5f, 1.f}, pos, size);
    label->fontSize = fontSize;
    auto* loc = label->gameObject()->AddComponent<Localize>();
    if (*term) loc->SetTerm(term);
    return label;
}

engine::ui::Button* TermButton(engine::GameObject* parent, const char* name, const char* term,
                               const char* event, glm::vec2 pos) {
    engine::ui::Button* b =
        PanelLayout::MakeButton(parent, name, " ", event, {0.5f, 0.f}, pos, {200.f, 64.f});
    if (engine::Transform* caption = b->transform()->Find("Caption"))
        caption->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return b;
}

}  // namespace

StoryLevelInfoPanel* StoryLevelInfoPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Story Level Info")->gameObject();
    auto* panel = holder->AddComponent<StoryLevelInfoPanel>();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {}, {900.f, 560.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.12f, 0.94f};
    panel->levelTitle = TermLabel(view, "Title", "", {0.f, -30.f}, {800.f, 60.f}, 40.f);
    panel->taskInfoText = TermLabel(view, "Task", "", {0.f, -120.f}, {800.f, 200.f}, 28.f);
    panel->taskScreenImage = PanelLayout::Element(view, "Picture", {0.5f, 0.5f}, {0.f, -60.f}, {1.f, 1.f})
                                 ->gameObject()
                                 ->AddComponent<engine::ui::Image>();
    TermButton(view, "Resume", "Game/story_resume", "story level resume", {-230.f, 40.f});
    TermButton(view, "Settings", "Game/story_settings", "story level settings", {0.f, 40.f});
    TermButton(view, "Quit", "Game/story_quit", "story level quit", {230.f, 40.f});
    PanelView::Bind(kViewName, view, [panel] { panel->OnFirstShow(); });
    return panel;
}

void StoryLevelInfoPanel::OnFirstShow() {
    if (_filled) return;
    _filled = true;
    const std::string& name = LevelManager::CurrentLevelName;
    const LevelData* data = StoryDataManager::FindLevelData(name);
    if (!data) {
        engine::Log::Info("no level data : " + name);
        return;
    }
    ShowTerm(taskInfoText, StoryDataManager::InfoTermOf(*data));
    ShowTerm(levelTitle, StoryDataManager::TitleTermOf(*data));
    if (taskScreenImage) taskScreenImage->texture = data->image;
}

}  // namespace TamselPuzzle
