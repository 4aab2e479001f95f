// The scene renderer over OpenGL 3.3 core.
#include "engine/backend/Renderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/backend/GlProgram.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {
namespace {
// Per vertex: position and normal; per instance: the model matrix (locations 2-5), colour, emission.
// What a face keeps the same over its pixels goes flat, which spares the rasteriser interpolating it.
// The face's normal and its place in the depth map are worked out per pixel from the world position:
// a software renderer shades vertices on the calling thread and pixels on its raster threads, which
// have time to spare while the calling thread sets up the next triangles.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProj;
// The same depth in every program, so what is drawn over a kept picture meets the depth it left there.
invariant gl_Position;
out vec4 vWorld;  // xyz: the world position; w: the texture's u
out float vTexV;  // the texture's v
flat out vec4 vColor;
flat out vec4 vEmission;  // a: 0.5 where the face takes the image's top half
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vec3 a = abs(aNormal);
    bool cap = a.y > a.x && a.y >= a.z;
    vec2 uv = cap ? aPos.xz : (a.x >= a.z ? aPos.zy : aPos.xy);
    vWorld = vec4(world.xyz, uv.x);
    vTexV = uv.y;
    vColor = aColor;
    vEmission = vec4(aEmission.rgb, cap ? 0.5 : 0.0);
    gl_Position = uViewProj * world;
}
)";

// Directional lights come first in the light arrays (the first of them casts the shadows), then the
// point and spot lights. The counts, the shadows and the fog are fixed when the program is built: loops
// of a known length unroll, which a software rasteriser shades far faster than loops over uniforms.
const char* kFragmentShader = R"(
const int kMaxLights = 8;
in vec4 vWorld;
in float vTexV;
flat in vec4 vColor;
flat in vec4 vEmission;
out vec4 fragColor;
uniform mat4 uLightViewProj;
uniform vec3 uAmbient;
uniform vec4 uLightPos[kMaxLights];    // directional: xyz points towards the light; others: the position
uniform vec3 uLightColor[kMaxLights];  // colour times intensity
uniform vec4 uLightSpot[kMaxLights];   // xyz: the cone's axis, w: cosine of half its angle (-2: no cone)
uniform float uLightRange[kMaxLights];
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;        // the still things
uniform sampler2DShadow uMovingShadowMap;  // what moves this frame
uniform float uShadowStrength;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end
float Lit() {
    // The light's projection is orthographic: w stays 1.
    vec3 p = (uLightViewProj * vec4(vWorld.xyz, 1.0)).xyz * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // The depth maps filter linearly, so one look-up softens the edge over a texel.
    vec3 at = vec3(p.xy, p.z - 0.0015);
    float s = texture(uShadowMap, at);
#if MOVING_SHADOWS
    s = min(s, texture(uMovingShadowMap, at));
#endif
    return 1.0 - uShadowStrength * (1.0 - s);
}
void main() {
    // Faces are flat: the world position's change across the pixel spans the face, and of its two
    // normals the drawn one faces the camera (back faces are culled).
    vec3 n = normalize(cross(dFdx(vWorld.xyz), dFdy(vWorld.xyz)));
    if (dot(n, uCameraPos - vWorld.xyz) < 0.0) n = -n;
    vec3 light = uAmbient;
#if SUNS > 0
    float diffuse = max(dot(n, uLightPos[0].xyz), 0.0);
#if SHADOWS
    diffuse *= Lit();
#endif
    light += uLightColor[0] * diffuse;
#endif
    for (int i = 1; i < SUNS; ++i) light += uLightColor[i] * max(dot(n, uLightPos[i].xyz), 0.0);
    for (int i = SUNS; i < LIGHTS; ++i) {
        vec3 d = uLightPos[i].xyz - vWorld.xyz;
        float dist = length(d);
        vec3 l = d / max(dist, 1e-4);
        float r = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
        float att = r * r;
        float c = uLightSpot[i].w;
        if (c > -1.5) att *= smoothstep(c, mix(c, 1.0, 0.2), dot(-l, uLightSpot[i].xyz));
        light += uLightColor[i] * max(dot(n, l), 0.0) * att;
    }
    vec4 base = vColor;
    if (uHasTexture) {
        vec2 uv = vec2(vWorld.w, vTexV);
        // Caps take the image's top half, sides its bottom half; the gradients skip the wrap's seam.
        vec2 tile = vec2(fract(uv.x), 0.02 + 0.46 * fract(uv.y) + vEmission.a);
        base *= textureGrad(uTexture, tile, dFdx(uv) * vec2(1.0, 0.46), dFdy(uv) * vec2(1.0, 0.46));
    }
    vec3 color = base.rgb * light + vEmission.rgb;
#if FOG
    float f = clamp((length(vWorld.xyz - uCameraPos) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    color = mix(color, uFogColor, f);
#endif
    fragColor = vec4(color, base.a);
}
)";

const char* kShadowVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * aModel * vec4(aPos, 1.0);
}
)";

const char* kShadowFragmentShader = R"(#version 330 core
void main() {}
)";

// Puts the kept picture's colour back, pixel for pixel, in one pass over the view.
const char* kCopyVertexShader = R"(#version 330 core
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* kCopyColorFragmentShader = R"(#version 330 core
uniform sampler2D uColor;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uColor, ivec2(gl_FragCoord.xy), 0);
}
)";

