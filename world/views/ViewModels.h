// Builds, in code, the toy models and the view side of building, village and creature models.
//
// Pool "Toy":    "ToyPart" (ToyPart, child "anim" with the Animator that plays "toy_show" / "toy_hide")
//                and one model per valid toy text code ("body" with its ModelRenderer; ModelBounds on the
//                root, so a block's height is known).
// Pool "Main":   "ToyFinishEffect" (ToyFinishEffect, child "stack" with a ToyStack), and the building
//                models "Gate", "Portal", "Warehouse", "ClockTower", "factory1".."factory7", "assembly",
//                "manufacture": "body" and the views of their kind.
// Pools "Village" and "Creature": "village1".."village23", "creature1".."creature12",
//                "creature_human1".."creature_human4": "body" and their views.
// Buildings:     AttachBuildingViews adds to a building model the views of its kind, wired to its named
//                children, making the children a view needs when the model lacks them:
//                "highlight", "SolutionIcon", "paint" parts, "animator" (an Animator), "exclamationMark"
//                (portal), "door1".."door4" (clock tower; existing "door" parts are taken first),
//                "balloon"/"toyRoot" (warehouse), "toyStack" (assembly), "prism" and "pyramid" (producer).
// Villages and creatures: AttachSoloViews adds SoloObject, and for "creature_human*" Human with its
//                "character" and the human graph.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmGraph.h"

namespace TamselPuzzle {

class ViewModels {
  public:
    // Registers the pool factories above, the graph commands of the views and the game's graph action
    // kinds; part of WorldModels::RegisterAll.
    static void RegisterModels();

    // Adds the views of a building model ("Gate", "Portal", "Warehouse", "ClockTower", "factory1".."7",
    // "assembly", "manufacture"). An id outside the table gets only the generic view.
    static void AttachBuildingViews(engine::GameObject* model, const std::string& modelId);
    // Adds the views of a village or creature model.
    static void AttachSoloViews(engine::GameObject* model, const std::string& modelId);
    // A whole building, village or creature model with its body and views, as its pool builds it.
    static engine::GameObject* BuildBuildingModel(const std::string& modelId,
                                                  engine::Transform* parent = nullptr);
    static engine::GameObject* BuildSoloModel(const std::string& modelId,
                                              engine::Transform* parent = nullptr);

    // The graphs of portals and humans ("graphs/portal.json", "graphs/human.json"), loaded once; null and
    // an error line when the asset is missing or broken.
    static std::shared_ptr<const engine::FsmGraph> PortalGraph();
    static std::shared_ptr<const engine::FsmGraph> HumanGraph();
};

}  // namespace TamselPuzzle
