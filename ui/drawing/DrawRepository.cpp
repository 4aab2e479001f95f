/*
 * Reads a canvas texture back from the graphics side and writes it as an opaque PNG; a failure is
 * only logged, so the caller is not told.
 */
#include "ui/drawing/DrawRepository.h"

#include <string>

#include "engine/backend/Graphics.h"
#include "engine/core/Log.h"
#include "engine/data/Paths.h"
#include "engine/io/Files.h"

namespace TamselPuzzle {

std::filesystem::path DrawRepository::FilePath() {
    return engine::Paths::AssetsDir().parent_path() / "canvas.png";
}

void DrawRepository::Save(const engine::RenderTexture& texture) {
    engine::Image picture = engine::Graphics::ReadPixels(texture);
    // The picture is kept without its alpha, as an opaque image.
    auto& px = picture.Pixels();
    // Pixels take four bytes each with alpha last, so indices 3, 7, 11 and so on are set.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    const auto png = picture.EncodePng();
    std::string error;
    if (!png || !engine::Files::WriteAtomic(FilePath(), *png, &error))
        engine::Log::Warning("[DrawRepository] canvas not saved: " + (png ? error : std::string("no PNG")));
}

}  // namespace TamselPuzzle
