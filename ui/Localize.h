// Shows a localisation term's translation in the label on its object (the rich label first, else the
// plain text, else the canvas label), now and whenever the language changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Localization.h"

namespace TamselPuzzle {

class Localize : public engine::Component {
  public:
    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void _show();

    std::string term_;
    engine::Localization::LanguageChangedEvent::Token token_ = 0;
};

}  // namespace TamselPuzzle
