/*
 * Shows a list of localisation terms as drop-down options. SetTerms makes one blank option per
 * term, then _show fills in the texts by index, so both lists must have the same length. Enabling
 * the component and each language change while it is enabled run _show again.
 */
#include "ui/DropdownTerms.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"

namespace TamselPuzzle {

void DropdownTerms::SetTerms(std::vector<std::string> terms) {
    terms_ = std::move(terms);
    auto* dropdown = gameObject()->GetComponent<engine::ui::Dropdown>();
    if (!dropdown) return;
    const int value = dropdown->value();
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>(terms_.size()));
    dropdown->SetValueWithoutNotify(value);
    _show();
}

void DropdownTerms::OnEnable() {
    token_ = engine::Localization::OnLanguageChanged.Subscribe([this] { _show(); });
    _show();  // the language may have changed while hidden
}

void DropdownTerms::OnDisable() {
    engine::Localization::OnLanguageChanged.Unsubscribe(token_);
    token_ = 0;
}

void DropdownTerms::_show() {
    auto* dropdown = gameObject()->GetComponent<engine::ui::Dropdown>();
    if (!dropdown || dropdown->options.size() != terms_.size()) return;
    for (std::size_t i = 0; i < terms_.size(); ++i)
        dropdown->options[i].text = engine::Localization::TryGet(terms_[i]).value_or(terms_[i]);
    dropdown->RefreshShownValue();
}

}  // namespace TamselPuzzle
