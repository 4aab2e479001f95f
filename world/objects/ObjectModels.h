// Builds, in code, the pooled models of tracks and triggers, and reads the palettes, materials and
// animation tuning that the map objects use.
//
// Pool "Main":
//   "Route"        the piece: TrackObject, "floaterRoot", "SolutionIcon", "RotatableSolutionIcon"
//   "RouteStraight", "RouteConner", "RouteSlope", "RouteSlopeConner", "RouteSlopeConnerCounter"
//                  track models: TrackModel and Spline on the root, "final" (renderer, material "matTrack"),
//                  "highlight"
//   "floater"      a float under a piece on water
//   "Trigger"      TriggerObject, "modelRoot" with one placeholder child per model code, "highlight",
//                  "SolutionIcon"
// Pool "Trigger":  the 21 trigger models, each with its renderer on its first child "mesh"
// Pool "Draw":     "track_draw_straight", "_conner", "_slope", "_slope_conner", "_slope_conner_counter": the
//                  previews of a line being drawn, renderer on the first child "mesh"
// Pool "UI":       "LineTrack", "LineConner": the hover piece before a line starts, likewise
// Buildings, villages and creatures come with their views (world/views/ViewModels.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "world/objects/StationType.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

class ObjectModels {
  public:
    // Registers the factories above; part of WorldModels::RegisterAll.
    static void RegisterModels();

    // The middle of a cell's edge towards port 0..5, in a block's frame (grid plane, z 0).
    static glm::vec3 PortEdge(int port);

    // Palettes of the global settings; none without the settings or for an index the list lacks.
    static std::optional<glm::vec4> GroupColor(int zeroBasedIndex);
    // The shared material of the global asset settings' field of that name ("matLocked", "matTrack",
    // "matTrigger", "matSelected"); null without the settings or for another name.
    static std::shared_ptr<engine::Material> Material(const std::string& which);
    // Animation tuning of the global settings for a building kind; 0 for kinds without one.
    static float AniDelay(StationType type);
    static int AniTriggerGrid(StationType type);

    // After delay seconds the model shrinks to nothing over duration.
    static void ShrinkAway(engine::GameObject* model, float duration, float delay);
};

}  // namespace TamselPuzzle
