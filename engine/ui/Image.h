// A filled rectangle in a colour, or a texture tinted by the colour.
//
//   auto* img = rt->gameObject()->AddComponent<Image>();
//   img->color = {0.1f, 0.1f, 0.1f, 0.8f};
//   img->texture = "Textures/Icons/play.png";    // an asset name; empty: a plain rectangle
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
  public:
    std::string texture;  // asset name; a texture that does not load draws as a plain rectangle

    void Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const override;
};

}  // namespace engine::ui
