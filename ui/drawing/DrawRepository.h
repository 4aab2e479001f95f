// Writes a canvas's picture as "canvas.png" beside the game's data folder (replacing it).
#pragma once

#include <filesystem>

#include "ui/drawing/IDrawRepository.h"

namespace TamselPuzzle {

class DrawRepository : public IDrawRepository {
  public:
    static std::filesystem::path FilePath();
    void Save(const engine::RenderTexture& texture) override;
};

}  // namespace TamselPuzzle
