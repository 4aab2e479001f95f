// Clears, blits and read-backs of render textures over OpenGL.
#include "engine/backend/Graphics.h"

#include <GL/glew.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/backend/GlProgram.h"
#include "engine/backend/RenderTexture.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/scene3d/Material.h"

namespace engine {
namespace {
// Draws one texture into another with a material's shader, clears targets and reads them back, all
// without disturbing the renderer's GL state. Blit fetches its program from a cache keyed by
// shader asset, which pairs that fragment source with this shared vertex shader. The cache and the
// vertex array belong to one engine and are rebuilt for the next. Clear, Blit and ReadPixels first
// check for a renderer, then hold a SavedState while they change bindings, so an engine without a
// renderer makes no GL calls here.
const char* kBlitVertex = R"(#version 330 core
out vec2 uv;
void main() {
    // One triangle over the whole target.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// GL objects of the current context; dropped when its engine shuts down.
struct BlitState {
    Engine* engine = nullptr;
    GLuint vao = 0;
    std::map<std::string, GLuint> programs;  // 0: the shader did not build
};
BlitState& State() {
    static BlitState s;
    return s;
}

bool HasContext() {
    Engine* eng = Engine::Inst();
    return eng && eng->renderer();
}

GLuint Program(const std::string& asset) {
    BlitState& st = State();
    Engine* eng = Engine::Inst();
    // The first blit under a new engine starts an empty cache and registers the shutdown hook,
    // once per engine. GL names from one context mean nothing in another, so they must not carry
    // over.
    if (st.engine != eng) {
        st = BlitState{};
        st.engine = eng;
        eng->AddShutdownHook([] {
            BlitState& s = State();
            // GL deletes need a live context, so they run only while the renderer still exists;
            // the state is reset either way.
            if (s.engine && s.engine->renderer()) {
                for (auto& [name, program] : s.programs)
                    if (program) glDeleteProgram(program);
                if (s.vao) glDeleteVertexArrays(1, &s.vao);
            }
            s = BlitState{};
        });
    }
    auto it = st.programs.find(asset);
    if (it != st.programs.end()) return it->second;
    GLuint program = 0;
    std::string log = "not found";
    if (auto source = Assets::LoadText(asset)) program = GlProgram::Build(kBlitVertex, source->c_str(), log);
    if (!program) Log::Error("[Graphics] blit shader " + asset + " does not build: " + log);
    // A failed build is stored as 0 too, so a broken shader is logged once and not compiled again
    // on each blit.
    st.programs[asset] = program;
    return program;
}

// Keeps the GL state a blit or clear changes, and puts it back.
class SavedState {
  public:
    // Reads the current state, then turns off the tests that could spoil a full-target pass:
    // glClear obeys the scissor box, and depth, blending or culling could drop or mix the drawn
    // pixels. Texture bindings are not kept here, so Blit clears the units it used by itself.
    SavedState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao_);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_);
        depth_ = glIsEnabled(GL_DEPTH_TEST);
        blend_ = glIsEnabled(GL_BLEND);
        scissor_ = glIsEnabled(GL_SCISSOR_TEST);
        cull_ = glIsEnabled(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
    }
    ~SavedState() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glUseProgram(static_cast<GLuint>(program_));
        glBindVertexArray(static_cast<GLuint>(vao_));
        glActiveTexture(static_cast<GLenum>(activeTexture_));
        glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
        Set(GL_DEPTH_TEST, depth_);
        Set(GL_BLEND, blend_);
        Set(GL_SCISSOR_TEST, scissor_);
        Set(GL_CULL_FACE, cull_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    static void Set(GLenum cap, GLboolean on) {
        if (on)
            glEnable(cap);
        else
            glDisable(cap);
    }
    GLint framebuffer_ = 0, viewport_[4] = {}, program_ = 0, vao_ = 0, activeTexture_ = GL_TEXTURE0;
    GLfloat clear_[4] = {};
    GLboolean depth_ = GL_FALSE, blend_ = GL_FALSE, scissor_ = GL_FALSE, cull_ = GL_FALSE;
};
}  // namespace

void Graphics::Clear(RenderTexture& target, const glm::vec4& color) {
    if (!HasContext() || !target.framebufferId()) return;
    SavedState saved;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebufferId());
    glViewport(0, 0, target.width(), target.height());
    glClearColor(color.x, color.y, color.z, color.w);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& target, const Material& material) {
    // Counts every call, including those that return early, so the count also moves without a
    // renderer.
    ++blitCount;
    // Source and target must differ, since sampling a texture while drawing into it is undefined
    // in OpenGL.
    if (!HasContext() || !target.framebufferId() || &source == &target) return;
    const GLuint program = Program(material.shader);
    if (!program) return;
    SavedState saved;
    BlitState& st = State();
    // The core profile refuses to draw without a bound vertex array, even though the vertex shader
    // reads no attributes; an empty one made on first use is enough.
    if (!st.vao) glGenVertexArrays(1, &st.vao);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebufferId());
    glViewport(0, 0, target.width(), target.height());
    glUseProgram(program);
    glBindVertexArray(st.vao);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.textureId());
    // A name the shader does not use gives location -1, which glUniform calls ignore, so a
    // material may carry more values than its shader reads.
    glUniform1i(glGetUniformLocation(program, "_MainTex"), 0);
    const glm::vec4 c = material.color;
    glUniform4f(glGetUniformLocation(program, "_Color"), c.x, c.y, c.z, c.w);
    for (const auto& [name, value] : material.floats())
        glUniform1f(glGetUniformLocation(program, name.c_str()), value);
    for (const auto& [name, v] : material.colors())
        glUniform4f(glGetUniformLocation(program, name.c_str()), v.x, v.y, v.z, v.w);
    // Unit 0 holds the source, so the material's own textures take units from 1 up, in the order
    // the material lists them.
    int unit = 1;
    for (const auto& [name, asset] : material.textures()) {
        const unsigned tex = asset.empty() ? 0 : Engine::Inst()->renderer()->TextureId(asset);
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, tex);
        glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
        // The extra "_On" uniform lets the shader tell a missing texture from a black one: it is 0
        // when the asset name is empty or its texture id is 0.
        glUniform1f(glGetUniformLocation(program, (name + "_On").c_str()), tex ? 1.f : 0.f);
        ++unit;
    }
    // Vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3); clipping leaves exactly
    // the target, with uv running from 0 to 1 across it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unbinds each unit used, so a later pass can render into these textures without their still
    // being bound. With two material textures, unit is 3 here and units 2, 1 and 0 are cleared.
    for (int u = unit - 1; u >= 0; --u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

Image Graphics::ReadPixels(const RenderTexture& source) {
    // Sized before any check, so the caller gets an image of the source's dimensions even when
    // nothing can be read.
    Image out(source.width(), source.height());
    if (!HasContext() || !source.framebufferId()) return out;
    SavedState saved;
    glBindFramebuffer(GL_FRAMEBUFFER, source.framebufferId());
    std::vector<std::uint8_t> rows(out.Pixels().size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, source.width(), source.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t row = static_cast<std::size_t>(source.width()) * 4;
    // OpenGL returns the bottom row first while Image keeps the top row first, so rows are copied
    // in reverse: at height 4, row 0 lands in row 3.
    for (int y = 0; y < source.height(); ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    out.Pixels().begin() + static_cast<std::ptrdiff_t>((source.height() - 1 - y) * row));
    return out;
}

}  // namespace engine
