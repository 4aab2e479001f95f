// A label: a string in a font size and colour, aligned in its rectangle.
//
//   auto* label = rt->gameObject()->AddComponent<Text>();
//   label->text = "Play";
//   label->fontSize = 32.f;                            // canvas units
//   label->alignment = TextAnchor::MiddleCenter;
//   glm::vec2 want = label->preferredSize();
//
// Lines break at '\n', and with `wrap` also where the next word (or, in a run without spaces such as
// Chinese, the next character) would cross the rectangle's width. The preferred size comes from the loaded
// font's metrics once a window's font atlas exists; headless it is an estimate (half the font size per narrow
// character, the full size per wide one, one font size per line), so layouts still compute. Text takes no
// raycasts by default: the element it labels does.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    float fontSize = 20.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;

    // Without `wrap` the one-line size; with it, the size wrapped to the rectangle's width.
    glm::vec2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }

    // The size of `text` at `fontSize`, from the font when one is loaded, else estimated.
    // With `wrapWidth` above 0, wrapped to that width (canvas units).
    static glm::vec2 Measure(const std::string& text, float fontSize, float wrapWidth = 0.f);
    // The lines `text` is drawn in (no '\n' in them).
    static std::vector<std::string> Lines(const std::string& text, float fontSize, float wrapWidth);

    void Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const override;
};

}  // namespace engine::ui
