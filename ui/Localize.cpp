// Term display on a label.
#include "ui/Localize.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/RichTextLabel.h"
#include "ui/UiText.h"

namespace TamselPuzzle {

// An empty term leaves the label's present text alone and detaches it from later language changes,
// so callers can then write their own text.
void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    _show();
}

void Localize::OnEnable() {
    // The handler captures this, so the subscription must end in OnDisable, before the component
    // can go away.
    token_ = engine::Localization::OnLanguageChanged.Subscribe([this] { _show(); });
}

void Localize::OnDisable() {
    engine::Localization::OnLanguageChanged.Unsubscribe(token_);
    token_ = 0;
}

void Localize::_show() {
    if (term_.empty()) return;
    auto translated = engine::Localization::TryGet(term_);
    // A term without a translation keeps the text already shown.
    if (!translated) return;
    if (auto* rich = gameObject()->GetComponent<RichTextLabel>()) {
        rich->text = *translated;
    } else if (auto* plain = gameObject()->GetComponent<UiText>()) {
        plain->SetText(*translated);
    } else if (auto* label = gameObject()->GetComponent<engine::ui::Text>()) {
        label->text = *translated;
    }
}

}  // namespace TamselPuzzle
