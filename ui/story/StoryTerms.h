// Labels and buttons of the story's panels that show terms, and showing a term on such a label: through
// the label's localisation component, so the text follows the language.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/StoryDataManager.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle::StoryTerms {

inline void Show(engine::ui::Text* label, const std::string& textOrTerm) {
    if (!label) return;
    if (auto* loc = label->gameObject()->GetComponent<Localize>()) {
        loc->SetTerm(textOrTerm);
    } else {
        label->text = engine::Localization::Get(textOrTerm);
    }
}

// A label with a localisation component; an empty term leaves it blank.
inline engine::ui::Text* Label(engine::GameObject* parent, std::string name, const std::string& term,
                               glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, float fontSize) {
    engine::ui::Text* label = PanelLayout::Label(parent, std::move(name), "", anchor, pos, size);
    label->fontSize = fontSize;
    auto* loc = label->gameObject()->AddComponent<Localize>();
    if (!term.empty()) loc->SetTerm(term);
    return label;
}

// A button whose caption shows a term; `eventName` empty: no UI event.
inline engine::ui::Button* Button(engine::GameObject* parent, std::string name, const std::string& term,
                                  std::string eventName, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    engine::ui::Button* b =
        PanelLayout::MakeButton(parent, std::move(name), " ", std::move(eventName), anchor, pos, size);
    if (engine::Transform* caption = b->transform()->Find("Caption"))
        caption->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return b;
}

// A story level's title and task text on two labels (their terms when the level's data leaves them
// empty); logs "no level data" and leaves the labels for a name outside the story.
inline const LevelData* ShowLevel(const std::string& mapName, engine::ui::Text* title,
                                  engine::ui::Text* info) {
    const LevelData* data = StoryDataManager::FindLevelData(mapName);
    if (!data) {
        engine::Log::Info("no level data : " + mapName);
        return nullptr;
    }
    Show(info, StoryDataManager::InfoTermOf(*data));
    Show(title, StoryDataManager::TitleTermOf(*data));
    return data;
}

}  // namespace TamselPuzzle::StoryTerms
