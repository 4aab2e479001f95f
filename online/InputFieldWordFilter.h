// Masks sensitive words in the input field on its object each time its text changes, when the build's
// useWordFilter is set.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class TextInputField;

class InputFieldWordFilter : public engine::Component {
  public:
    TextInputField* _inputField = nullptr;

    void Start() override;
};

}  // namespace TamselPuzzle
