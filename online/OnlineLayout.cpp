// Layout helpers of the online screens.
#include "online/OnlineLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "online/TermText.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

// Puts the online dialogs together from PanelLayout elements: a dimmed root over the canvas with a
// centred frame, then labels, buttons and text fields inside it. Term creates a label with empty
// text and leaves the wording to a TermText component; Button and Field use Term for the caption
// and the placeholder, and SetTerm looks for that same component when the wording changes. Dialog
// returns the root and hands out the frame through a pointer, which may be null when the caller
// has no use for the frame.
engine::GameObject* OnlineLayout::Dialog(engine::GameObject* canvas, const std::string& name, glm::vec2 size,
                                         engine::GameObject** frame) {
    engine::GameObject* root = PanelLayout::Cover(canvas, name)->gameObject();
    root->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.45f};
    engine::GameObject* box =
        PanelLayout::Element(root, "Frame", {0.5f, 0.5f}, {0.f, 0.f}, size)->gameObject();
    box->AddComponent<engine::ui::Image>()->color = {0.12f, 0.13f, 0.16f, 0.96f};
    if (frame) *frame = box;
    return root;
}

engine::ui::Text* OnlineLayout::Term(engine::GameObject* parent, const std::string& name,
                                     const std::string& term, glm::vec2 anchor, glm::vec2 position,
                                     glm::vec2 size, float fontSize) {
    engine::ui::Text* label = PanelLayout::Label(parent, name, "", anchor, position, size);
    label->fontSize = fontSize;
    label->gameObject()->AddComponent<TermText>()->SetTerm(term);
    return label;
}

// A label with a TermText gets the new term through it, so the component and the label stay in
// step. A label without one gets the resolved text written once. A null label is ignored.
void OnlineLayout::SetTerm(engine::ui::Text* label, const std::string& term) {
    if (!label) return;
    if (auto* t = label->gameObject()->GetComponent<TermText>()) {
        t->SetTerm(term);
    } else {
        label->text = TermText::Resolve(term);
    }
}

engine::ui::Button* OnlineLayout::Button(engine::GameObject* parent, const std::string& name,
                                         const std::string& term, glm::vec2 anchor, glm::vec2 position,
                                         glm::vec2 size, std::function<void()> onClick) {
    // The button's own texts stay empty; the caption is a Term child as large as the button, so
    // its wording comes from a term.
    engine::ui::Button* button = PanelLayout::MakeButton(parent, name, "", "", anchor, position, size);
    Term(button->gameObject(), "Caption", term, {0.5f, 0.5f}, {0.f, 0.f}, size, 22.f);
    // An empty handler is not added, because calling an empty std::function throws
    // std::bad_function_call.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::ui::InputField* OnlineLayout::Field(engine::GameObject* parent, const std::string& name,
                                            const std::string& placeholderTerm, glm::vec2 anchor,
                                            glm::vec2 position, glm::vec2 size, bool secret,
                                            int characterLimit) {
    engine::GameObject* go = PanelLayout::Element(parent, name, anchor, position, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.22f, 0.23f, 0.27f, 1.f};
    auto* field = go->AddComponent<engine::ui::InputField>();
    field->characterLimit = characterLimit;
    // The text sits 12 in from the left anchor and is 24 narrower than the field: a field 300 wide
    // gets a text 276 wide. The placeholder uses the same numbers, so the two line up.
    engine::ui::Text* text =
        PanelLayout::Label(go, "Text", "", {0.f, 0.5f}, {12.f, 0.f}, {size.x - 24.f, size.y});
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    text->fontSize = 22.f;
    engine::ui::Text* hint =
        Term(go, "Placeholder", placeholderTerm, {0.f, 0.5f}, {12.f, 0.f}, {size.x - 24.f, size.y}, 22.f);
    hint->alignment = engine::ui::TextAnchor::MiddleLeft;
    hint->color = {0.6f, 0.6f, 0.65f, 1.f};
    field->placeholder = hint;
    if (!secret) {
        field->textComponent = text;
        return field;
    }
    // A password shows one star per character (a glyph every font atlas has); the field's own text
    // object stays hidden.
    engine::ui::Text* hidden = PanelLayout::Label(go, "Secret", "", {0.f, 0.5f}, {0.f, 0.f}, {1.f, 1.f});
    hidden->gameObject()->SetActive(false);
    field->textComponent = hidden;
    // The listener holds a Ref and not the bare pointer, so it can tell when the label is gone.
    engine::Ref<engine::ui::Text> shown(text);
    field->onValueChanged.AddListener([shown](const std::string& value) {
        if (!shown) return;
        std::size_t chars = 0;
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). For "é",
        // bytes C3 A9, C3 counts and A9 does not, which gives one star.
        for (unsigned char c : value) chars += (c & 0xC0) != 0x80;
        shown->text = std::string(chars, '*');
    });
    return field;
}

}  // namespace TamselPuzzle
