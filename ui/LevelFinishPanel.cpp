/*
 * Creates the finish panel's objects under a canvas and refills them whenever its view is shown.
 * Build binds OnInfoPanelShow to the view, so showing the view is what starts the filling. That
 * method picks a backdrop and then splits: a free-play map writes its own words into the labels,
 * while a story level leaves them to StoryTerms. The picture comes from SystemTool's current
 * screenshot in both cases.
 */
#include "ui/LevelFinishPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "levels/LevelManager.h"
#include "levels/StoryDataManager.h"
#include "levels/SystemTool.h"
#include "ui/Localize.h"
#include "ui/MapThumb.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/story/StoryTerms.h"
#include "world/Utils.h"

namespace TamselPuzzle {

LevelFinishPanel* LevelFinishPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Level Finish Panel")->gameObject();
    auto* panel = holder->AddComponent<LevelFinishPanel>();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {}, {900.f, 600.f})->gameObject();
    const glm::vec4 colours[] = {
        {0.16f, 0.22f, 0.3f, 0.95f}, {0.3f, 0.2f, 0.16f, 0.95f}, {0.18f, 0.28f, 0.2f, 0.95f}};
    for (const glm::vec4& c : colours) {
        engine::GameObject* bg = PanelLayout::Cover(view, "Background")->gameObject();
        bg->AddComponent<engine::ui::Image>()->color = c;
        panel->backgrounds.push_back(bg);
    }
    engine::GameObject* board = PanelLayout::Cover(view, "Board")->gameObject();
    panel->boardAnimation = board->AddComponent<engine::Animator>();
    panel->screenShot = PanelLayout::Element(board, "Screenshot", {0.5f, 1.f}, {0.f, -40.f}, {480.f, 270.f})
                            ->gameObject()
                            ->AddComponent<engine::ui::Image>();
    panel->levelTitle = PanelLayout::Label(board, "Title", "", {0.5f, 1.f}, {0.f, -330.f}, {800.f, 50.f});
    panel->levelTitle->fontSize = 36.f;
    // Localize has to sit on the label's own object: OnInfoPanelShow fetches it from there and
    // uses it without a null check. The description label follows the same rule.
    panel->levelTitle->gameObject()->AddComponent<Localize>();
    panel->levelDesc = PanelLayout::Label(board, "Desc", "", {0.5f, 1.f}, {0.f, -390.f}, {800.f, 90.f});
    panel->levelDesc->gameObject()->AddComponent<Localize>();
    StoryTerms::Button(board, "Modify", "Game/finish_modify", "FinishModify", {0.5f, 0.f}, {-140.f, 30.f},
                       {220.f, 64.f});
    StoryTerms::Button(board, "Next", "Game/finish_next", "FinishNext", {0.5f, 0.f}, {140.f, 30.f},
                       {220.f, 64.f});
    // Records that the view name was bound, so OnDestroy knows there is something to unbind. The
    // bound function holds a raw pointer to this panel and must not outlive it.
    panel->_bound = true;
    PanelView::Bind(kViewName, view, [panel] { panel->OnInfoPanelShow(); });
    return panel;
}

void LevelFinishPanel::OnDestroy() {
    // An older panel that has already been replaced leaves Inst alone, and also the binding,
    // because both panels share one view name.
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

bool LevelFinishPanel::ShowView(bool instantAction) {
    engine::Log::Info("show Level_Finish_Panel");
    // The base class name is needed here: an unqualified ShowView would call this function again
    // without end.
    return GeneralViewPanel<LevelFinishPanel>::ShowView(instantAction);
}

bool LevelFinishPanel::HideView(bool instantAction) {
    engine::Log::Info("hide Level_Finish_Panel");
    return GeneralViewPanel<LevelFinishPanel>::HideView(instantAction);
}

void LevelFinishPanel::OnInfoPanelShow() {
    if (!backgrounds.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(backgrounds.size()));
        // The loop sets the state of every backdrop, so the one picked at the previous show is
        // switched off again.
        for (int i = 0; i < static_cast<int>(backgrounds.size()); ++i)
            backgrounds[static_cast<std::size_t>(i)]->SetActive(i == pick);
    }
    // The capture taken as the level was solved (the default thumbnail when there is none).
    const std::optional<SaveTexture> shot =
        SystemTool::Inst ? SystemTool::Inst->currentSceneScreenshot : std::nullopt;
    if (LevelManager::IsFreeMode()) {
        MapThumb::ShowPicture(screenShot, shot);
        // A map's own title and text are the player's words, not terms.
        if (levelTitle) {
            // The term is emptied before the text is written. Localize skips an empty term, so a
            // later language change does not put an earlier story title over the player's words.
            levelTitle->gameObject()->GetComponent<Localize>()->SetTerm("");
            levelTitle->text = Utils::AvoidEmptyMapTitle(SystemTool::GetCurrentSceneTitle());
        }
        if (levelDesc) {
            levelDesc->gameObject()->GetComponent<Localize>()->SetTerm("");
            levelDesc->text = Utils::AvoidEmptyMapDesc(SystemTool::GetCurrentSceneDesc());
        }
        return;
    }
    // When ShowLevel returns false, the picture keeps its previous state and the board animation
    // does not play.
    if (!StoryTerms::ShowLevel(LevelManager::CurrentLevelName, levelTitle, levelDesc)) return;
    MapThumb::ShowPicture(screenShot, shot);
    if (boardAnimation) boardAnimation->Play("default");
}

}  // namespace TamselPuzzle