// Its depth, over the parts of the view where something is drawn with a depth test.
const char* kCopyDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
void main() {
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

const char* kCopyDepthFragmentShader = R"(#version 330 core
uniform sampler2D uDepth;
void main() {
    gl_FragDepth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
}
)";

// The depth is copied in squares of this many pixels.
constexpr int kDepthTile = 32;

// A threaded software rasteriser starts on what was sent once it is flushed, while the rest is still
// being shaded and binned; one flush at the end would leave its threads idle until then.
constexpr long long kTrianglesPerFlush = 10000;

// Uniform locations by index into Renderer::SceneProgram::uniforms.
enum U {
    ViewProj,
    LightViewProj,
    Ambient,
    LightPos,
    LightColor,
    LightSpot,
    LightRange,
    HasTexture,
    Texture,
    ShadowMap,
    MovingShadowMap,
    ShadowStrength,
    CameraPos,
    FogColor,
    Fog,
    UniformCount
};
const char* kUniforms[UniformCount] = {
    "uViewProj",        "uLightViewProj",  "uAmbient",    "uLightPos", "uLightColor",
    "uLightSpot",       "uLightRange",     "uHasTexture", "uTexture",  "uShadowMap",
    "uMovingShadowMap", "uShadowStrength", "uCameraPos",  "uFogColor", "uFog"};

const std::string kPaintColor = "_PaintColor";
const std::string kEmissionColor = "_EmissionColor";

// Drawn with the solids, not blended over them.
bool Opaque(const glm::vec4& color) {
    return color.w >= 0.999f;
}

// Marks of a renderer on mesh renderers: one per renderer, and anew whenever it drops meshes.
std::uint64_t NextDrawStateOwner() {
    static std::uint64_t last = 0;
    return ++last;
}

// Mixes `bytes` (a multiple of eight) into a running hash, eight bytes at a time.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
std::uint64_t MixWords(std::uint64_t h, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

// The six planes of the view volume, pointing inwards and normalised (xyz normal, w offset).
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> planes = {row3 + row0, row3 - row0, row3 + row1,
                                       row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-6f);
    return planes;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create() {
    static_assert(UniformCount == std::tuple_size_v<decltype(SceneProgram::uniforms)>);
    std::unique_ptr<Renderer> r(new Renderer());
    std::string log;
    r->shadowProgram_ = GlProgram::Build(kShadowVertexShader, kShadowFragmentShader, log);
    // The plain sunlit look proves the scene shader builds here; other light setups build when needed.
    if (!r->shadowProgram_ || !r->_program(1, 1, true, false, false)) {
        Log::Error("[Renderer] the scene shader does not build: " + log + r->programError_);
        return nullptr;
    }
#if defined(__GLIBC__)
    // A software rasteriser takes tens of megabytes for its bins each frame and frees them again; keep
    // that memory in the heap rather than handing it back and faulting it in anew every frame.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe")))
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    // Each window starts from the plain look; the game's weather sets its own.
    RenderSettings::Reset();
    r->shadowViewProj_ = glGetUniformLocation(r->shadowProgram_, "uLightViewProj");
    // Without them every frame draws the whole scene.
    r->copyColorProgram_ = GlProgram::Build(kCopyVertexShader, kCopyColorFragmentShader, log);
    r->copyDepthProgram_ =
        r->copyColorProgram_ ? GlProgram::Build(kCopyDepthVertexShader, kCopyDepthFragmentShader, log) : 0;
    r->keepPicture_ = r->copyDepthProgram_ != 0;
    if (!r->keepPicture_) {
        Log::Warning("[Renderer] no kept picture, the copy shaders do not build: " + log);
    } else {
        glUseProgram(r->copyColorProgram_);
        glUniform1i(glGetUniformLocation(r->copyColorProgram_, "uColor"), 3);
        glUseProgram(r->copyDepthProgram_);
        glUniform1i(glGetUniformLocation(r->copyDepthProgram_, "uDepth"), 4);
        glUseProgram(0);
        glGenVertexArrays(1, &r->copyVao_);
        glGenVertexArrays(1, &r->depthTilesVao_);
        glGenBuffers(1, &r->depthTilesVbo_);
        glBindVertexArray(r->depthTilesVao_);
        glBindBuffer(GL_ARRAY_BUFFER, r->depthTilesVbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
        glBindVertexArray(0);
    }
    r->drawStateOwner_ = NextDrawStateOwner();
    glGenBuffers(1, &r->instanceVbo_);
    return r;
}

const Renderer::SceneProgram* Renderer::_program(int suns, int lights, bool shadows, bool movingShadows,
                                                 bool fog) {
    const int key =
        suns | lights << 4 | (shadows ? 1 << 8 : 0) | (fog ? 1 << 9 : 0) | (movingShadows ? 1 << 10 : 0);
    auto [it, added] = programs_.try_emplace(key);
    SceneProgram& p = it->second;
    if (added) {
        const std::string defines = "#version 330 core\n#define SUNS " + std::to_string(suns) +
                                    "\n#define LIGHTS " + std::to_string(lights) + "\n#define SHADOWS " +
                                    (shadows ? "1" : "0") + "\n#define MOVING_SHADOWS " +
                                    (movingShadows ? "1" : "0") + "\n#define FOG " + (fog ? "1" : "0") + "\n";
        const std::string fragment = defines + kFragmentShader;
        std::string log;
        p.id = GlProgram::Build(kVertexShader, fragment.c_str(), log);
        if (!p.id) {
            programError_ = log;
            Log::Error("[Renderer] the scene shader does not build for this light: " + log);
        }
        for (int i = 0; i < UniformCount; ++i)
            p.uniforms[static_cast<std::size_t>(i)] = p.id ? glGetUniformLocation(p.id, kUniforms[i]) : -1;
    }
    return p.id ? &p : nullptr;
}

Renderer::~Renderer() {
    for (auto& entry : meshes_) _free(entry.second);
    for (auto& entry : textures_)
        if (entry.second) glDeleteTextures(1, &entry.second);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    for (DepthMap* map : {&stillShadow_, &movingShadow_}) {
        if (map->fbo) glDeleteFramebuffers(1, &map->fbo);
        if (map->texture) glDeleteTextures(1, &map->texture);
    }
    if (picture_.fbo) glDeleteFramebuffers(1, &picture_.fbo);
    for (unsigned* t : {&picture_.color, &picture_.depth})
        if (*t) glDeleteTextures(1, t);
    for (const unsigned program : {copyColorProgram_, copyDepthProgram_})
        if (program) glDeleteProgram(program);
    for (unsigned* vao : {&copyVao_, &depthTilesVao_})
        if (*vao) glDeleteVertexArrays(1, vao);
    if (depthTilesVbo_) glDeleteBuffers(1, &depthTilesVbo_);
    if (shadowProgram_) glDeleteProgram(shadowProgram_);
    for (auto& entry : programs_)
        if (entry.second.id) glDeleteProgram(entry.second.id);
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
    m.upload = ++uploads_;
    m.vertexCount = mesh->positions.size();
    m.indexCount = static_cast<int>(mesh->indices.size());
    const glm::vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    m.centre = 0.5f * (lo + hi);
    m.radius = 0.5f * glm::length(hi - lo);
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
    // The instance attributes step once per instance; their pointers are set at each draw.
    for (GLuint a = 2; a <= 7; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return &m;
}

void Renderer::_dropUnusedMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            _free(it->second);
            it = meshes_.erase(it);
            // A mesh renderer may still point at what was dropped.
            drawStateOwner_ = NextDrawStateOwner();
        } else {
            ++it;
        }
    }
}

