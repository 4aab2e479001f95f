// How a download reads the answer body.
#pragma once

namespace TamselPuzzle {

enum class DownLoadType {
    String = 0,
    ByteArray = 1,
};

}  // namespace TamselPuzzle
