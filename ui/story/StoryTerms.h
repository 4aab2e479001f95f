// Showing a term on a label of the story's panels: through the label's localisation component when it
// has one, so the text follows the language.
#pragma once

#include <string>

#include "engine/data/Localization.h"
#include "engine/ui/Text.h"
#include "ui/Localize.h"

namespace TamselPuzzle {

inline void ShowTerm(engine::ui::Text* label, const std::string& textOrTerm) {
    if (!label) return;
    if (auto* loc = label->gameObject()->GetComponent<Localize>()) {
        loc->SetTerm(textOrTerm);
    } else {
        label->text = engine::Localization::Get(textOrTerm);
    }
}

}  // namespace TamselPuzzle
