// A level name with an object: the root of that level's narrative pages.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

struct TextObjectPair {
    std::string text;
    engine::GameObject* obj = nullptr;
};

}  // namespace TamselPuzzle
