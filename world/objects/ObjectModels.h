// Builds, in code, the pooled models of tracks, triggers, buildings, villages and creatures, and sets the
// looks that the world changes on them (paint colours, doors, materials).
//
// Pool "Main":
//   "Route"        the piece: TrackObject, "floaterRoot", "SolutionIcon", "RotatableSolutionIcon"
//   "RouteStraight", "RouteConner", "RouteSlope", "RouteSlopeConner", "RouteSlopeConnerCounter"
//                  track models: TrackModel and Spline on the root, "final" (renderer, material "matTrack"),
//                  "highlight"
//   "floater"      a float under a piece on water
//   "Trigger"      TriggerObject, "modelRoot" with one placeholder child per model code, "highlight",
//                  "SolutionIcon"
//   buildings      "Gate", "Portal", "Warehouse", "ClockTower", "factory1".."factory7", "assembly",
//                  "manufacture" (with Manufacture): "body", and "paint" parts where a colour shows,
//                  "door" where doors open
// Pool "Trigger":  the 21 trigger models, each with its renderer on its first child "mesh"
// Pools "Village" and "Creature": "village1".."village23", "creature1".."creature12",
//                  "creature_human1".."creature_human4", each with "body"
#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "world/objects/StationType.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

class ObjectModels {
  public:
    // Registers every factory with ModelPool; calling it again does nothing.
    static void RegisterAll();

    // The middle of a cell's edge towards port 0..5, in a block's frame (grid plane, z 0).
    static glm::vec3 PortEdge(int port);

    // Every "paint" part under the model takes the colour in its "_PaintColor".
    static void SetPaintColor(engine::GameObject* model, const glm::vec4& color);
    // The doors ("door" parts) of a gate or clock tower, open or shut at once.
    static void SetDoorsOpen(engine::GameObject* model, bool open);
    static bool DoorsOpen(const engine::GameObject* model);

    // Palettes of the global settings; none without the settings or for an index the list lacks.
    static std::optional<glm::vec4> GroupColor(int zeroBasedIndex);
    static std::optional<glm::vec4> PaintColor(int index);
    // Material names of the global asset settings; none without the settings.
    static std::optional<std::string> Material(const std::string& which);
    // Animation tuning of the global settings for a building kind; 0 for kinds without one.
    static float AniDelay(StationType type);
    static int AniTriggerGrid(StationType type);

    // After delay seconds the model shrinks to nothing over duration.
    static void ShrinkAway(engine::GameObject* model, float duration, float delay);
};

}  // namespace TamselPuzzle
