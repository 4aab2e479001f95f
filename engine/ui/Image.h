// A filled rectangle in a colour, or a texture tinted by the colour.
//
//   auto* img = rt->gameObject()->AddComponent<Image>();
//   img->color = {0.1f, 0.1f, 0.1f, 0.8f};
//   img->texture = "Textures/Icons/play.png";    // an asset name; empty: a plain rectangle
//   img->textureId = renderTexture->textureId();  // a GL texture (rows bottom first) drawn instead
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
  public:
    std::string texture;     // asset name; a texture that does not load draws as a plain rectangle
    unsigned textureId = 0;  // a GL texture such as a render texture's; 0: none (then `texture`)

    void Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const override;
};

}  // namespace engine::ui
