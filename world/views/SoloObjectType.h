// What kind of village or creature a solo object is.
#pragma once

namespace TamselPuzzle {

enum class SoloObjectType { None = 0, Human = 1 };

}  // namespace TamselPuzzle
