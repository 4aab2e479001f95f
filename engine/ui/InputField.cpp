// Typing into a text field.
#include "engine/ui/InputField.h"

#include "engine/backend/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

// Changes to the text, typed or set by code, meet in _set, which cuts to the limit, stores,
// refreshes the label and placeholder, and then tells listeners. Update feeds it while the field
// has the focus. Losing the focus goes through DeactivateInputField, which raises onEndEdit.
void InputField::SetText(const std::string& text) {
    _set(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _set(text, false);
}

void InputField::_set(std::string text, bool notify) {
    if (characterLimit > 0 && Utf8::Length(text) > static_cast<std::size_t>(characterLimit))
        text = Utf8::Prefix(text, static_cast<std::size_t>(characterLimit));
    // Compared after the cut, so a fifth letter typed at a limit of 4 counts as no change.
    const bool changed = text != text_;
    text_ = std::move(text);
    _show();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::_show() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before listeners run, so one that deactivates the field again returns at the check
    // above.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string t = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) Utf8::PopBack(t);
    // Control characters never enter a one-line field.
    for (char c : Input::inputString) {
        // The cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) t.push_back(c);
    }
    _set(std::move(t), true);
    // Checked after _set, so onEndEdit carries text typed in the same frame.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

}  // namespace engine::ui
