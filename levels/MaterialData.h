// A shared material of the settings assets: its name (what renderers refer to), main colour and
// main texture (an asset name; empty for none).
#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace TamselPuzzle {

struct MaterialData {
    std::string name;
    glm::vec4 color{1.f};
    std::string texture;
};

}  // namespace TamselPuzzle
