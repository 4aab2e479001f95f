// Drawing into render textures: clears, full-texture blits through a material's shader, and reading the
// pixels back.
//
//   material.shader = "shaders/Brush.frag";          // fragment shader asset
//   material.SetVector("_Pos", {0.5f, 0.5f, 0, 0});
//   Graphics::Blit(source, target, material);
//   Image px = Graphics::ReadPixels(target);
//
// The fragment shader gets `in vec2 uv` (0..1 over the target), the source as `sampler2D _MainTex`, the
// material's colour as `vec4 _Color`, each float property as a `float`, each colour or vector as a
// `vec4`, and each texture property as a `sampler2D` with a `float <name>_On` that is 1 when the texture
// loaded. A shader that does not build is an error line once, and its blits do nothing. Headless nothing
// is drawn and ReadPixels gives a transparent image of the texture's size; `blitCount` still counts.
#pragma once

#include <glm/glm.hpp>

#include "engine/io/Image.h"

namespace engine {

class Material;
class RenderTexture;

class Graphics {
  public:
    // Blits asked for since the engine started (tests read it, headless too).
    static inline int blitCount = 0;

    static void Clear(RenderTexture& target, const glm::vec4& color);
    // Renders `source` through the material's shader into the whole of `target` (not the same texture).
    static void Blit(const RenderTexture& source, RenderTexture& target, const Material& material);
    // Rows top to bottom, as Image keeps them.
    static Image ReadPixels(const RenderTexture& source);
};

}  // namespace engine
