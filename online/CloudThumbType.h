// Which list a cloud thumbnail belongs to.
#pragma once

namespace TamselPuzzle {

enum class CloudThumbType { CloudMap = 0, BookmarkMap = 1, AccountMapManage = 2 };

}  // namespace TamselPuzzle
