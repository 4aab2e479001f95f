// Pooled models of tracks and triggers, built in code.
#include "world/objects/ObjectModels.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "editor/GameHighlightObject.h"
#include "engine/anim/Spline.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Pools.h"
#include "levels/Global.h"
#include "ui/SolutionIcon.h"
#include "world/objects/ModelMeshes.h"
#include "world/objects/TrackModel.h"
#include "world/objects/TrackObject.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {
namespace {

using engine::GameObject;
using engine::Transform;

// Builds the object trees that the engine's pools hand out for routes, track shapes, previews and
// triggers, and answers look-ups into the global settings. RegisterModels gives the pools a
// factory per model id; a factory makes a root under the given group, hangs parts and components
// on it and returns that root. Track geometry starts from a shape row, whose ports and levels feed
// both the path and the mesh parameters, so the drawn track and its path agree. The settings
// look-ups go through Global::Inst and give an empty or zero answer while it is null.
constexpr float EdgeDistance = 0.4330127f;  // centre to the middle of an edge
constexpr float LevelHeight = 0.4f;

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform());
}

// Returns the new child rather than its renderer, so that callers can hang further parts below it,
// as the rails are.
GameObject* Part(GameObject* parent, const std::string& name, const std::string& mesh,
                 const std::string& material, const ModelMeshes::Params& params = {}) {
    GameObject* go = Child(parent, name);
    ModelMeshes::AddRenderer(go, mesh, material, params);
    return go;
}

// The rails ride on the sleepers' object, so whatever moves or hides the sleepers takes them along.
void AddRails(GameObject* sleepers, const std::string& poolId, ModelMeshes::Params params) {
    // params is a by-value copy, so the caller's sleeper parameters stay as they were. The same
    // mesh kind with "rails" set makes the track generator take its rail branch, and the differing
    // parameters give the rails their own entry in the mesh cache.
    params["rails"] = 1.f;
    Part(sleepers, "rails", "track_" + poolId, "matRail", params);
}

SolutionIcon* Icon(GameObject* parent, const std::string& name) {
    GameObject* go = Child(parent, name);
    go->transform()->SetLocalPosition({0.f, 0.f, -0.6f});
    auto* icon = go->AddComponent<SolutionIcon>();
    // The icon starts switched off and stays unseen until something activates its object.
    go->SetActive(false);
    return icon;
}

GameObject* BuildRoute(Transform* group) {
    GameObject* go = GameObject::Create("Route", group);
    auto* track = go->AddComponent<TrackObject>();
    // The route carries no track mesh of its own: the shapes are separate models of the same pool,
    // built by BuildTrackModel.
    track->floaterRootObject = Child(go, "floaterRoot");
    track->solutionIcon = Icon(go, "SolutionIcon");
    track->rotatableSolutionIcon = Icon(go, "RotatableSolutionIcon");
    return go;
}

GameObject* BuildTrackModel(Transform* group, TrackType type) {
    const TrackObject::ShapeRow& shape = TrackObject::Shape(type);
    GameObject* go = GameObject::Create(shape.poolId, group);
    auto* model = go->AddComponent<TrackModel>();
    glm::vec3 start = ObjectModels::PortEdge(shape.startPort);
    glm::vec3 end = ObjectModels::PortEdge(shape.endPort);
    // Up is -z in the track's frame, so a higher level gives a more negative z. A shape from level
    // 0 to level 1 starts at z 0, ends at -0.4 and has its centre at -0.2. The mesh generator
    // works out the same three points from the parameters below, so a change to this formula or to
    // LevelHeight has to be made there too.
    start.z = -LevelHeight * static_cast<float>(shape.startLevel);
    end.z = -LevelHeight * static_cast<float>(shape.endLevel);
    const glm::vec3 centre(0.f, 0.f, 0.5f * (start.z + end.z));
    // Three points: the mirrored ends make the curve meet each edge square on, and the centre is t 0.5.
    model->path = go->AddComponent<engine::Spline>();
    model->path->SetPoints({start, centre, end});
    const ModelMeshes::Params plank = {{"startPort", static_cast<float>(shape.startPort)},
                                       {"endPort", static_cast<float>(shape.endPort)},
                                       {"startLevel", static_cast<float>(shape.startLevel)},
                                       {"endLevel", static_cast<float>(shape.endLevel)}};
    // The "track_" prefix is what links the kind to the track generator on first use. Kind and
    // parameters together form the cache key, so further copies of a shape reuse the same sleeper
    // and rail meshes.
    model->finalModelObject = Part(go, "final", std::string("track_") + shape.poolId, "matTrack", plank);
    AddRails(model->finalModelObject, shape.poolId, plank);
    model->highlightObject = Child(go, "highlight");
    GameHighlightObject::Tag(model->highlightObject, HighlightObjectType::Track, go, "track");
    return go;
}

