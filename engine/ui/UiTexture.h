// Draws a UI subtree into a render texture, as a picture of it: the root's rectangle fills the texture.
//
//   auto rt = RenderTexture::Create(1024, 576);
//   if (UiTexture::Draw(*page, *rt)) Image picture = Graphics::ReadPixels(*rt);
//
// The subtree draws whether or not the root and its parents are active (a hidden page can be pictured);
// below the root, inactive objects and disabled graphics are left out, as on screen. Canvas groups'
// alphas, clipping and turns are not applied. Needs the window's UI frame (call it from a Render hook);
// headless it draws nothing and returns false. The texture is cleared to transparent first.
#pragma once

namespace engine {

class GameObject;
class RenderTexture;

class UiTexture {
  public:
    static bool Draw(const GameObject& root, RenderTexture& target);
};

}  // namespace engine
