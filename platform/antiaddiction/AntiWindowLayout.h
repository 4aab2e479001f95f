// The shared look of the kit's window templates: a screen-wide root holding a centred panel with a
// title, and labelled buttons, texts, fields and scroll views placed in canvas units.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
namespace ui {
class Button;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace OrvelGame::AntiAddiction {

class AntiWindow;

class AntiWindowLayout {
  public:
    struct Frame {
        engine::GameObject* root = nullptr;   // covers the window layer; carries the window component
        engine::GameObject* panel = nullptr;  // the visible panel (the window's child)
    };
    // Texts are term keys; the panel has `size` and the title at its top.
    static Frame MakeFrame(engine::GameObject* parent, const std::string& name, const std::string& titleTerm,
                           glm::vec2 size);
    static engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                                          const std::string& captionTerm, glm::vec2 anchor,
                                          glm::vec2 position, glm::vec2 size);
    // The "Close" button at the panel's bottom that closes the window.
    static engine::ui::Button* MakeCloseButton(engine::GameObject* panel, AntiWindow* window);
    static engine::ui::Text* MakeText(engine::GameObject* parent, const std::string& name,
                                      const std::string& text, glm::vec2 anchor, glm::vec2 position,
                                      glm::vec2 size, float fontSize);
    static engine::ui::InputField* MakeField(engine::GameObject* parent, const std::string& name,
                                             const std::string& placeholderTerm, glm::vec2 position);
    static engine::ui::Toggle* MakeToggle(engine::GameObject* parent, const std::string& name,
                                          const std::string& labelTerm, glm::vec2 position);
    // A scroll view with a content element anchored at its top; `content` receives the content.
    static engine::ui::ScrollRect* MakeScroll(engine::GameObject* parent, const std::string& name,
                                              glm::vec2 position, glm::vec2 size,
                                              engine::ui::RectTransform** content);
    // Line breaks added where a line would grow wider than `width` at `fontSize` (labels break only at
    // line breaks).
    static std::string Wrap(const std::string& text, float fontSize, float width);
    // A term's text in the current language.
    static std::string Term(const std::string& key);
};

}  // namespace OrvelGame::AntiAddiction
