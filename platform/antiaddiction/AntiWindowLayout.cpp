/*
 * Builds the kit's windows in code: a covering root with a panel, then buttons, texts, input
 * fields, toggles and scroll views placed inside it. MakeFrame normally comes first, and its panel
 * serves as the parent for the rest. Captions, titles and placeholders are given as localization
 * terms and resolved once while building, whereas MakeText shows the string it receives. Sizes and
 * colours are set here, over whatever PanelLayout's helpers chose.
 */
#include "platform/antiaddiction/AntiWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiWindow.h"
#include "ui/PanelLayout.h"

namespace OrvelGame::AntiAddiction {

using TamselPuzzle::PanelLayout;

namespace {
constexpr glm::vec4 kPanelColor{0.96f, 0.95f, 0.92f, 1.f};
constexpr glm::vec4 kInk{0.12f, 0.12f, 0.14f, 1.f};
constexpr glm::vec4 kButtonColor{0.22f, 0.45f, 0.78f, 1.f};
constexpr glm::vec4 kFieldColor{1.f, 1.f, 1.f, 1.f};
}  // namespace

// Breaks text between any two characters rather than at spaces, which suits Chinese but can split
// a Latin word. If three characters fit, "abcde" becomes "abc", a newline, then "de". Line breaks
// already in the text are kept and start a fresh line.
std::string AntiWindowLayout::Wrap(const std::string& text, float fontSize, float width) {
    std::string out;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // Length of the UTF-8 sequence from its first byte, so a multi-byte character is never cut
        // in half. A stray continuation byte counts as 1, which keeps the loop advancing.
        std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes that remain.
        if (at + bytes > text.size()) bytes = text.size() - at;
        const std::string ch = text.substr(at, bytes);
        at += bytes;
        if (ch == "\n") {
            out += line + ch;
            line.clear();
            continue;
        }
        // The line is measured with the new character before it is added. The empty test lets a
        // character wider than `width` stand on its own line instead of producing an empty one.
        if (!line.empty() && engine::ui::Text::Measure(line + ch, fontSize).x > width) {
            out += line + "\n";
            line.clear();
        }
        line += ch;
    }
    // The last line has no break added after it.
    return out + line;
}

std::string AntiWindowLayout::Term(const std::string& key) {
    return engine::Localization::Get(key);
}

AntiWindowLayout::Frame AntiWindowLayout::MakeFrame(engine::GameObject* parent, const std::string& name,
                                                    const std::string& titleTerm, glm::vec2 size) {
    Frame f;
    auto* root = PanelLayout::Cover(parent, name);
    f.root = root->gameObject();
    auto* panel = PanelLayout::Element(f.root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, size);
    panel->gameObject()->AddComponent<engine::ui::Image>()->color = kPanelColor;
    f.panel = panel->gameObject();
    // An empty term means a frame without a title. The title is 60 narrower than the panel, so an
    // 800-wide panel gets a 740-wide title.
    if (!titleTerm.empty())
        MakeText(f.panel, "Title", Term(titleTerm), {0.5f, 1.f}, {0.f, -24.f}, {size.x - 60.f, 60.f}, 40.f);
    return f;
}

engine::ui::Button* AntiWindowLayout::MakeButton(engine::GameObject* parent, const std::string& name,
                                                 const std::string& captionTerm, glm::vec2 anchor,
                                                 glm::vec2 position, glm::vec2 size) {
    auto* button = PanelLayout::MakeButton(parent, name, Term(captionTerm), "", anchor, position, size);
    // Both lookups tolerate a button without an image or a caption, which then simply keeps its
    // look.
    if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) image->color = kButtonColor;
    if (auto* caption = button->gameObject()->GetComponentInChildren<engine::ui::Text>())
        caption->fontSize = 30.f;
    return button;
}

engine::ui::Button* AntiWindowLayout::MakeCloseButton(engine::GameObject* panel, AntiWindow* window) {
    auto* close =
        MakeButton(panel, "CloseButton", "Anti/button_close", {0.5f, 0.f}, {0.f, 40.f}, {300.f, 80.f});
    // The name is read at the click, not now, so it may be assigned after the button is built. The
    // window is held by plain pointer and must outlive the button.
    close->onClick.AddListener([window] { AntiGUIControl::CloseWindow(window->screenName); });
    return close;
}

// Takes finished text, so a caller translates with Term first and can pass a string it has
// composed or wrapped.
engine::ui::Text* AntiWindowLayout::MakeText(engine::GameObject* parent, const std::string& name,
                                             const std::string& text, glm::vec2 anchor, glm::vec2 position,
                                             glm::vec2 size, float fontSize) {
    auto* label = PanelLayout::Label(parent, name, text, anchor, position, size);
    label->fontSize = fontSize;
    label->color = kInk;
    return label;
}