// A drawing preview (pool "Draw") or hover piece (pool "UI"): the shape's plank on the first child.
GameObject* BuildPreviewModel(Transform* group, const std::string& name, TrackType type) {
    // The name is the model id in its pool, while the mesh kind comes from the shape's poolId.
    // With the same kind and parameters as BuildTrackModel, a preview shares the meshes of the
    // real track; it gets no TrackModel, path or highlight.
    const TrackObject::ShapeRow& shape = TrackObject::Shape(type);
    GameObject* go = GameObject::Create(name, group);
    const ModelMeshes::Params plank = {{"startPort", static_cast<float>(shape.startPort)},
                                       {"endPort", static_cast<float>(shape.endPort)},
                                       {"startLevel", static_cast<float>(shape.startLevel)},
                                       {"endLevel", static_cast<float>(shape.endLevel)}};
    AddRails(Part(go, "mesh", std::string("track_") + shape.poolId, "matTrack", plank), shape.poolId, plank);
    return go;
}

// Model codes of the trigger placeholders, in the order of the model table.
const std::vector<std::string>& TriggerCodes() {
    // Filled once, by the first trigger built; codes added to the table after that would get no
    // holder.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const auto& [code, name] : TriggerObject::CodeName2PoolName) out.push_back(code);
        return out;
    }();
    return codes;
}

GameObject* BuildTrigger(Transform* group) {
    GameObject* go = GameObject::Create("Trigger", group);
    auto* trigger = go->AddComponent<TriggerObject>();
    trigger->modelRoot = Child(go, "modelRoot");
    // Each holder is an empty object named by its code. The marker meshes are models of their own
    // in the "Trigger" pool, registered under the pool names that the same table pairs with these
    // codes.
    for (const std::string& code : TriggerCodes()) {
        GameObject* holder = Child(trigger->modelRoot, code);
        // Model frame is y up; sloped pieces carry the trigger half a level up.
        const bool sloped = code.find("slope") != std::string::npos;
        // The sloped height is the flat clearance of 0.02 plus half of LevelHeight: 0.02 + 0.2 =
        // 0.22.
        holder->transform()->SetLocalPosition({0.f, sloped ? 0.22f : 0.02f, 0.f});
        holder->transform()->SetLocalScale(glm::vec3(0.8f));
        // Along a slope the marker leans with the rising track.
        if (sloped) holder->transform()->SetLocalEulerAngles({0.f, 0.f, 24.8f});
    }
    trigger->gameHighlightObject = Child(go, "highlight");
    GameHighlightObject::Tag(trigger->gameHighlightObject, HighlightObjectType::Trigger, go, "trigger");
    trigger->solutionIcon = Icon(go, "SolutionIcon");
    return go;
}

// The name sets only the root's name: every trigger model gets the same mesh and material.
GameObject* BuildTriggerModel(Transform* group, const std::string& name) {
    GameObject* go = GameObject::Create(name, group);
    Part(go, "mesh", "trigger", "matTrigger");
    return go;
}

}  // namespace

glm::vec3 ObjectModels::PortEdge(int port) {
    // E (port 1) lies along +x; each further port turns 60 degrees clockwise in the grid plane.
    const float radians = glm::radians(60.f - 60.f * static_cast<float>(port));
    return {EdgeDistance * std::cos(radians), EdgeDistance * std::sin(radians), 0.f};
}

void ObjectModels::RegisterModels() {
    engine::Pools::RegisterModel("Main", "Route", BuildRoute);
    // Casting the counter needs the TrackType values to run from 0 to TypeCount - 1 without gaps,
    // with a shape row for each.
    for (int t = 0; t < TrackObject::TypeCount; ++t) {
        const auto type = static_cast<TrackType>(t);
        // The type is captured by value, so each factory keeps its own shape after the loop has
        // moved on.
        engine::Pools::RegisterModel("Main", TrackObject::Shape(type).poolId,
                                     [type](Transform* group) { return BuildTrackModel(group, type); });
    }
    engine::Pools::RegisterModel("Main", "floater", [](Transform* group) {
        GameObject* go = GameObject::Create("floater", group);
        Part(go, "body", "floater", "matFloater");
        return go;
    });
    engine::Pools::RegisterModel("Main", "Trigger", BuildTrigger);
    const std::pair<const char*, TrackType> previews[] = {
        {"track_draw_straight", TrackType::Straight},
        {"track_draw_conner", TrackType::Conner},
        {"track_draw_slope", TrackType::Slope},
        {"track_draw_slope_conner", TrackType::SlopeConner},
        {"track_draw_slope_conner_counter", TrackType::SlopeConnerCounter},
    };
    for (const auto& entry : previews) {
        const std::string id = entry.first;
        const TrackType type = entry.second;
        // The id is held as a string copy inside the factory, which names the root with it
        // whenever the pool builds another object.
        engine::Pools::RegisterModel(
            "Draw", id, [id, type](Transform* group) { return BuildPreviewModel(group, id, type); });
    }
    engine::Pools::RegisterModel("UI", "LineTrack", [](Transform* group) {
        return BuildPreviewModel(group, "LineTrack", TrackType::Straight);
    });
    engine::Pools::RegisterModel("UI", "LineConner", [](Transform* group) {
        return BuildPreviewModel(group, "LineConner", TrackType::Conner);
    });
    for (const auto& [code, name] : TriggerObject::CodeName2PoolName) {
        // The init-capture copies the name into the factory; a structured binding cannot be
        // captured by its plain name before C++20.
        engine::Pools::RegisterModel(
            "Trigger", name, [name = name](Transform* group) { return BuildTriggerModel(group, name); });
    }
}

