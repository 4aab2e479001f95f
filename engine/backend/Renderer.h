// Draws the scene with OpenGL 3.3: every MeshRenderer the main camera's culling mask takes and its view
// holds, lit by the enabled lights (diffuse plus ambient, RenderSettings), the first directional light
// casting shadows through a depth map, with distance fog. The colour is the material's colour (its
// "_PaintColor" when set) times its texture, plus its "_EmissionColor".
//
//   auto renderer = Renderer::Create();     // needs the window's current context
//   renderer->Render(window->size());      // once a frame, before the UI
//   Image shot = renderer->ReadPixels(0, 0, 640, 360);
//
// Opaque renderers of one mesh, texture and facing are drawn as one instanced draw, nearest first;
// transparent ones (colour alpha below 1) after them, farthest first, with blending and without writing
// depth. Meshes are flat-shaded (each face's vertices share its normal) and carry no texture
// coordinates: a texture is projected along the axis the surface faces most, one texture repeat per
// world unit of the mesh; faces along the mesh's y axis take the image's top half, the others its bottom
// half (so one image gives a block its top and its sides). Each mesh is uploaded once and kept while a
// renderer still holds it. Without a camera the frame is cleared to black.
//
// The sun's depth maps are fitted to the opaque things in view and also hold those out of view that
// stand between them and the sun, so what stands just out of view casts its shadow into it. The map of
// the things that stand still is kept between frames and drawn again only when they, the sun or the
// map's size change; what moves (a renderer whose matrix changed in the last frames) goes into a map of
// its own each frame.
//
// The picture of the opaque things that stand still is kept too, with its depth, once it has stood for a
// frame: while the camera, the light and those things stay as they are, a frame copies it and draws
// only what moves, the still things its shadows fall on, and the glass.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/Image.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {

class Light;
class Material;
class Mesh;

class Renderer {
  public:
    static constexpr int kMaxLights = 8;

    // None, with an error line, when the shaders do not build on this context.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the camera's background colour and draws into the framebuffer of `size` pixels.
    void Render(glm::ivec2 size);
    // The pixels drawn so far in the rectangle (x, y of its bottom-left corner), rows top to bottom.
    Image ReadPixels(int x, int y, int width, int height) const;

    // The GL texture of an image asset, loaded once; 0 when it does not load (with a warning, once).
    unsigned TextureId(const std::string& asset) { return _texture(asset); }
    // Makes `image` the texture of that name (pictures made at run time, such as map thumbnails),
    // replacing what the name held; an empty image forgets the name.
    void SetTexture(const std::string& name, const Image& image);

    // The asset a texture name stands for: the name itself when such an asset exists, else
    // "textures/<name>.png" (where the game's generated textures live).
    static std::string TextureAsset(const std::string& name);

    // Whether the still things' picture may be kept between frames: on unless turned off, and off where
    // the window's depth buffer takes no exact copy.
    void SetKeepsStillPicture(bool keep) { keepPicture_ = keep && copyDepthProgram_; }

    int cachedMeshCount() const { return static_cast<int>(meshes_.size()); }

    // Figures of the last frame: renderers drawn after culling, and draw calls of the main pass.
    struct FrameStats {
        int drawn = 0;
        int culled = 0;  // out of view (the opaque ones still cast shadows)
        int drawCalls = 0;
        int transparent = 0;
        int moving = 0;                       // opaque renderers drawn into the depth map afresh
        long long triangles = 0;              // of the main pass
        long long shadowTriangles = 0;        // drawn into the depth map this frame
        bool shadowRedrawn = false;           // the still things' depth map was drawn again
        long long instanceBytes = 0;          // uploaded for the instances
        int flushes = 0;                      // sent on to the GPU part-way through the frame
        bool pictureKept = false;             // the still things were copied from the kept picture
        int shadowReceivers = 0;              // still things drawn over it again for what moves' shadows
        int depthCopied = 0, depthTiles = 0;  // squares of the view whose depth was copied, of all
    };
    const FrameStats& lastFrame() const { return stats_; }

