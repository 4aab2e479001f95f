#include "ui/PanelLayout.h"

#include <utility>

#include "engine/ui/Image.h"
#include "ui/Localize.h"

namespace TamselPuzzle {

engine::ui::RectTransform* PanelLayout::Element(engine::GameObject* parent, std::string name,
                                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rt = engine::ui::RectTransform::Create(std::move(name), parent);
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
    if (!caption.empty()) {
        auto* text = Cover(go, "Caption")->gameObject()->AddComponent<engine::ui::Text>();
        text->text = std::move(caption);
        text->fontSize = 24.f;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
    }
    return button;
}

engine::ui::Text* PanelLayout::TermLabel(engine::GameObject* parent, std::string name, std::string term,
                                         glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::ui::Text* label = Label(parent, std::move(name), "", anchor, position, size);
    label->gameObject()->AddComponent<Localize>()->SetTerm(std::move(term));
    return label;
}

engine::ui::Button* PanelLayout::TermButton(engine::GameObject* parent, std::string name, std::string term,
                                            std::string eventName, glm::vec2 anchor, glm::vec2 position,
                                            glm::vec2 size) {
    engine::ui::Button* button =
        MakeButton(parent, std::move(name), "", std::move(eventName), anchor, position, size);
    auto* text = Cover(button->gameObject(), "Caption")->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = 22.f;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->gameObject()->AddComponent<Localize>()->SetTerm(std::move(term));
    return button;
}

}  // namespace TamselPuzzle
