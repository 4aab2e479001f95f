// A text input field as the game's code sees it: its text and the value-changed event, raised only
// when the text actually changes.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class TextInputField : public engine::Component {
  public:
    using Listener = std::function<void(const std::string&)>;

    const std::string& text() const { return text_; }
    void SetText(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        // Copied: a listener may add another or change the text again.
        const auto listeners = onValueChanged_;
        for (const auto& l : listeners) l(text_);
    }
    void AddValueChangedListener(Listener listener) { onValueChanged_.push_back(std::move(listener)); }

  private:
    std::string text_;
    std::vector<Listener> onValueChanged_;
};

}  // namespace TamselPuzzle
