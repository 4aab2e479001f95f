/*
 * Builds the widgets of the panels as small trees of game objects under a given parent. The
 * builders get their rectangles from Element, for a box placed by an anchor point, or Cover, for
 * one stretched over its parent, and then add the engine's components on top. Label and MakeButton
 * take literal text, while TermLabel, TermButton and SetTerm hand a term to a Localize component
 * on the text's own object. The returned pointers let the caller restyle a widget afterwards, as
 * MakeToggle does with the caption it gets from TermLabel.
 */
#include "ui/PanelLayout.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "ui/Localize.h"

namespace TamselPuzzle {

engine::ui::RectTransform* PanelLayout::Element(engine::GameObject* parent, std::string name,
                                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rt = engine::ui::RectTransform::Create(std::move(name), parent);
    // One value serves both anchors and the pivot, so the element's own point meets the same point
    // of the parent: with {1, 1} and a zero position, the two top-right corners coincide. Since
    // the anchors are equal, sizeDelta below is the element's real size and not a difference from
    // the parent's.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

engine::ui::RectTransform* PanelLayout::Cover(engine::GameObject* parent, std::string name) {
    auto* rt = engine::ui::RectTransform::Create(std::move(name), parent);
    rt->StretchToParent();
    return rt;
}

engine::ui::Text* PanelLayout::Label(engine::GameObject* parent, std::string name, std::string text,
                                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* label = Element(parent, std::move(name), anchor, position, size)
                      ->gameObject()
                      ->AddComponent<engine::ui::Text>();
    label->text = std::move(text);
    label->fontSize = 24.f;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    return label;
}

engine::ui::Button* PanelLayout::MakeButton(engine::GameObject* parent, std::string name, std::string caption,
                                            std::string eventName, glm::vec2 anchor, glm::vec2 position,
                                            glm::vec2 size) {
    engine::GameObject* go = Element(parent, std::move(name), anchor, position, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.15f, 0.15f, 0.18f, 0.85f};
    auto* button = go->AddComponent<engine::ui::Button>();
    button->eventName = std::move(eventName);
    // An empty caption creates no text object. TermButton relies on this: it passes "" and then
    // adds a "Caption" child of its own, so the button does not end up with two.
    if (!caption.empty()) {
        auto* text = Cover(go, "Caption")->gameObject()->AddComponent<engine::ui::Text>();
        text->text = std::move(caption);
        text->fontSize = 24.f;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
    }
    return button;
}

void PanelLayout::SetTerm(engine::GameObject* obj, std::string term) {
    // An existing Localize is reused, so a second call on the same object changes its term and
    // does not stack another component that would write to the same text.
    auto* localize = obj->GetComponent<Localize>();
    if (!localize) localize = obj->AddComponent<Localize>();
    localize->SetTerm(std::move(term));
}

engine::ui::Text* PanelLayout::TermLabel(engine::GameObject* parent, std::string name, std::string term,
                                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // The text starts empty because Localize supplies it. Localize has to go on the label's own
    // object, not on the parent.
    engine::ui::Text* label = Label(parent, std::move(name), "", anchor, position, size);
    label->gameObject()->AddComponent<Localize>()->SetTerm(std::move(term));
    return label;
}

engine::ui::Button* PanelLayout::TermButton(engine::GameObject* parent, std::string name, std::string term,
                                            std::string eventName, glm::vec2 anchor, glm::vec2 position,
                                            glm::vec2 size) {
    engine::ui::Button* button =
        MakeButton(parent, std::move(name), "", std::move(eventName), anchor, position, size);
    // Built by hand and not through MakeButton's caption, because the text object is needed here
    // to attach Localize. Its font is also slightly smaller, 22 against 24.
    auto* text = Cover(button->gameObject(), "Caption")->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = 22.f;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->gameObject()->AddComponent<Localize>()->SetTerm(std::move(term));
    return button;
}

engine::ui::Toggle* PanelLayout::MakeToggle(engine::GameObject* parent, std::string name, std::string term,
                                            glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject* go = Element(parent, std::move(name), anchor, position, size)->gameObject();
    // The whole row takes the click.
    go->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    auto* toggle = go->AddComponent<engine::ui::Toggle>();
    // The box is square, as tall as the row but capped at 40: a row 30 high gets a box of 30, a
    // row 60 high gets one of 40.
    const float box = std::min(size.y, 40.f);
    engine::GameObject* back = Element(go, "Background", {0.f, 0.5f}, {4.f, 0.f}, {box, box})->gameObject();
    back->AddComponent<engine::ui::Image>()->color = {0.85f, 0.82f, 0.76f, 1.f};
    // The mark is centred in the box at 60 percent of its side, so a box of 40 holds a mark of 24.
    auto* check = Element(back, "Checkmark", {0.5f, 0.5f}, {0.f, 0.f}, {box * 0.6f, box * 0.6f})
                      ->gameObject()
                      ->AddComponent<engine::ui::Image>();
    check->color = {0.25f, 0.45f, 0.3f, 1.f};
    // The mark must not catch the pointer, so that a click on it reaches the row object that
    // carries the Toggle.
    check->raycastTarget = false;
    toggle->graphic = check;
    // The box takes 4 to box + 4, so the caption starts 10 units after it and stops 4 short of the
    // row's end. For a row of {300, 40} it starts at 54, is 242 wide and ends at 296. The row has
    // to be wider than box + 18 for the caption to have any width.
    auto* caption = TermLabel(go, "Label", std::move(term), {0.f, 0.5f}, {box + 14.f, 0.f},
                              {size.x - box - 18.f, size.y});
    // Label centres its text; left alignment keeps the caption next to its box whatever the length
    // of the translation.
    caption->alignment = engine::ui::TextAnchor::MiddleLeft;
    return toggle;
}

engine::ui::Slider* PanelLayout::MakeSlider(engine::GameObject* parent, std::string name, glm::vec2 anchor,
                                            glm::vec2 position, glm::vec2 size) {
    engine::GameObject* go = Element(parent, std::move(name), anchor, position, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.3f, 0.3f, 0.32f, 1.f};
    auto* slider = go->AddComponent<engine::ui::Slider>();
    auto* fillArea = Cover(go, "Fill Area");
    auto* fill = Cover(fillArea->gameObject(), "Fill");
    auto* fillImage = fill->gameObject()->AddComponent<engine::ui::Image>();
    fillImage->color = {0.45f, 0.7f, 0.5f, 1.f};
    // Neither the fill nor the handle takes the pointer, so presses land on the root object, which
    // has the Slider and its backdrop.
    fillImage->raycastTarget = false;
    slider->fillRect = fill;
    auto* handleArea = Cover(go, "Handle Slide Area");
    // The handle is larger than the bar and overhangs it: a slider 20 high gets a handle of 24 by
    // 32.
    auto* handle =
        Element(handleArea->gameObject(), "Handle", {0.f, 0.5f}, {0.f, 0.f}, {size.y * 1.2f, size.y * 1.6f});
    // Element left the pivot on the left edge, the same as the anchor. Moving it to the centre
    // makes the handle's middle, not its edge, sit on the anchored point.
    handle->pivot = {0.5f, 0.5f};
    auto* handleImage = handle->gameObject()->AddComponent<engine::ui::Image>();
    handleImage->color = {0.95f, 0.93f, 0.88f, 1.f};
    handleImage->raycastTarget = false;
    slider->handleRect = handle;
    return slider;
}

engine::ui::Dropdown* PanelLayout::MakeDropdown(engine::GameObject* parent, std::string name,
                                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject* go = Element(parent, std::move(name), anchor, position, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.2f, 0.2f, 0.23f, 0.95f};
    auto* dropdown = go->AddComponent<engine::ui::Dropdown>();
    auto* caption = Cover(go, "Label")->gameObject()->AddComponent<engine::ui::Text>();
    caption->fontSize = 24.f;
    caption->alignment = engine::ui::TextAnchor::MiddleCenter;
    dropdown->captionText = caption;
    // Each item of the opened list is as tall as the closed control.
    dropdown->itemHeight = size.y;
    return dropdown;
}

}  // namespace TamselPuzzle