std::string Renderer::TextureAsset(const std::string& name) {
    if (Assets::Exists(name) || name.find('/') != std::string::npos) return name;
    const std::string generated = "textures/" + name + ".png";
    return Assets::Exists(generated) ? generated : name;
}

unsigned Renderer::_texture(const std::string& asset) {
    auto it = textures_.find(asset);
    if (it != textures_.end()) return it->second;
    GLuint tex = 0;
    auto bytes = Assets::LoadBytes(TextureAsset(asset));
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

const Renderer::Look& Renderer::_look(const Material* material) {
    static const Material kDefault("Default");
    auto [it, added] = looks_.try_emplace(material);
    if (added) {
        const Material& mat = material ? *material : kDefault;
        Look& look = it->second;
        look.color = mat.color;
        if (auto paint = mat.FindColor(kPaintColor)) look.color = glm::vec4(glm::vec3(*paint), look.color.w);
        look.emission = mat.FindColor(kEmissionColor).value_or(glm::vec4(0.f));
        look.texture = mat.mainTexture.empty() ? 0 : _texture(mat.mainTexture);
    }
    return it->second;
}

const Renderer::GpuMesh* Renderer::_meshOf(MeshRenderer& renderer, MeshRenderer::DrawState& s) {
    if (s.owner != drawStateOwner_ || s.mesh != renderer.mesh.get()) {
        const void* gpu = _mesh(renderer.mesh);
        // Another mesh changes what the depth map shows, as a move does.
        if (s.gpu != gpu) s.stillFrames = 0;
        s.gpu = gpu;
        s.mesh = renderer.mesh.get();
        s.owner = drawStateOwner_;
    }
    return static_cast<const GpuMesh*>(s.gpu);
}

bool Renderer::_moving(MeshRenderer::DrawState& s, const glm::mat4& model) {
    // Still after this many frames in the same place: a tween's last steps do not redraw the map each.
    constexpr int kSettled = 3;
    if (s.model != model) {
        s.model = model;
        s.stillFrames = 0;
    } else if (s.stillFrames < kSettled) {
        ++s.stillFrames;
    }
    return s.stillFrames < kSettled;
}

void Renderer::_collect(const glm::mat4& viewProj, const glm::mat4& view, int cullingMask) {
    items_.clear();
    looks_.clear();
    stats_ = FrameStats{};
    trianglesSinceFlush_ = 0;
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    const std::vector<MeshRenderer*>& all = MeshRenderer::All();
    std::vector<MeshRenderer::DrawState>& states = MeshRenderer::DrawStates();
    // Renderers, their objects and transforms lie apart in the heap: ask for them a few steps ahead,
    // or most of the walk waits on memory.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < std::min(all.size(), kAhead); ++i) __builtin_prefetch(all[i]);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + 2 * kAhead < all.size()) __builtin_prefetch(all[i + 2 * kAhead]);
        if (i + kAhead < all.size()) {
            const char* object = reinterpret_cast<const char*>(all[i + kAhead]->gameObject());
            for (std::size_t line = 0; line < sizeof(GameObject); line += 64)
                __builtin_prefetch(object + line);
        }
        MeshRenderer* mr = all[i];
        if (!mr->mesh || mr->mesh->indices.empty()) continue;
        const int layer = mr->gameObject()->layer();
        if (layer >= 0 && layer < 32 && !(cullingMask & (1 << layer))) continue;
        MeshRenderer::DrawState& state = states[i];
        const GpuMesh* gpu = _meshOf(*mr, state);
        const glm::mat4& model = mr->transform()->localToWorldMatrix();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(gpu->centre, 1.f));
        const float scale = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                                glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                                glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
        const float radius = gpu->radius * scale;
        bool inside = true;
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                inside = false;
                break;
            }
        }
        const Look& look = _look(mr->sharedMaterial().get());
        if (!inside) {
            ++stats_.culled;
            // Out of view, a solid thing still casts its shadow into it.
            if (!Opaque(look.color)) continue;
        }
        const float depth = inside ? -(view * glm::vec4(centre, 1.f)).z : 0.f;
        items_.push_back(Item{gpu, look.texture, glm::determinant(glm::mat3(model)) < 0.f,
                              Opaque(look.color) && _moving(state, model), inside, depth, centre, radius,
                              Instance{model, look.color, look.emission}});
    }
    // Opaque: what stands still, then what moves (the shadow pass draws them apart), each in runs for
    // instancing, nearest first within a run so hidden pixels fail the depth test before shading. The
    // order is packed into one number per item: moving, mesh, texture, facing, then the depth's top
    // bits (a positive float's bits grow with it). Then the glass, then what only casts shadows, in the
    // same order as the opaque things.
    const auto orderKey = [](const Item& it) {
        std::uint32_t depthBits;
        const float depth = std::max(it.depth, 0.f);
        std::memcpy(&depthBits, &depth, sizeof depthBits);
        return (it.moving ? 1ull << 63 : 0ull) | (it.mesh->upload & 0xFFFFFFull) << 39 |
               static_cast<std::uint64_t>(it.texture & 0xFFFFu) << 23 | (it.mirrored ? 1ull << 22 : 0ull) |
               depthBits >> 10;
    };
    const auto firstMoving = [this](std::size_t begin, std::size_t end) {
        const auto from = order_.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto to = order_.begin() + static_cast<std::ptrdiff_t>(end);
        return static_cast<std::size_t>(
            std::find_if(from, to, [this](std::uint32_t i) { return items_[i].moving; }) - order_.begin());
    };
    // The opaque things that pass, in that order, after what order_ holds already.
    const auto appendOpaque = [this, &orderKey](const auto& takes) {
        keys_.clear();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& it = items_[i];
            if (Opaque(it.instance.color) && takes(it))
                keys_.emplace_back(orderKey(it), static_cast<std::uint32_t>(i));
        }
        std::sort(keys_.begin(), keys_.end());
        for (const auto& k : keys_) order_.push_back(k.second);
    };
    order_.clear();
    appendOpaque([](const Item& it) { return it.inView; });
    opaqueCount_ = order_.size();
    movingStart_ = firstMoving(0, opaqueCount_);
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].inView && !Opaque(items_[i].instance.color))
            order_.push_back(static_cast<std::uint32_t>(i));
    // Farthest first, so nearer glass blends over what lies behind it.
    std::sort(order_.begin() + static_cast<std::ptrdiff_t>(opaqueCount_), order_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return items_[a].depth > items_[b].depth; });
    drawnEnd_ = order_.size();
    // The light is fitted to what is in view before the things out of view are weighed against it.
    _fitLight();
    appendOpaque([this](const Item& it) { return !it.inView && _castsIntoView(it); });
    castersMovingStart_ = firstMoving(drawnEnd_, order_.size());
    receiversStart_ = order_.size();
    stats_.drawn = static_cast<int>(drawnEnd_);
    stats_.triangles = _triangles(0, drawnEnd_);
    stats_.transparent = static_cast<int>(drawnEnd_ - opaqueCount_);
    stats_.moving = static_cast<int>(opaqueCount_ - movingStart_ + receiversStart_ - castersMovingStart_);
}

