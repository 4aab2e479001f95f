// Dear ImGui on the window (its SDL2 and OpenGL3 backends). The engine opens an ImGui frame after the
// scene is drawn and renders it before the frame is shown, so Render hooks may draw UI between.
//
// The font atlas holds Latin-1 and every character of the localisation assets, from a Noto CJK font
// when fonts-noto-cjk is installed, otherwise ImGui's built-in font (Latin only).
#pragma once

#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Window.h"

namespace engine {

class ImGuiLayer {
  public:
    static constexpr float kFontSize = 20.f;  // pixels

    // None, with a warning, when a backend does not start; the window then shows no UI.
    static std::unique_ptr<ImGuiLayer> Create(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    void EndFrame();

    // The font file in use; empty for ImGui's built-in font.
    const std::string& fontPath() const { return fontPath_; }

    // ImGui glyph ranges (pairs of first and last, ended by 0) covering Latin-1 and `chars`, sorted and
    // merged. Characters beyond 0xFFFF are left out: the atlas holds 16-bit characters.
    static std::vector<ImWchar> GlyphRanges(const std::u32string& chars);
    // The first Noto CJK font file found where fonts-noto-cjk installs it; empty when none.
    static std::string FindCjkFont();

  private:
    ImGuiLayer() = default;
    void _loadFont();

    std::vector<ImWchar> ranges_;  // the atlas reads them while it builds
    std::string fontPath_;
    bool sdlBackend_ = false;
    bool glBackend_ = false;
};

}  // namespace engine
