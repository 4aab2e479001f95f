// Shows a localisation term's translation on the engine text of its object, now and whenever the
// language changes; a text that is no term shows as it is (a service's message, a number).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Localization.h"

namespace TamselPuzzle {

class TermText : public engine::Component {
  public:
    const std::string& Term() const { return term_; }
    void SetTerm(std::string termOrText);
    // What the label shows for `termOrText` in the current language.
    static std::string Resolve(const std::string& termOrText);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void _show();

    std::string term_;
    engine::Localization::LanguageChangedEvent::Token token_ = 0;
};

}  // namespace TamselPuzzle
