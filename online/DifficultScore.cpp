// The difficulty vote.
#include "online/DifficultScore.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

// Builds five slots that are both vote buttons and display. A click on slot i goes through
// OnToggleDifficult to SetDif, which stores the level in LevelManager::Difficult and lights the
// marks up to it. The vote is thus shared state outside this component.
DifficultScore* DifficultScore::Build(engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position) {
    engine::GameObject* row =
        PanelLayout::Element(parent, "Difficulty Vote", anchor, position, {250.f, 44.f})->gameObject();
    auto* score = row->AddComponent<DifficultScore>();
    engine::Ref<DifficultScore> self(score);
    for (int i = 0; i < 5; ++i) {
        auto* slot = PanelLayout::Element(row, "Vote " + std::to_string(i), {0.f, 0.5f},
                                          {5.f + 50.f * i, 0.f}, {40.f, 40.f})
                         ->gameObject();
        slot->AddComponent<engine::ui::Image>()->color = {0.3f, 0.3f, 0.33f, 1.f};
        // The index is captured by value, so each button keeps its own level after the loop ends.
        slot->AddComponent<engine::ui::Button>()->onClick.AddListener([self, i] {
            if (self) self->OnToggleDifficult(i);
        });
        auto* mark = PanelLayout::Cover(slot, "Mark")->gameObject();
        mark->AddComponent<engine::ui::Image>()->color = {0.95f, 0.7f, 0.2f, 1.f};
        score->difImages.emplace_back(mark);
    }
    return score;
}

// Level 2 lights marks 0, 1 and 2. A negative level lights none, but clicks only give 0 to 4.
void DifficultScore::SetDif(int level) {
    LevelManager::Difficult = level;
    for (std::size_t i = 0; i < difImages.size(); ++i)
        if (difImages[i]) difImages[i]->SetActive(level >= static_cast<int>(i));
}

}  // namespace TamselPuzzle
