// Which list a page bar pages: the cloud tab, the player's own maps or the bookmark tab.
#pragma once

namespace TamselPuzzle {

enum class PageBarType {
    Cloud = 0,
    Manage = 1,
    Bookmark = 2,
};

}  // namespace TamselPuzzle
