// Which screen opened the author view.
#pragma once

namespace TamselPuzzle {

enum class AuthorDetailFrom { None = 0, Cloud = 1, Bookmark = 2, Manage = 3 };

}  // namespace TamselPuzzle