void Renderer::_collectReceivers() {
    if (!sun_) return;
    // Seen from the sun, a still thing may lie in a moving one's shadow where their circles overlap and
    // it does not stand wholly nearer the sun.
    auto& movers = receiverScratch_;
    movers.clear();
    const auto seen = [this](const Item& it) { return glm::vec3(lightView_ * glm::vec4(it.centre, 1.f)); };
    for (const auto& [begin, end] :
         {std::pair{movingStart_, opaqueCount_}, std::pair{castersMovingStart_, receiversStart_}})
        for (std::size_t i = begin; i < end; ++i) {
            const Item& it = items_[order_[i]];
            movers.emplace_back(seen(it), it.radius);
        }
    for (std::size_t i = 0; i < movingStart_ && !movers.empty(); ++i) {
        const Item& it = items_[order_[i]];
        const glm::vec3 p = seen(it);
        for (const auto& [at, radius] : movers) {
            const float reach = radius + it.radius;
            const glm::vec2 d(p.x - at.x, p.y - at.y);
            // The light looks down -z: the farther from the sun, the lower z.
            if (glm::dot(d, d) < reach * reach && p.z - it.radius < at.z + radius) {
                order_.push_back(order_[i]);
                break;
            }
        }
    }
    stats_.shadowReceivers = static_cast<int>(order_.size() - receiversStart_);
}

