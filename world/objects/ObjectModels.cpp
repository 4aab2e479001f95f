// Pooled models of tracks, triggers, buildings, villages and creatures, built in code.
#include "world/objects/ObjectModels.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/anim/Spline.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "levels/Global.h"
#include "ui/SolutionIcon.h"
#include "world/objects/Manufacture.h"
#include "world/objects/ModelPool.h"
#include "world/objects/ModelRenderer.h"
#include "world/objects/TrackModel.h"
#include "world/objects/TrackObject.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {
namespace {

using engine::GameObject;
using engine::Transform;

constexpr float EdgeDistance = 0.4330127f;  // centre to the middle of an edge
constexpr float LevelHeight = 0.4f;

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform());
}

ModelRenderer* Part(GameObject* parent, const std::string& name, const std::string& mesh,
                    const std::string& material) {
    GameObject* go = Child(parent, name);
    auto* r = go->AddComponent<ModelRenderer>();
    r->mesh = mesh;
    r->material = material;
    return r;
}

SolutionIcon* Icon(GameObject* parent, const std::string& name) {
    GameObject* go = Child(parent, name);
    go->transform()->SetLocalPosition({0.f, 0.f, -0.6f});
    auto* icon = go->AddComponent<SolutionIcon>();
    go->SetActive(false);
    return icon;
}

GameObject* BuildRoute(Transform* group) {
    GameObject* go = GameObject::Create("Route", group);
    auto* track = go->AddComponent<TrackObject>();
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
    start.z = -LevelHeight * static_cast<float>(shape.startLevel);
    end.z = -LevelHeight * static_cast<float>(shape.endLevel);
    const glm::vec3 centre(0.f, 0.f, 0.5f * (start.z + end.z));
    // Three points: the mirrored ends make the curve meet each edge square on, and the centre is t 0.5.
    model->path = go->AddComponent<engine::Spline>();
    model->path->SetPoints({start, centre, end});
    std::string mesh = shape.poolId;
    model->finalModelObject = Part(go, "final", "track_" + mesh, "matTrack")->gameObject();
    model->highlightObject = Child(go, "highlight");
    return go;
}

// Model codes of the trigger placeholders, in the order of the model table.
const std::vector<std::string>& TriggerCodes() {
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
    for (const std::string& code : TriggerCodes()) {
        GameObject* holder = Child(trigger->modelRoot, code);
        // Model frame is y up; sloped pieces carry the trigger half a level up.
        const bool sloped = code.find("slope") != std::string::npos;
        holder->transform()->SetLocalPosition({0.f, sloped ? 0.22f : 0.02f, 0.f});
        holder->transform()->SetLocalScale(glm::vec3(0.8f));
        // Along a slope the marker leans with the rising track.
        if (sloped) holder->transform()->SetLocalEulerAngles({0.f, 0.f, 24.8f});
    }
    trigger->gameHighlightObject = Child(go, "highlight");
    trigger->solutionIcon = Icon(go, "SolutionIcon");
    return go;
}

GameObject* BuildTriggerModel(Transform* group, const std::string& name) {
    GameObject* go = GameObject::Create(name, group);
    Part(go, "mesh", "trigger", "matTrigger");
    return go;
}

GameObject* BuildBuilding(Transform* group, const std::string& id, bool painted, bool doors) {
    GameObject* go = GameObject::Create(id, group);
    Part(go, "body", "building_" + id, "matBuilding");
    if (painted) Part(go, "paint", "building_" + id + "_paint", "matPaint");
    if (doors) {
        Part(go, "door", "building_" + id + "_door", "matBuilding");
        Part(go, "door", "building_" + id + "_door", "matBuilding")
            ->transform()
            ->SetLocalScale({-1.f, 1.f, 1.f});
    }
    if (id == "manufacture") go->AddComponent<Manufacture>();
    return go;
}

GameObject* BuildSolo(Transform* group, const std::string& id) {
    GameObject* go = GameObject::Create(id, group);
    Part(go, "body", "solo_" + id, "matSolo");
    return go;
}

}  // namespace

glm::vec3 ObjectModels::PortEdge(int port) {
    // E (port 1) lies along +x; each further port turns 60 degrees clockwise in the grid plane.
    const float radians = glm::radians(60.f - 60.f * static_cast<float>(port));
    return {EdgeDistance * std::cos(radians), EdgeDistance * std::sin(radians), 0.f};
}