engine::ui::InputField* AntiWindowLayout::MakeField(engine::GameObject* parent, const std::string& name,
                                                    const std::string& placeholderTerm, glm::vec2 position) {
    auto* rt = PanelLayout::Element(parent, name, {0.5f, 0.5f}, position, {560.f, 64.f});
    // The background sits on the same object as the InputField; the text and the hint are its
    // children.
    rt->gameObject()->AddComponent<engine::ui::Image>()->color = kFieldColor;
    auto* field = rt->gameObject()->AddComponent<engine::ui::InputField>();
    auto* text = PanelLayout::Label(rt->gameObject(), "Text", "", {0.5f, 0.5f}, {0.f, 0.f}, {530.f, 60.f});
    text->fontSize = 30.f;
    text->color = kInk;
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    // Same size, place and alignment as the text, so typed characters appear where the hint stood.
    // At 530 wide, centred in a 560 field, both keep 15 free on either side.
    auto* hint = PanelLayout::Label(rt->gameObject(), "Placeholder", Term(placeholderTerm), {0.5f, 0.5f},
                                    {0.f, 0.f}, {530.f, 60.f});
    hint->fontSize = 30.f;
    hint->color = {0.5f, 0.5f, 0.55f, 1.f};
    hint->alignment = engine::ui::TextAnchor::MiddleLeft;
    // The field knows its two labels only through these assignments, not by their names.
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

engine::ui::Toggle* AntiWindowLayout::MakeToggle(engine::GameObject* parent, const std::string& name,
                                                 const std::string& labelTerm, glm::vec2 position) {
    auto* rt = PanelLayout::Element(parent, name, {0.5f, 0.5f}, position, {600.f, 56.f});
    auto* box = PanelLayout::Element(rt->gameObject(), "Box", {0.f, 0.5f}, {0.f, 0.f}, {48.f, 48.f});
    box->gameObject()->AddComponent<engine::ui::Image>()->color = kFieldColor;
    auto* mark = PanelLayout::Element(box->gameObject(), "Checkmark", {0.5f, 0.5f}, {0.f, 0.f}, {30.f, 30.f});
    auto* markImage = mark->gameObject()->AddComponent<engine::ui::Image>();
    markImage->color = kButtonColor;
    // The mark lies on top of the row and would otherwise catch the click itself.
    markImage->raycastTarget = false;
    auto* label =
        MakeText(rt->gameObject(), "Label", Term(labelTerm), {0.f, 0.5f}, {64.f, 0.f}, {530.f, 56.f}, 28.f);
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    // The whole row takes the click.
    auto* hit = rt->gameObject()->AddComponent<engine::ui::Image>();
    // Zero alpha keeps this click area invisible.
    hit->color = {0.f, 0.f, 0.f, 0.f};
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    // The mark alone is handed over as the toggle's graphic; the box and the click area are left
    // out of it.
    toggle->graphic = markImage;
    return toggle;
}

// Nests scroll view, viewport and content, and scrolls vertically only. `content` is an optional
// output that receives the same object the ScrollRect uses, ready for the caller to fill.
engine::ui::ScrollRect* AntiWindowLayout::MakeScroll(engine::GameObject* parent, const std::string& name,
                                                     glm::vec2 position, glm::vec2 size,
                                                     engine::ui::RectTransform** content) {
    auto* rt = PanelLayout::Element(parent, name, {0.5f, 0.5f}, position, size);
    rt->gameObject()->AddComponent<engine::ui::Image>()->color = {1.f, 1.f, 1.f, 0.6f};
    auto* scroll = rt->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    // The viewport is a child of the scroll view: what lies outside it is clipped.
    auto* viewport = engine::ui::RectTransform::Create("Viewport", rt->gameObject());
    // The viewport fills the scroll view, so both have the size passed in.
    viewport->StretchToParent();
    auto* inner = engine::ui::RectTransform::Create("Content", viewport->gameObject());
    // Anchored along the viewport's top edge across its full width, with the pivot at the top, so
    // extra height extends downwards and the first line stays in place.
    inner->anchorMin = {0.f, 1.f};
    inner->anchorMax = {1.f, 1.f};
    inner->pivot = {0.5f, 1.f};
    // Zero width here means exactly as wide as the viewport. The height starts equal to the
    // visible area, for example 400 for a 400-high view, so there is nothing to scroll until the
    // caller makes the content taller.
    inner->sizeDelta = {0.f, size.y};
    scroll->content = inner;
    scroll->viewport = viewport;
    if (content) *content = inner;
    return scroll;
}

}  // namespace OrvelGame::AntiAddiction
