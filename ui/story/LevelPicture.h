// A story level's picture, drawn from its map record as the player finds it: the field from above, one
// hexagon per block shaded by its height (water blue), with the buildings, tracks, trains and villages
// the level starts with. The solution's objects are left out. The story tool writes these pictures to
// assets/textures/story/ beside the maps; the book and the level panels show them.
#pragma once

#include <string>

#include "engine/io/Image.h"

namespace TamselPuzzle {

struct GameSaveData;

class LevelPicture {
  public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    static engine::Image Draw(const GameSaveData& map, int width = kWidth, int height = kHeight);
    // The asset of a level's picture, which is also its texture name.
    static std::string TextureName(const std::string& mapName) {
        return "textures/story/" + mapName + ".png";
    }
};

}  // namespace TamselPuzzle
