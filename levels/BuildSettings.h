// The build's settings asset. Stand-in: the target platform only; the asset loader comes later.
#pragma once

namespace TamselPuzzle {

enum class BuildTargetPlatform { Windows = 0, Osx = 1, Linux = 2, Android = 3, IOS = 4, Switch = 5 };

struct BuildSettings {
    BuildTargetPlatform targetPlatform = BuildTargetPlatform::Windows;
};

}  // namespace TamselPuzzle
