// A label: a string in a font size and colour, aligned in its rectangle.
//
//   auto* label = rt->gameObject()->AddComponent<Text>();
//   label->text = "Play";
//   label->fontSize = 32.f;                            // canvas units
//   label->alignment = TextAnchor::MiddleCenter;
//   glm::vec2 want = label->preferredSize();
//
// Lines break at '\n' only. The preferred size comes from the loaded font's metrics once a window's
// font atlas exists; headless it is an estimate (half the font size per narrow character, the full size
// per wide one, one font size per line), so layouts still compute. Text takes no raycasts by default:
// the element it labels does.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    float fontSize = 20.f;
    TextAnchor alignment = TextAnchor::UpperLeft;

    glm::vec2 preferredSize() const { return Measure(text, fontSize); }
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }

    // The size of `text` at `fontSize`, from the font when one is loaded, else estimated.
    static glm::vec2 Measure(const std::string& text, float fontSize);

    void Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const override;
};

}  // namespace engine::ui