void ObjectModels::RegisterAll() {
    if (ModelPool::HasModel("Main", "Route")) return;
    ModelPool::RegisterModel("Main", "Route", BuildRoute);
    for (int t = 0; t < TrackObject::TypeCount; ++t) {
        const auto type = static_cast<TrackType>(t);
        ModelPool::RegisterModel("Main", TrackObject::Shape(type).poolId,
                                 [type](Transform* group) { return BuildTrackModel(group, type); });
    }
    ModelPool::RegisterModel("Main", "floater", [](Transform* group) {
        GameObject* go = GameObject::Create("floater", group);
        Part(go, "body", "floater", "matFloater");
        return go;
    });
    ModelPool::RegisterModel("Main", "Trigger", BuildTrigger);
    for (const auto& [code, name] : TriggerObject::CodeName2PoolName) {
        ModelPool::RegisterModel("Trigger", name,
                                 [name = name](Transform* group) { return BuildTriggerModel(group, name); });
    }
    struct BuildingRow {
        const char* id;
        bool painted;
        bool doors;
    };
    const BuildingRow buildings[] = {
        {"Gate", true, true},          {"Portal", true, false},    {"Warehouse", false, false},
        {"ClockTower", false, true},   {"factory1", false, false}, {"factory2", false, false},
        {"factory3", false, false},    {"factory4", false, false}, {"factory5", false, false},
        {"factory6", true, false},     {"factory7", false, false}, {"assembly", false, false},
        {"manufacture", false, false},
    };
    for (const BuildingRow& b : buildings) {
        ModelPool::RegisterModel(
            "Main", b.id, [b](Transform* group) { return BuildBuilding(group, b.id, b.painted, b.doors); });
    }
    auto solos = [](const char* pool, const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i) {
            const std::string id = prefix + std::to_string(i);
            ModelPool::RegisterModel(pool, id, [id](Transform* group) { return BuildSolo(group, id); });
        }
    };
    solos("Village", "village", 23);
    solos("Creature", "creature", 12);
    solos("Creature", "creature_human", 4);
}

void ObjectModels::SetPaintColor(GameObject* model, const glm::vec4& color) {
    if (!model) return;
    for (ModelRenderer* r : model->GetComponentsInChildren<ModelRenderer>(true)) {
        if (r->gameObject()->name() == "paint") r->paintColor = color;
    }
}

void ObjectModels::SetDoorsOpen(GameObject* model, bool open) {
    if (!model) return;
    for (Transform* child : model->transform()->children()) {
        if (child->gameObject()->name() != "door") continue;
        child->SetLocalEulerAngles({0.f, 0.f, open ? 90.f : 0.f});
    }
}

bool ObjectModels::DoorsOpen(const GameObject* model) {
    if (!model) return false;
    for (Transform* child : model->transform()->children()) {
        if (child->gameObject()->name() == "door") return std::fabs(child->localEulerAngles().z) > 45.f;
    }
    return false;
}

void ObjectModels::ShrinkAway(GameObject* model, float duration, float delay) {
    if (!model) return;
    engine::Tween::Scale(model->transform(), glm::vec3(0.f), duration).SetDelay(delay);
}

}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

std::optional<glm::vec4> FromList(const std::vector<glm::vec4>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[index];
}

}  // namespace

std::optional<glm::vec4> ObjectModels::GroupColor(int zeroBasedIndex) {
    if (!Global::Inst) return std::nullopt;
    return FromList(Global::Inst->settings.groupColorList, zeroBasedIndex);
}

std::optional<glm::vec4> ObjectModels::PaintColor(int index) {
    if (!Global::Inst) return std::nullopt;
    return FromList(Global::Inst->settings.paintColorList, index);
}

std::optional<std::string> ObjectModels::Material(const std::string& which) {
    if (!Global::Inst) return std::nullopt;
    const GameGlobalAssetSettingData& a = Global::Inst->assets;
    if (which == "matLocked") return a.matLocked;
    if (which == "matTrack") return a.matTrack;
    if (which == "matTrigger") return a.matTrigger;
    if (which == "matSelected") return a.matSelected;
    return std::nullopt;
}

float ObjectModels::AniDelay(StationType type) {
    if (!Global::Inst) return 0.f;
    const GameGlobalSettingData& s = Global::Inst->settings;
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
