// Small helpers for the panels' layouts built in code: plain elements, labels and buttons placed by an
// anchor point of the parent, in canvas units.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace TamselPuzzle {

class PanelLayout {
  public:
    // An element with its anchors and pivot at `anchor` of the parent, moved by `position`.
    static engine::ui::RectTransform* Element(engine::GameObject* parent, std::string name, glm::vec2 anchor,
                                              glm::vec2 position, glm::vec2 size);
    // An element that covers its parent (a panel's view root).
    static engine::ui::RectTransform* Cover(engine::GameObject* parent, std::string name);
    static engine::ui::Text* Label(engine::GameObject* parent, std::string name, std::string text,
                                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // A button with a backdrop and a centred caption; `eventName` empty: no UI event.
    static engine::ui::Button* MakeButton(engine::GameObject* parent, std::string name, std::string caption,
                                          std::string eventName, glm::vec2 anchor, glm::vec2 position,
                                          glm::vec2 size);
    // The same with a localisation term as the text (shown in the current language).
    static engine::ui::Text* TermLabel(engine::GameObject* parent, std::string name, std::string term,
                                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    static engine::ui::Button* TermButton(engine::GameObject* parent, std::string name, std::string term,
                                          std::string eventName, glm::vec2 anchor, glm::vec2 position,
                                          glm::vec2 size);
    // A toggle: a box with a check mark while on, and a caption term beside it.
    static engine::ui::Toggle* MakeToggle(engine::GameObject* parent, std::string name, std::string term,
                                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // A horizontal slider with a fill and a handle.
    static engine::ui::Slider* MakeSlider(engine::GameObject* parent, std::string name, glm::vec2 anchor,
                                          glm::vec2 position, glm::vec2 size);
    // A drop-down with its caption.
    static engine::ui::Dropdown* MakeDropdown(engine::GameObject* parent, std::string name, glm::vec2 anchor,
                                              glm::vec2 position, glm::vec2 size);
    // Shows `term` in the label on `obj` now and when the language changes.
    static void SetTerm(engine::GameObject* obj, std::string term);
};

}  // namespace TamselPuzzle
