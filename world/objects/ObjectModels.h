// Builds, in code, the pooled models of tracks, triggers, buildings, villages and creatures.
//
// Each factory gives the hierarchy the world relies on: the piece "Route" with its "floaterRoot" and its
// icons; the five track models with their TrackModel (mesh, curve, highlight); "floater"; "Trigger" with
// its modelRoot and one placeholder per model code; the 21 trigger models; the building, village and
// creature models with their "paint" parts.
#pragma once

namespace TamselPuzzle {

class ObjectModels {
  public:
    // Registers every factory with ModelPool; calling it again does nothing.
    static void RegisterAll();
};

}  // namespace TamselPuzzle
