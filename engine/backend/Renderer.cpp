// The scene renderer over OpenGL 3.3 core.
#include "engine/backend/Renderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/backend/GlProgram.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {
namespace {
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec3 vObjPos;
out vec3 vObjNormal;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vObjPos = aPos;
    vObjNormal = aNormal;
    gl_Position = uViewProj * world;
}
)";

const char* kFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorldPos;
in vec3 vNormal;
in vec3 vObjPos;
in vec3 vObjNormal;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];    // w 0: xyz points towards the light; w 1: xyz is its position
uniform vec3 uLightColor[kMaxLights];  // colour times intensity
uniform vec4 uLightSpot[kMaxLights];   // xyz: the cone's axis, w: cosine of half its angle (-2: no cone)
uniform float uLightRange[kMaxLights];
uniform bool uHasTexture;
uniform sampler2D uTexture;
void main() {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l = uLightPos[i].xyz;
        float att = 1.0;
        if (uLightPos[i].w > 0.5) {
            vec3 d = uLightPos[i].xyz - vWorldPos;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float r = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
            att = r * r;
            float c = uLightSpot[i].w;
            if (c > -1.5) att *= smoothstep(c, mix(c, 1.0, 0.2), dot(-l, uLightSpot[i].xyz));
        }
        light += uLightColor[i] * max(dot(n, l), 0.0) * att;
    }
    vec4 base = uColor;
    if (uHasTexture) {
        vec3 a = abs(vObjNormal);
        vec2 uv = (a.x >= a.y && a.x >= a.z) ? vObjPos.zy : (a.y >= a.z ? vObjPos.xz : vObjPos.xy);
        base *= texture(uTexture, uv);
    }
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Uniform locations by index into Renderer::uniforms_.
enum U {
    Model,
    ViewProj,
    NormalMatrix,
    Color,
    Ambient,
    LightCount,
    LightPos,
    LightColor,
    LightSpot,
    LightRange,
    HasTexture,
    Texture,
    UniformCount
};
const char* kUniforms[UniformCount] = {"uModel",     "uViewProj",   "uNormalMatrix", "uColor",
                                       "uAmbient",   "uLightCount", "uLightPos",     "uLightColor",
                                       "uLightSpot", "uLightRange", "uHasTexture",   "uTexture"};

}  // namespace