long long Renderer::_triangles(std::size_t begin, std::size_t end) const {
    long long n = 0;
    for (std::size_t i = begin; i < end; ++i) n += items_[order_[i]].mesh->indexCount / 3;
    return n;
}

void Renderer::_upload(std::size_t from) {
    instances_.resize(order_.size());
    for (std::size_t i = from; i < order_.size(); ++i) instances_[i] = items_[order_[i]].instance;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (instances_.size() > instanceCapacity_) {
        instanceCapacity_ = std::max<std::size_t>(instances_.size() * 2, 256);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
        from = 0;  // the new store holds nothing yet
    }
    const std::size_t bytes = (instances_.size() - from) * sizeof(Instance);
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from * sizeof(Instance)),
                        static_cast<GLsizeiptr>(bytes), instances_.data() + from);
    stats_.instanceBytes += static_cast<long long>(bytes);
}

int Renderer::_drawRuns(std::size_t begin, std::size_t end, bool textured, bool flipWinding) {
    int calls = 0;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (std::size_t i = begin; i < end;) {
        const Item& first = items_[order_[i]];
        // A run ends where the next flush is due, so a long run is split over flushes.
        const long long tris = std::max(first.mesh->indexCount / 3, 1);
        const std::size_t room = static_cast<std::size_t>(
            std::max((kTrianglesPerFlush - trianglesSinceFlush_ + tris - 1) / tris, 1ll));
        std::size_t j = i + 1;
        while (j < end && j - i < room) {
            const Item& next = items_[order_[j]];
            if (next.mesh != first.mesh || next.texture != first.texture || next.mirrored != first.mirrored)
                break;
            ++j;
        }
        glBindVertexArray(first.mesh->vao);
        const std::size_t base = i * sizeof(Instance);
        constexpr GLsizei stride = sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + offsetof(Instance, model) + c * 16));
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, emission)));
        if (textured) {
            glUniform1i(program_->uniforms[U::HasTexture], first.texture ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, first.texture);
        }
        // The camera's z flip makes outward faces clockwise; a mirroring scale flips them back.
        glFrontFace(first.mirrored != flipWinding ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(j - i));
        ++calls;
        trianglesSinceFlush_ += tris * static_cast<long long>(j - i);
        if (trianglesSinceFlush_ >= kTrianglesPerFlush) {
            glFlush();
            trianglesSinceFlush_ = 0;
            ++stats_.flushes;
        }
        i = j;
    }
    return calls;
}

void Renderer::_makeDepthMap(DepthMap& map, int size) {
    if (!map.texture) glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!map.fbo) glGenFramebuffers(1, &map.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void Renderer::_fitLight() {
    sun_ = nullptr;
    if (RenderSettings::shadowMapSize <= 0 || opaqueCount_ == 0) return;
    for (const Light* l : Light::All())
        if (l->type == LightType::Directional) {
            sun_ = l;
            break;
        }
    if (!sun_) return;
    // The light's box holds every opaque thing in view, so the map's texels go to what the camera sees.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0; i < opaqueCount_; ++i) {
        const Item& it = items_[order_[i]];
        lo = glm::min(lo, it.centre - glm::vec3(it.radius));
        hi = glm::max(hi, it.centre + glm::vec3(it.radius));
    }
    const glm::vec3 centre = 0.5f * (lo + hi);
    lightRadius_ = std::max(0.5f * glm::length(hi - lo), 0.5f);
    const glm::vec3 dir = glm::normalize(sun_->transform()->forward());
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
    // The light stands twice the radius back; its depth range holds the box's sphere.
    lightView_ = glm::lookAt(centre - dir * lightRadius_ * 2.f, centre, up);
    lightNear_ = lightRadius_ * 0.5f;
    lightFar_ = lightRadius_ * 3.5f;
}

bool Renderer::_castsIntoView(const Item& it) {
    if (!sun_) return false;
    // Seen from the sun, it must overlap the box; then the box reaches back towards the sun to hold it.
    const glm::vec3 p = glm::vec3(lightView_ * glm::vec4(it.centre, 1.f));
    const float reach = lightRadius_ + it.radius;
    if (std::abs(p.x) > reach || std::abs(p.y) > reach || -p.z - it.radius > lightFar_) return false;
    lightNear_ = std::min(lightNear_, -p.z - it.radius);
    return true;
}

