// Whether a bookmark is added or removed; sent as its number.
#pragma once

namespace TamselPuzzle {

enum class BookmarkOperate {
    Remove = 0,
    Add = 1,
};

}  // namespace TamselPuzzle
