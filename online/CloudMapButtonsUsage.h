// Where a like, bookmark and report button set sits.
#pragma once

namespace TamselPuzzle {

enum class CloudMapButtonsUsage { Title = 0, InGameCloudPanel = 1 };

}  // namespace TamselPuzzle