Renderer::ShadowMaps Renderer::_shadowPass(glm::mat4& lightViewProj) {
    if (!sun_) return {};
    const int size = RenderSettings::shadowMapSize;
    const std::array<std::pair<std::size_t, std::size_t>, 2> still = {
        std::pair{std::size_t{0}, movingStart_}, std::pair{drawnEnd_, castersMovingStart_}};
    const std::array<std::pair<std::size_t, std::size_t>, 2> moving = {
        std::pair{movingStart_, opaqueCount_}, std::pair{castersMovingStart_, receiversStart_}};
    const std::size_t stillCount = movingStart_ + castersMovingStart_ - drawnEnd_;
    const bool anyMoving = movingStart_ < opaqueCount_ || castersMovingStart_ < receiversStart_;
    if (size != shadowSize_) {
        _makeDepthMap(stillShadow_, size);
        _makeDepthMap(movingShadow_, size);
        shadowSize_ = size;
        stillShadowKey_ = 0;
    }
    const float r = lightRadius_;
    lightViewProj = glm::ortho(-r, r, -r, r, lightNear_, lightFar_) * lightView_;

    // What the still things' map shows: the light's matrix and each still thing's mesh and matrix, summed
    // so that their order does not count.
    std::uint64_t key = MixWords(kHashStart, &lightViewProj, sizeof lightViewProj);
    for (const auto& [begin, end] : still)
        for (std::size_t i = begin; i < end; ++i) {
            const Item& it = items_[order_[i]];
            std::uint64_t h = MixWords(kHashStart, &it.instance.model, sizeof it.instance.model);
            key += MixWords(h, &it.mesh->upload, sizeof it.mesh->upload);
        }
    key = MixWords(key, &stillCount, sizeof stillCount);

    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    if (key != stillShadowKey_) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillShadow_.fbo);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const auto& [begin, end] : still) {
            _drawRuns(begin, end, false, false);
            stats_.shadowTriangles += _triangles(begin, end);
        }
        stillShadowKey_ = key;
        stats_.shadowRedrawn = true;
    }
    ShadowMaps maps{stillShadow_.texture, 0};
    // What moves goes into a map of its own, cleared each frame, rather than over a copy of the still
    // one: a software renderer copies a depth map on the calling thread, after waiting for its rasteriser.
    if (anyMoving) {
        glBindFramebuffer(GL_FRAMEBUFFER, movingShadow_.fbo);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const auto& [begin, end] : moving) {
            _drawRuns(begin, end, false, false);
            stats_.shadowTriangles += _triangles(begin, end);
        }
        maps.moving = movingShadow_.texture;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return maps;
}

void Renderer::Render(glm::ivec2 size) {
    _dropUnusedMeshes();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    Camera* cam = Camera::main();
    const glm::vec4 r = cam ? cam->pixelRect() : glm::vec4(0.f);
    const GLint rx = static_cast<GLint>(r.x), ry = static_cast<GLint>(r.y);
    const GLsizei rw = static_cast<GLsizei>(r.z), rh = static_cast<GLsizei>(r.w);
    // Outside the camera's view the window is black. Inside it, the view's own clear or the kept
    // picture covers every pixel; a software renderer pays a pass over memory for each clear.
    const auto clearWindow = [] {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    if (rw <= 0 || rh <= 0 || rx > 0 || ry > 0 || rx + rw < size.x || ry + rh < size.y) clearWindow();
    if (rw <= 0 || rh <= 0) return;

    // A kept picture most likely still holds: put it back before the scene is gathered, so a software
    // rasteriser copies it meanwhile. Should the scene have changed, the view's clear covers it.
    const glm::ivec4 rect{rx, ry, rw, rh};
    bool copied = false;
    if (pictureKey_ != 0 && picture_.size == size) {
        _copyPicture(rect);
        glFlush();
        copied = true;
    }

    const glm::mat4 view = cam->worldToCameraMatrix();
    const glm::mat4 viewProj = cam->projectionMatrix() * view;
    _collect(viewProj, view, cam->cullingMask);
    _upload(0);
    glm::mat4 lightViewProj(1.f);
    const ShadowMaps shadowMaps = _shadowPass(lightViewProj);

    const SceneUniforms su = _sceneUniforms(viewProj, lightViewProj, view);
    const bool fog = su.fog.y > su.fog.x;
    const bool shadows = shadowMaps.still != 0;
    program_ = _program(su.suns, su.lights, shadows, shadowMaps.moving != 0, fog);
    if (!program_) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, size.x, size.y);
        clearWindow();
        return;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMaps.still);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadowMaps.moving);
    glActiveTexture(GL_TEXTURE0);

    const FrameView frame{rect, size, cam->backgroundColor};
    // A picture is kept once the still things have looked the same for two frames running, so a
    // camera on the move does not draw them twice a frame. It is drawn without what moves, so without
    // that depth map.
    const std::uint64_t key = keepPicture_ ? _pictureKey(su, frame) : 0;
    bool kept = key != 0 && key == pictureKey_;
    if (!kept && key != 0 && key == lastPictureKey_) {
        const SceneProgram* still = _program(su.suns, su.lights, shadows, false, fog);
        kept = still && _keepPicture(*still, su, frame);
        if (kept) pictureKey_ = key;
    }
    if (kept) {
        _collectReceivers();
        _upload(receiversStart_);
        if (!copied) _copyPicture(frame.rect);
        _copyDepth(frame.rect, viewProj);
    }
    lastPictureKey_ = key;
    if (!kept) pictureKey_ = 0;

    _beginScene(*program_, su, frame, !kept);
    if (kept) {
        // Over the copy: the still things what moves may shade, at the depth they left there, then
        // what moves.
        stats_.pictureKept = true;
        glDepthFunc(GL_LEQUAL);
        stats_.drawCalls = _drawRuns(receiversStart_, order_.size(), true, false);
        glDepthFunc(GL_LESS);
        stats_.drawCalls += _drawRuns(movingStart_, opaqueCount_, true, false);
    } else {
        stats_.drawCalls = _drawRuns(0, opaqueCount_, true, false);
    }
    if (opaqueCount_ < drawnEnd_) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        stats_.drawCalls += _drawRuns(opaqueCount_, drawnEnd_, true, false);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
}

