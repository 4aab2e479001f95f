// A one-line text field. While it has the focus, the text typed each frame (engine Input's text) is
// appended, Backspace removes the last character and Return or keypad Enter ends the edit.
//
//   auto* f = rt->gameObject()->AddComponent<InputField>();
//   f->textComponent = label;                    // shows the text
//   f->placeholder = hint;                       // shown while the text is empty
//   f->characterLimit = 16;                      // 0: no limit
//   f->onValueChanged.AddListener([](const std::string& s) { ... });
//   f->onEndEdit.AddListener([](const std::string& s) { ... });
//
// The field takes the focus when the event system selects it (a press on it) and loses it when
// something else is selected or the edit ends; onEndEdit runs whenever a focused field loses the focus.
// The limit counts characters (code points), and text set from code is cut to it as well.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace engine::ui {

class Graphic;
class Text;

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IPointerDownHandler {
  public:
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UiSignal<const std::string&> onValueChanged;
    UiSignal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; listeners hear a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    // Takes the focus (when interactable) / gives it up, running onEndEdit.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnPointerDown(const PointerEventData&) override { ActivateInputField(); }
    void Update() override;
    void OnDisable() override;

  private:
    void _set(std::string text, bool notify);
    void _show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
