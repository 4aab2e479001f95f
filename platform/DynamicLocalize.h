// Makes a UI label whose text was set by code to a localisation term show the term's translation,
// then lets its kinsoku fix the line starts. Panels call UpdateLocalize after setting a label's text.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class UiText;
class RichTextLabel;
class Localize;
class TextKinsoku;

class DynamicLocalize : public engine::Component {
  public:
    UiText* textModule = nullptr;
    RichTextLabel* tmpModule = nullptr;
    Localize* localize = nullptr;
    std::string refText;
    TextKinsoku* kinsoku = nullptr;

    void Awake() override;
    void Start() override;
    void UpdateLocalize();

  private:
    // False (logged) when the text is not a term.
    bool _localizeText(std::string text);
};

}  // namespace TamselPuzzle
