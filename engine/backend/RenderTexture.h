// A texture the GPU draws into: a colour texture with its framebuffer, no depth buffer.
//
//   auto rt = RenderTexture::Create(400, 300);
//   Graphics::Clear(*rt, {1, 1, 1, 1});
//   Graphics::Blit(*rt, *spare, brushMaterial);    // spare = rt through the material's shader
//   image->textureId = rt->textureId();            // shown by a UI image
//
// With a window (an OpenGL context) the texture lives on the GPU until the object is destroyed; headless
// it has its size and no pixels (textureId() is 0), so code that draws into it still runs. Rows go
// bottom to top, as OpenGL keeps them. Main thread only.
#pragma once

#include <memory>

namespace engine {

class RenderTexture {
  public:
    // Sizes below 1 are taken as 1.
    static std::unique_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The GL texture; 0 headless.
    unsigned textureId() const { return texture_; }
    unsigned framebufferId() const { return framebuffer_; }

  private:
    RenderTexture() = default;
    int width_ = 1, height_ = 1;
    unsigned texture_ = 0, framebuffer_ = 0;
};

}  // namespace engine
