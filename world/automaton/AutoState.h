// The automaton's run state.
#pragma once

namespace TamselPuzzle {

enum class AutoState { Stop = 0, Run = 1, Pause = 2 };

}  // namespace TamselPuzzle
