/*
 * Keeps one on-screen label in step with the current level. Awake stores the label in _inst, and
 * the static UpdateText works through it, so callers need no pointer and a call without a label
 * does nothing.
 */
#include "ui/LevelInfoText.h"

#include "engine/data/Localization.h"
#include "levels/LevelManager.h"
#include "levels/StoryDataManager.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

LevelInfoText* LevelInfoText::Build(engine::GameObject* parent) {
    engine::ui::Text* label =
        PanelLayout::Label(parent, "Level Label", "", {0.5f, 0.f}, {0.f, 24.f}, {900.f, 48.f});
    // Bottom centre, clear of the menu buttons, the play bar and the goal list.
    label->fontSize = 32.f;
    return label->gameObject()->AddComponent<LevelInfoText>();
}

void LevelInfoText::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

std::string LevelInfoText::LabelFor(const std::string& levelName) {
    const auto& order = StoryDataManager::LevelOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != levelName) continue;
        const LevelData* data = StoryDataManager::FindLevelData(levelName);
        // Places count from 1 and are padded to two digits: index 8 gives "09", index 9 gives
        // "10". A level without data still gets its number, followed by an empty title.
        const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        const std::string title = data ? engine::Localization::Get(StoryDataManager::TitleTermOf(*data)) : "";
        return number + "  " + title;
    }
    return {};
}

void LevelInfoText::UpdateText() {
    if (!_inst) return;
    _inst->_text = _inst->gameObject()->GetComponent<engine::ui::Text>();
    if (_inst->_text) _inst->_text->text = LabelFor(LevelManager::CurrentLevelName);
}

}  // namespace TamselPuzzle
