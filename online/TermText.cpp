// Term display on an engine text.
#include "online/TermText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

// Looks up a stored term and writes the result to the object's label on SetTerm, on enabling and
// on language changes.
std::string TermText::Resolve(const std::string& termOrText) {
    return engine::Localization::TryGet(termOrText).value_or(termOrText);
}

void TermText::SetTerm(std::string termOrText) {
    term_ = std::move(termOrText);
    _show();
}

void TermText::OnEnable() {
    token_ = engine::Localization::OnLanguageChanged.Subscribe([this] { _show(); });
    // Catches up with a language change missed while disabled.
    _show();
}

void TermText::OnDisable() {
    // The handler captures this, so it must not outlive the enabled time.
    engine::Localization::OnLanguageChanged.Unsubscribe(token_);
    token_ = 0;
}

void TermText::_show() {
    if (auto* label = gameObject()->GetComponent<engine::ui::Text>()) label->text = Resolve(term_);
}

}  // namespace TamselPuzzle