Renderer::SceneUniforms Renderer::_sceneUniforms(const glm::mat4& viewProj, const glm::mat4& lightViewProj,
                                                 const glm::mat4& view) const {
    SceneUniforms su{};
    su.viewProj = viewProj;
    su.lightViewProj = lightViewProj;
    // Directional lights first (the shadow pass took the first of them), then the others.
    for (const bool directional : {true, false}) {
        for (const Light* l : Light::All()) {
            if ((l->type == LightType::Directional) != directional || su.lights == kMaxLights) continue;
            const int i = su.lights++;
            const Transform* t = l->transform();
            const glm::vec3 forward = glm::normalize(t->forward());
            su.lightColor[i] = glm::vec4(glm::vec3(l->color) * l->intensity, 0.f);
            su.lightRange[i] = l->range;
            su.lightSpot[i] = glm::vec4(forward, -2.f);
            if (directional) {
                su.lightPos[i] = glm::vec4(-forward, 0.f);
                ++su.suns;
            } else {
                su.lightPos[i] = glm::vec4(t->position(), 1.f);
                if (l->type == LightType::Spot)
                    su.lightSpot[i].w = std::cos(glm::radians(std::clamp(l->spotAngle, 0.f, 179.f) * 0.5f));
            }
        }
    }
    su.ambient = glm::vec4(RenderSettings::ambientLight, 0.f);
    su.cameraPos = glm::vec4(glm::vec3(glm::inverse(view)[3]), 0.f);
    su.fogColor = glm::vec4(RenderSettings::fogColor, 0.f);
    su.fog = glm::vec4(RenderSettings::fogStart, RenderSettings::fogEnd, RenderSettings::shadowStrength, 0.f);
    return su;
}

void Renderer::_beginScene(const SceneProgram& program, const SceneUniforms& su, const FrameView& frame,
                           bool clear) {
    const glm::ivec4& r = frame.rect;
    glViewport(r.x, r.y, r.z, r.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.z, r.w);
    glDepthMask(GL_TRUE);
    if (clear) {
        const glm::vec4& bg = frame.background;
        glClearColor(bg.x, bg.y, bg.z, bg.w);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    _setUniforms(program, su);
}

void Renderer::_setUniforms(const SceneProgram& program, const SceneUniforms& su) {
    const auto& u = program.uniforms;
    glUseProgram(program.id);
    glUniformMatrix4fv(u[U::ViewProj], 1, GL_FALSE, glm::value_ptr(su.viewProj));
    glUniformMatrix4fv(u[U::LightViewProj], 1, GL_FALSE, glm::value_ptr(su.lightViewProj));
    glUniform3fv(u[U::Ambient], 1, glm::value_ptr(su.ambient));
    glUniform3fv(u[U::CameraPos], 1, glm::value_ptr(su.cameraPos));
    glUniform3fv(u[U::FogColor], 1, glm::value_ptr(su.fogColor));
    glUniform2f(u[U::Fog], su.fog.x, su.fog.y);
    if (su.lights > 0) {
        glm::vec3 colors[kMaxLights];
        for (int i = 0; i < su.lights; ++i) colors[i] = glm::vec3(su.lightColor[i]);
        glUniform4fv(u[U::LightPos], su.lights, glm::value_ptr(su.lightPos[0]));
        glUniform3fv(u[U::LightColor], su.lights, glm::value_ptr(colors[0]));
        glUniform4fv(u[U::LightSpot], su.lights, glm::value_ptr(su.lightSpot[0]));
        glUniform1fv(u[U::LightRange], su.lights, su.lightRange);
    }
    glUniform1f(u[U::ShadowStrength], su.fog.z);
    glUniform1i(u[U::Texture], 0);
    glUniform1i(u[U::ShadowMap], 1);
    glUniform1i(u[U::MovingShadowMap], 2);
}

std::uint64_t Renderer::_pictureKey(const SceneUniforms& su, const FrameView& frame) const {
    static_assert(sizeof(FrameView) % 8 == 0);
    std::uint64_t key = MixWords(kHashStart, &su, sizeof su);
    key = MixWords(key, &frame, sizeof frame);
    const std::uint64_t shadow[2] = {sun_ ? stillShadowKey_ : 0, static_cast<std::uint64_t>(shadowSize_)};
    key = MixWords(key, shadow, sizeof shadow);
    key = MixWords(key, &textureChanges_, sizeof textureChanges_);
    const std::uint64_t count = movingStart_;
    key = MixWords(key, &count, sizeof count);
    // Summed, so that the order of things at one depth does not count.
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < movingStart_; ++i) {
        const Item& it = items_[order_[i]];
        const std::uint64_t look[2] = {it.mesh->upload,
                                       std::uint64_t{it.texture} << 1 | (it.mirrored ? 1u : 0u)};
        sum += MixWords(MixWords(kHashStart, &it.instance, sizeof it.instance), look, sizeof look);
    }
    key = MixWords(key, &sum, sizeof sum);
    return key ? key : 1;
}

