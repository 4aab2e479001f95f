// The vocabulary of the menus' layouts, on top of PanelLayout: dialog frames, rows of buttons, labelled
// input fields, scrolled lists and their items. Every caption is a localisation term, shown translated.
//
//   engine::GameObject* frame = DialogLayout::Frame(canvas, "Clean Confirm Panel", {720, 360},
//   "Menu/clean_title"); DialogLayout::Message(frame, "Menu/clean_message"); DialogLayout::ButtonRow(frame,
//   {{"Cancel", "Menu/cancel", "clean scene cancel"},
//                                   {"Confirm", "Menu/confirm", "clean scene confirm"}});
#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace TamselPuzzle {

class DialogLayout {
  public:
    // One button of a row: its object's name, its caption term and the UI event it sends (may be empty).
    struct ButtonSpec {
        const char* name;
        const char* term;
        const char* eventName;
    };
    // One entry of a list: a toggle over a picture with a caption below it.
    struct ListItem {
        engine::ui::Toggle* toggle = nullptr;
        engine::ui::Image* image = nullptr;
        engine::ui::Text* label = nullptr;
    };
    static constexpr glm::vec2 kButtonSize{220.f, 64.f};

    // The translation of a term; the key itself when the term is missing.
    static std::string Term(const std::string& key);

    // A dialog centred on the parent: a backdrop of `size` with the title term at its top (none when
    // the term is empty). Its object is named `name` (the view's name).
    static engine::GameObject* Frame(engine::GameObject* parent, const std::string& name, glm::vec2 size,
                                     const std::string& titleTerm);
    // A wrapped line of text in the middle of a frame.
    static engine::ui::Text* Message(engine::GameObject* frame, const std::string& term, float y = 20.f);
    // Buttons side by side, centred on the parent's bottom edge `bottom` units above it.
    static std::vector<engine::ui::Button*> ButtonRow(engine::GameObject* parent,
                                                      std::initializer_list<ButtonSpec> buttons,
                                                      float bottom = 32.f, glm::vec2 size = kButtonSize);
    // Buttons one above the other, centred on the parent, the first at the top.
    static std::vector<engine::ui::Button*> ButtonColumn(engine::GameObject* parent,
                                                         std::initializer_list<ButtonSpec> buttons,
                                                         glm::vec2 size = kButtonSize, float gap = 20.f,
                                                         float centreY = 0.f);
    // A strip of tab buttons at the frame's top left, each a toggle of one group; returns the buttons.
    static std::vector<engine::ui::Button*> Tabs(engine::GameObject* frame,
                                                 std::initializer_list<ButtonSpec> tabs);
    // A caption term on the left and a one-line input field on the right, at `anchor` + `position`.
    static engine::ui::InputField* Field(engine::GameObject* parent, const std::string& name,
                                         const std::string& labelTerm, glm::vec2 anchor, glm::vec2 position,
                                         float width, int characterLimit = 0);
    // A scrolled area; returns the content that list items go under (anchored at its top).
    static engine::ui::RectTransform* ScrollList(engine::GameObject* parent, const std::string& name,
                                                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Lays the content's children out as a grid of `cell` from the top left and sizes the content to
    // hold them all.
    static void ArrangeGrid(engine::ui::RectTransform* content, glm::vec2 cell, float gap = 12.f);
    // A list item of `size` under `content` (made the first child when `first`).
    static ListItem Item(engine::GameObject* content, const std::string& name, glm::vec2 size, bool first);
};

}  // namespace TamselPuzzle
