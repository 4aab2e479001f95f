// The small layout vocabulary of the account and cloud screens: dialog frames, term labels, buttons
// with a handler, and text fields (a secret field shows stars).
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class OnlineLayout {
  public:
    // A view root over the whole canvas (a dim backdrop that takes the pointer) holding a centred frame
    // of `size`; returns the root, the frame in *frame.
    static engine::GameObject* Dialog(engine::GameObject* canvas, const std::string& name, glm::vec2 size,
                                      engine::GameObject** frame);
    // A label showing a term (or a plain text).
    static engine::ui::Text* Term(engine::GameObject* parent, const std::string& name,
                                  const std::string& term, glm::vec2 anchor, glm::vec2 position,
                                  glm::vec2 size, float fontSize = 24.f);
    // Sets a label made by Term to another term or text.
    static void SetTerm(engine::ui::Text* label, const std::string& term);
    static engine::ui::Button* Button(engine::GameObject* parent, const std::string& name,
                                      const std::string& term, glm::vec2 anchor, glm::vec2 position,
                                      glm::vec2 size, std::function<void()> onClick);
    static engine::ui::InputField* Field(engine::GameObject* parent, const std::string& name,
                                         const std::string& placeholderTerm, glm::vec2 anchor,
                                         glm::vec2 position, glm::vec2 size, bool secret = false,
                                         int characterLimit = 64);
};

}  // namespace TamselPuzzle
