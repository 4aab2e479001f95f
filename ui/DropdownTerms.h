// A drop-down whose options are localisation terms: it shows their translations, again whenever the
// language changes, and keeps the chosen option.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Localization.h"

namespace engine::ui {
class Dropdown;
}

namespace TamselPuzzle {

class DropdownTerms : public engine::Component {
  public:
    // Replaces the options of the drop-down on this object by these terms.
    void SetTerms(std::vector<std::string> terms);
    const std::vector<std::string>& Terms() const { return terms_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void _show();

    std::vector<std::string> terms_;
    engine::Localization::LanguageChangedEvent::Token token_ = 0;
};

}  // namespace TamselPuzzle