  private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;  // tells a reused address from the same mesh
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::size_t vertexCount = 0;
        glm::vec3 centre{0.f};  // bounding sphere in the mesh's frame
        float radius = 0.f;
        std::uint64_t upload = 0;  // tells this upload from an earlier one at the same place
    };
    // One renderer's share of a frame: what the instance buffer gets.
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 emission;
    };
    struct Item {
        const GpuMesh* mesh;
        unsigned texture;
        bool mirrored;
        bool moving;
        bool inView;       // else only casting shadows
        float depth;       // along the view, for the order
        glm::vec3 centre;  // bounding sphere in the world
        float radius;
        Instance instance;
    };
    // A material's values as drawn, looked up once a frame.
    struct Look {
        glm::vec4 color;
        glm::vec4 emission;
        unsigned texture;
    };
    // The scene shader built for one light setup.
    struct SceneProgram {
        unsigned id = 0;
        std::array<int, 15> uniforms{};  // locations, in the order the source names them
    };
    struct DepthMap {
        unsigned fbo = 0, texture = 0;
    };
    // A frame's picture with its depth, the size of the window.
    struct Picture {
        unsigned fbo = 0, color = 0, depth = 0;
        unsigned depthFormat = 0;
        glm::ivec2 size{0};
    };
    // What the scene shader takes for a frame besides the instances; mixed whole into a picture's key.
    struct SceneUniforms {
        glm::mat4 viewProj, lightViewProj;
        glm::vec4 lightPos[kMaxLights], lightSpot[kMaxLights];
        glm::vec4 lightColor[kMaxLights];  // w unused, so the block holds no padding
        float lightRange[kMaxLights];
        glm::vec4 ambient, cameraPos, fogColor, fog;  // fog: start, end, then the shadows' strength
        int suns = 0, lights = 0;
    };
    // Where the camera draws: its rectangle in the window's pixels, the window's size, the sky.
    struct FrameView {
        glm::ivec4 rect;
        glm::ivec2 size;
        glm::vec4 background;
    };
    Renderer() = default;
    const GpuMesh* _mesh(const std::shared_ptr<const Mesh>& mesh);
    unsigned _texture(const std::string& asset);
    static unsigned _upload(const Image& image);
    void _dropUnusedMeshes();
    static void _free(GpuMesh& m);
    void _collect(const glm::mat4& viewProj, const glm::mat4& view, int cullingMask);
    // The scene shader for this many directional lights among the lights, built on first use; none when
    // it does not build.
    const SceneProgram* _program(int suns, int lights, bool shadows, bool movingShadows, bool fog);
    const Look& _look(const Material* material);
    // The uploaded mesh of the renderer, and whether it moved in the last frames.
    const GpuMesh* _meshOf(MeshRenderer& renderer, MeshRenderer::DrawState& state);
    bool _moving(MeshRenderer::DrawState& state, const glm::mat4& model);
    // Uploads the instances of order_'s places from `from` on.
    void _upload(std::size_t from);
    // Draws places [begin, end) of the sorted, uploaded list, one instanced call per run of equal mesh,
    // texture and facing; textures are bound only when `textured`. Returns the draw calls.
    int _drawRuns(std::size_t begin, std::size_t end, bool textured, bool flipWinding);
    long long _triangles(std::size_t begin, std::size_t end) const;
    void _makeDepthMap(DepthMap& map, int size);
    // The depth maps to sample this frame (0: none) and the light's matrix.
    struct ShadowMaps {
        unsigned still = 0, moving = 0;
    };
    ShadowMaps _shadowPass(glm::mat4& lightViewProj);
    // The sun's frame for this frame's depth maps, fitted to the opaque things in view; no sun when
    // nothing casts shadows.
    void _fitLight();
    // Whether an opaque thing out of view can cast its shadow into the light's box; if so, the box
    // reaches back towards the sun to hold it.
    bool _castsIntoView(const Item& item);
    // The still things in view that what moves may shade, after order_'s other places (for a frame drawn
    // over the kept picture).
    void _collectReceivers();
    SceneUniforms _sceneUniforms(const glm::mat4& viewProj, const glm::mat4& lightViewProj,
                                 const glm::mat4& view) const;
    // Sets up the opaque pass over the camera's rectangle of the bound framebuffer, cleared to the
    // background when `clear`.
    void _beginScene(const SceneProgram& program, const SceneUniforms& u, const FrameView& frame, bool clear);
    void _setUniforms(const SceneProgram& program, const SceneUniforms& u);
    // What the still things' picture shows, for telling a kept picture from a stale one.
    std::uint64_t _pictureKey(const SceneUniforms& u, const FrameView& frame) const;
    // Makes the kept picture the window's size; false when the window's depth takes no exact copy.
    bool _fitPicture(glm::ivec2 size);
    // Draws the still things into the kept picture; false when the window's depth takes no exact copy.
    bool _keepPicture(const SceneProgram& program, const SceneUniforms& u, const FrameView& frame);
    // Sets up a pass that copies from the kept picture over the camera's rectangle.
    void _beginCopy(const glm::ivec4& rect, unsigned program, unsigned vao);
    // Puts the kept picture's colour into the window's framebuffer.
    void _copyPicture(const glm::ivec4& rect);
    // Puts its depth back where this frame draws with a depth test: over the still things under what
    // moves, what moves and the glass.
    void _copyDepth(const glm::ivec4& rect, const glm::mat4& viewProj);

    std::map<int, SceneProgram> programs_;   // by light setup
    const SceneProgram* program_ = nullptr;  // of this frame
    std::string programError_;
    unsigned shadowProgram_ = 0;
    int shadowViewProj_ = -1;
    unsigned instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    DepthMap stillShadow_, movingShadow_;  // the still things; what moves this frame
    int shadowSize_ = 0;
    std::uint64_t stillShadowKey_ = 0;  // what the still things' map shows
    Picture picture_;
    unsigned copyColorProgram_ = 0, copyDepthProgram_ = 0, copyVao_ = 0;
    unsigned depthTilesVao_ = 0, depthTilesVbo_ = 0;
    std::vector<std::uint8_t> depthTiles_;  // scratch: the squares whose depth is copied
    std::vector<glm::vec2> depthQuads_;
    bool keepPicture_ = true;
    std::uint64_t pictureKey_ = 0;      // what the kept picture shows (0: none)
    std::uint64_t lastPictureKey_ = 0;  // what the still things showed last frame
    std::uint64_t textureChanges_ = 0;  // a texture's name may come back for another image
    std::uint64_t uploads_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::map<std::string, unsigned> textures_;  // 0: the asset did not load
    // Tells this renderer's marks on mesh renderers from another's, and from before a mesh was dropped.
    std::uint64_t drawStateOwner_ = 0;
    // Kept between frames so a frame allocates nothing once they have grown.
    std::unordered_map<const Material*, Look> looks_;
    std::vector<Item> items_;
    std::vector<std::uint32_t> order_;                           // items_ in drawing order
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys_;  // the opaque order, packed
    std::vector<Instance> instances_;
    std::vector<std::pair<glm::vec3, float>> receiverScratch_;  // what moves, seen from the sun
    // Places in order_: the opaque things in view [0, opaqueCount_), the moving among them from
    // movingStart_; the glass up to drawnEnd_; then the opaque things out of view, which only cast
    // shadows, the moving among them from castersMovingStart_; then, from receiversStart_, the still
    // things in view again that what moves may shade.
    std::size_t opaqueCount_ = 0, movingStart_ = 0, drawnEnd_ = 0, castersMovingStart_ = 0,
                receiversStart_ = 0;
    const Light* sun_ = nullptr;  // casting this frame's shadows
    glm::mat4 lightView_{1.f};
    float lightRadius_ = 0.f, lightNear_ = 0.f, lightFar_ = 0.f;
    long long trianglesSinceFlush_ = 0;
    FrameStats stats_;
};

}  // namespace engine
