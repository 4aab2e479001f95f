// An arrow between two level icons: lit once the level it depends on is finished.
#pragma once

#include "ui/story/LevelPathMark.h"

namespace TamselPuzzle {

class LevelArrow : public LevelPathMark {};

}  // namespace TamselPuzzle
