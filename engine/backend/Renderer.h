// Draws the scene with OpenGL 3.3: every MeshRenderer the main camera's culling mask takes, lit by the
// enabled lights (diffuse plus ambient), in the material's colour times its texture when it has one.
// Each mesh is uploaded once and kept while a renderer still holds it.
//
//   auto renderer = Renderer::Create();     // needs the window's current context
//   renderer->Render(window->size());      // once a frame, before the UI
//   Image shot = renderer->ReadPixels(0, 0, 640, 360);
//
// Meshes carry no texture coordinates: a texture is projected along the axis the surface faces most,
// one texture repeat per world unit of the mesh. Without a camera the frame is cleared to black.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/io/Image.h"

namespace engine {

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

    int cachedMeshCount() const { return static_cast<int>(meshes_.size()); }

    glm::vec3 ambientLight{0.3f};

  private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;  // tells a reused address from the same mesh
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::size_t vertexCount = 0;
    };
    Renderer() = default;
    const GpuMesh* _mesh(const std::shared_ptr<const Mesh>& mesh);
    unsigned _texture(const std::string& asset);
    static unsigned _upload(const Image& image);
    void _dropUnusedMeshes();
    static void _free(GpuMesh& m);

    unsigned program_ = 0;
    std::array<int, 12> uniforms_{};  // locations, in the order the source names them
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::map<std::string, unsigned> textures_;  // 0: the asset did not load
};

}  // namespace engine
