// Keeps listed punctuation from starting a line of a plain UI text: one line break goes in earlier,
// so the last ordinary character of the line before moves down with the punctuation. At most one
// break per call.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class UiText;

class TextKinsoku : public engine::Component {
  public:
    // Alternatives, each escaped: full-width ！ ？ ， 。 》 ） ： ” ’ 、 ； and + - ! ? , . ." !" ?" =
    static const std::string kDefaultPuncList;

    UiText* _text = nullptr;
    std::string puncList = kDefaultPuncList;
    std::wstring textStr;

    void Start() override;
    void UpdateFormatting();
};

}  // namespace TamselPuzzle
