// The orientation the screen is drawn in, or automatic rotation among the allowed ones.
#pragma once

namespace TamselPuzzle {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

}  // namespace TamselPuzzle
