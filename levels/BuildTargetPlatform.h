// The platform a build is made for.
#pragma once

namespace TamselPuzzle {

enum class BuildTargetPlatform { Windows = 0, Osx = 1, Linux = 2, Android = 3, IOS = 4, Switch = 5 };

}  // namespace TamselPuzzle
