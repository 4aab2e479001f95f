// Where a canvas's picture can be written.
#pragma once

namespace engine {
class RenderTexture;
}

namespace TamselPuzzle {

class IDrawRepository {
  public:
    virtual ~IDrawRepository() = default;
    virtual void Save(const engine::RenderTexture& texture) = 0;
};

}  // namespace TamselPuzzle
