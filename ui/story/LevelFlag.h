// The flag at the end of a chapter's level path: lit when its level is finished and the coins suffice.
#pragma once

#include "ui/story/LevelPathMark.h"

namespace TamselPuzzle {

class LevelFlag : public LevelPathMark {};

}  // namespace TamselPuzzle
