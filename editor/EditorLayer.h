// The editor's lockable layers of map objects.
#pragma once

namespace TamselPuzzle {

enum class EditorLayer { Block = 0, Track = 1, OnTrack = 2, SoloObjects = 3 };

}  // namespace TamselPuzzle
