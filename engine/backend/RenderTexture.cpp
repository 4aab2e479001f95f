// Render textures on OpenGL framebuffers.
#include "engine/backend/RenderTexture.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Creates a colour texture with a framebuffer that draws into it, and frees both on destruction.
// Without an engine or renderer, Create returns an object with its size and zero ids, and the
// destructor makes no GL calls.
std::unique_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    std::unique_ptr<RenderTexture> rt(new RenderTexture());
    rt->width_ = std::max(1, width);
    rt->height_ = std::max(1, height);
    Engine* eng = Engine::Inst();
    if (!eng || !eng->renderer()) return rt;
    // The caller may be drawing into another framebuffer, so its binding is remembered here and
    // put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &rt->texture_);
    glBindTexture(GL_TEXTURE_2D, rt->texture_);
    // Null data reserves storage only; the pixels are undefined until something clears or draws
    // them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->width_, rt->height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, and with just level 0 the texture would be
    // incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &rt->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error(Str("[RenderTexture] framebuffer of ", rt->width_, "x", rt->height_, " is incomplete"));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return rt;
}

RenderTexture::~RenderTexture() {
    // The context dies with the window; only a live one has anything to free.
    Engine* eng = Engine::Inst();
    if (!eng || !eng->renderer()) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

}  // namespace engine
