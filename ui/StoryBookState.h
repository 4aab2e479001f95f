// Where the story book is.
#pragma once

namespace TamselPuzzle {

enum class StoryBookState { Closed = 0, Chapter = 1, Story = 2, Level = 3 };

}  // namespace TamselPuzzle