std::unique_ptr<Renderer> Renderer::Create() {
    static_assert(UniformCount == std::tuple_size_v<decltype(Renderer::uniforms_)>);
    std::string log;
    const GLuint program = GlProgram::Build(kVertexShader, kFragmentShader, log);
    if (!program) {
        Log::Error("[Renderer] the scene shader does not build: " + log);
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->program_ = program;
    for (int i = 0; i < UniformCount; ++i)
        r->uniforms_[static_cast<std::size_t>(i)] = glGetUniformLocation(program, kUniforms[i]);
    return r;
}

Renderer::~Renderer() {
    for (auto& entry : meshes_) _free(entry.second);
    for (auto& entry : textures_)
        if (entry.second) glDeleteTextures(1, &entry.second);
    if (program_) glDeleteProgram(program_);
}

void Renderer::_free(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    m = GpuMesh{};
}

const Renderer::GpuMesh* Renderer::_mesh(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        const GpuMesh& m = it->second;
        const bool same = !m.owner.owner_before(mesh) && !mesh.owner_before(m.owner);
        if (same && m.vertexCount == mesh->positions.size() &&
            m.indexCount == static_cast<int>(mesh->indices.size()))
            return &m;
        _free(it->second);
    }
    GpuMesh& m = meshes_[mesh.get()];
    m.owner = mesh;
    m.vertexCount = mesh->positions.size();
    m.indexCount = static_cast<int>(mesh->indices.size());
    std::vector<float> vertices;
    vertices.reserve(m.vertexCount * 6);
    for (std::size_t i = 0; i < m.vertexCount; ++i) {
        glm::vec3 p = mesh->positions[i];
        glm::vec3 n = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return &m;
}

void Renderer::_dropUnusedMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            _free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned Renderer::_texture(const std::string& asset) {
    auto it = textures_.find(asset);
    if (it != textures_.end()) return it->second;
    GLuint tex = 0;
    auto bytes = Assets::LoadBytes(asset);
    auto image = bytes ? Image::Decode(*bytes) : std::nullopt;
    if (!image) {
        Log::Warning("[Renderer] texture " + asset + ": " +
                     (bytes ? "not a PNG or JPEG image" : "not found"));
    } else {
        tex = _upload(*image);
    }
    textures_[asset] = tex;
    return tex;
}

void Renderer::Render(glm::ivec2 size) {
    _dropUnusedMeshes();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera* cam = Camera::main();
    if (!cam) return;

    glm::vec4 r = cam->pixelRect();
    const GLint rx = static_cast<GLint>(r.x), ry = static_cast<GLint>(r.y);
    const GLsizei rw = static_cast<GLsizei>(r.z), rh = static_cast<GLsizei>(r.w);
    if (rw <= 0 || rh <= 0) return;
    glViewport(rx, ry, rw, rh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rx, ry, rw, rh);
    const glm::vec4 bg = cam->backgroundColor;
    glClearColor(bg.x, bg.y, bg.z, bg.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(program_);

    const glm::mat4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    glUniformMatrix4fv(uniforms_[U::ViewProj], 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uniforms_[U::Ambient], 1, glm::value_ptr(ambientLight));

    glm::vec4 lightPos[kMaxLights], lightSpot[kMaxLights];
    glm::vec3 lightColor[kMaxLights];
    float lightRange[kMaxLights];
    int lights = 0;
    for (const Light* l : Light::All()) {
        if (lights == kMaxLights) break;
        const Transform* t = l->transform();
        const glm::vec3 forward = glm::normalize(t->forward());
        lightColor[lights] = glm::vec3(l->color) * l->intensity;
        lightRange[lights] = l->range;
        lightSpot[lights] = glm::vec4(forward, -2.f);
        if (l->type == LightType::Directional) {
            lightPos[lights] = glm::vec4(-forward, 0.f);
        } else {
            lightPos[lights] = glm::vec4(t->position(), 1.f);
            if (l->type == LightType::Spot)
                lightSpot[lights].w = std::cos(glm::radians(std::clamp(l->spotAngle, 0.f, 179.f) * 0.5f));
        }
        ++lights;
    }
    glUniform1i(uniforms_[U::LightCount], lights);
    if (lights > 0) {
        glUniform4fv(uniforms_[U::LightPos], lights, glm::value_ptr(lightPos[0]));
        glUniform3fv(uniforms_[U::LightColor], lights, glm::value_ptr(lightColor[0]));
        glUniform4fv(uniforms_[U::LightSpot], lights, glm::value_ptr(lightSpot[0]));
        glUniform1fv(uniforms_[U::LightRange], lights, lightRange);
    }
    glUniform1i(uniforms_[U::Texture], 0);
    glActiveTexture(GL_TEXTURE0);

    static const Material kDefault("Default");
    for (MeshRenderer* mr : MeshRenderer::All()) {
        if (!mr->mesh || mr->mesh->indices.empty()) continue;
        const int layer = mr->gameObject()->layer();
        if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1 << layer))) continue;
        const GpuMesh* gpu = _mesh(mr->mesh);
        const Material& mat = mr->sharedMaterial() ? *mr->sharedMaterial() : kDefault;
        const glm::mat4& model = mr->transform()->localToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        // The camera's z flip makes outward faces clockwise; a mirroring scale flips them back.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0.f ? GL_CCW : GL_CW);
        glUniformMatrix4fv(uniforms_[U::Model], 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(uniforms_[U::NormalMatrix], 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(uniforms_[U::Color], 1, glm::value_ptr(mat.color));
        const GLuint tex = mat.mainTexture.empty() ? 0 : _texture(mat.mainTexture);
        glUniform1i(uniforms_[U::HasTexture], tex ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, tex);
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
}

unsigned Renderer::_upload(const Image& image) {
    GLuint tex = 0;
    // GL's rows go bottom to top.
    const int w = image.Width(), h = image.Height();
    std::vector<std::uint8_t> flipped(image.Pixels().size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(image.Pixels().begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return tex;
}

void Renderer::SetTexture(const std::string& name, const Image& image) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        if (it->second) glDeleteTextures(1, &it->second);
        textures_.erase(it);
    }
    if (image.Empty()) return;
    textures_[name] = _upload(image);
}

Image Renderer::ReadPixels(int x, int y, int width, int height) const {
    Image image(std::max(width, 0), std::max(height, 0));
    if (image.Empty()) return image;
    std::vector<std::uint8_t> rows(image.Pixels().size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int i = 0; i < height; ++i)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(i * row), row,
                    image.Pixels().begin() + static_cast<std::ptrdiff_t>((height - 1 - i) * row));
    return image;
}

}  // namespace engine