bool Renderer::_fitPicture(glm::ivec2 size) {
    if (picture_.size == size) return true;
    if (!picture_.fbo) {
        // The copy must give back the depths the window holds, so it takes the window's depth format,
        // and only one whose depths pass through a float unchanged.
        GLint bits = 0, type = 0, stencil = GL_NONE, samples = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &bits);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencil);
        glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
        if (type == GL_FLOAT && bits == 32)
            picture_.depthFormat = stencil != GL_NONE ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
        else if (type == GL_UNSIGNED_NORMALIZED && bits == 24)
            picture_.depthFormat = stencil != GL_NONE ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24;
        if (!picture_.depthFormat || samples != 0) {
            Log::Info("[Renderer] the window's depth buffer takes no exact copy; every frame draws it all");
            return false;
        }
        glGenFramebuffers(1, &picture_.fbo);
        glGenTextures(1, &picture_.color);
        glGenTextures(1, &picture_.depth);
    }
    const auto image = [](unsigned texture, GLint internal, GLsizei w, GLsizei h, GLenum format,
                          GLenum type) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    };
    image(picture_.color, GL_RGBA8, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE);
    const bool withStencil =
        picture_.depthFormat == GL_DEPTH24_STENCIL8 || picture_.depthFormat == GL_DEPTH32F_STENCIL8;
    image(picture_.depth, static_cast<GLint>(picture_.depthFormat), size.x, size.y,
          withStencil ? GL_DEPTH_STENCIL : GL_DEPTH_COMPONENT,
          picture_.depthFormat == GL_DEPTH24_STENCIL8    ? GL_UNSIGNED_INT_24_8
          : picture_.depthFormat == GL_DEPTH32F_STENCIL8 ? GL_FLOAT_32_UNSIGNED_INT_24_8_REV
                                                         : GL_FLOAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, withStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, picture_.depth, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    picture_.size = complete ? size : glm::ivec2(0);
    return complete;
}

bool Renderer::_keepPicture(const SceneProgram& program, const SceneUniforms& su, const FrameView& frame) {
    if (!_fitPicture(frame.size)) {
        keepPicture_ = false;
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.fbo);
    _beginScene(program, su, frame, true);
    _drawRuns(0, movingStart_, true, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void Renderer::_beginCopy(const glm::ivec4& rect, unsigned program, unsigned vao) {
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program);
    glBindVertexArray(vao);
}

void Renderer::_copyPicture(const glm::ivec4& rect) {
    _beginCopy(rect, copyColorProgram_, copyVao_);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, picture_.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void Renderer::_copyDepth(const glm::ivec4& rect, const glm::mat4& viewProj) {
    // Where the still things under what moves, what moves and the glass may fall: the squares their
    // bounding spheres reach on the screen.
    const int columns = (rect.z + kDepthTile - 1) / kDepthTile, rows = (rect.w + kDepthTile - 1) / kDepthTile;
    depthTiles_.assign(static_cast<std::size_t>(columns * rows), 0);
    const auto mark = [&](const Item& it) {
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 offset(corner & 1 ? it.radius : -it.radius, corner & 2 ? it.radius : -it.radius,
                                   corner & 4 ? it.radius : -it.radius);
            const glm::vec4 clip = viewProj * glm::vec4(it.centre + offset, 1.f);
            if (clip.w <= 1e-4f) {  // reaches behind the eye: anywhere
                lo = glm::vec2(-1.f);
                hi = glm::vec2(1.f);
                break;
            }
            lo = glm::min(lo, glm::vec2(clip) / clip.w);
            hi = glm::max(hi, glm::vec2(clip) / clip.w);
        }
        // Kept near the view, so the squares' numbers stay small.
        lo = glm::clamp(lo, -2.f, 2.f);
        hi = glm::clamp(hi, -2.f, 2.f);
        const glm::vec2 view(rect.z, rect.w);
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor((lo * 0.5f + 0.5f) * view)) / kDepthTile, 0);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::floor((hi * 0.5f + 0.5f) * view)) / kDepthTile,
                                       glm::ivec2(columns, rows) - 1);
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) depthTiles_[static_cast<std::size_t>(y * columns + x)] = 1;
    };
    for (std::size_t i = receiversStart_; i < order_.size(); ++i) mark(items_[order_[i]]);
    for (std::size_t i = movingStart_; i < drawnEnd_; ++i) mark(items_[order_[i]]);
    // A quad for each run of marked squares along a row.
    depthQuads_.clear();
    const auto ndc = [](int at, int pixels) {
        return std::min(static_cast<float>(at * kDepthTile) / static_cast<float>(pixels), 1.f) * 2.f - 1.f;
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns;) {
            if (!depthTiles_[static_cast<std::size_t>(y * columns + x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns && depthTiles_[static_cast<std::size_t>(y * columns + x)]) ++x;
            const float x0 = ndc(start, rect.z), x1 = ndc(x, rect.z);
            const float y0 = ndc(y, rect.w), y1 = ndc(y + 1, rect.w);
            depthQuads_.insert(depthQuads_.end(),
                               {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
            stats_.depthCopied += (x - start);
        }
    stats_.depthTiles = columns * rows;
    if (depthQuads_.empty()) return;
    _beginCopy(rect, copyDepthProgram_, depthTilesVao_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindBuffer(GL_ARRAY_BUFFER, depthTilesVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(depthQuads_.size() * sizeof(glm::vec2)),
                 depthQuads_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE4);
    glBindTexture(GL_TEXTURE_2D, picture_.depth);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(depthQuads_.size()));
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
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
    ++textureChanges_;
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