void ObjectModels::ShrinkAway(GameObject* model, float duration, float delay) {
    if (!model) return;
    // This starts the tween and returns at once. The model is neither despawned nor given its old
    // scale back here, so whoever reuses it has to see to both.
    engine::Tween::Scale(model->transform(), glm::vec3(0.f), duration).SetDelay(delay);
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

std::optional<glm::vec4> FromList(const std::vector<glm::vec4>& list, int index) {
    // Negative indices and those past the end give no colour: with four entries, index 3 is the
    // last one and 4 gives nullopt. An empty list gives nullopt for any index.
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[index];
}

}  // namespace

std::optional<glm::vec4> ObjectModels::GroupColor(int zeroBasedIndex) {
    if (!Global::Inst) return std::nullopt;
    return FromList(Global::Inst->settings.groupColorList, zeroBasedIndex);
}

std::shared_ptr<engine::Material> ObjectModels::Material(const std::string& which) {
    if (!Global::Inst) return nullptr;
    const GameGlobalAssetSettingData& a = Global::Inst->assets;
    // The argument is a fixed key, and the settings hold the actual material name behind it.
    // Pointing at the setting avoids a copy and lets null stand for an unknown key, which returns
    // a null material.
    const std::string* name = which == "matLocked"     ? &a.matLocked
                              : which == "matTrack"    ? &a.matTrack
                              : which == "matTrigger"  ? &a.matTrigger
                              : which == "matSelected" ? &a.matSelected
                                                       : nullptr;
    return name ? Global::Inst->GetMaterial(*name) : nullptr;
}

float ObjectModels::AniDelay(StationType type) {
    if (!Global::Inst) return 0.f;
    const GameGlobalSettingData& s = Global::Inst->settings;
    // Scale to Subtract map to factory numbers 1 to 7 in the order of the cases, and the three
    // Produce types share the manufacture value. A station type without a case gets no delay.
    switch (type) {
        case StationType::Warehouse:
            return s.aniDelayWarehouse;
        case StationType::Scale:
            return s.aniDelayFactory1;
        case StationType::Squash:
            return s.aniDelayFactory2;
        case StationType::Pull:
            return s.aniDelayFactory3;
        case StationType::Polish:
            return s.aniDelayFactory4;
        case StationType::Cut:
            return s.aniDelayFactory5;
        case StationType::Paint:
            return s.aniDelayFactory6;
        case StationType::Subtract:
            return s.aniDelayFactory7;
        case StationType::Produce:
        case StationType::ProduceA:
        case StationType::ProduceB:
            return s.aniDelayManufacture;
        default:
            return 0.f;
    }
}

int ObjectModels::AniTriggerGrid(StationType type) {
    if (!Global::Inst) return 0;
    const GameGlobalSettingData& s = Global::Inst->settings;
    // The cases pair stations with factory numbers just as AniDelay does, so a new station type
    // needs a case in both; without one it gets grid 0 here.
    switch (type) {
        case StationType::Warehouse:
            return s.aniTriggerGridWarehouse;
        case StationType::Scale:
            return s.aniTriggerGridFactory1;
        case StationType::Squash:
            return s.aniTriggerGridFactory2;
        case StationType::Pull:
            return s.aniTriggerGridFactory3;
        case StationType::Polish:
            return s.aniTriggerGridFactory4;
        case StationType::Cut:
            return s.aniTriggerGridFactory5;
        case StationType::Paint:
            return s.aniTriggerGridFactory6;
        case StationType::Subtract:
            return s.aniTriggerGridFactory7;
        case StationType::Produce:
        case StationType::ProduceA:
        case StationType::ProduceB:
            return s.aniTriggerGridManufacture;
        default:
            return 0;
    }
}

}  // namespace TamselPuzzle
