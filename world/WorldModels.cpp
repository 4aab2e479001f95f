// Scene-side models of blocks and trains, built in code.
#include "world/WorldModels.h"

#include <vector>

#include <glm/glm.hpp>

#include "editor/GameHighlightObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/HexPrismCollider.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Pools.h"
#include "ui/SolutionIcon.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelMeshes.h"
#include "world/objects/ModelPool.h"
#include "world/objects/ObjectModels.h"
#include "world/objects/TrainModelObject.h"
#include "world/objects/TrainPart.h"
#include "world/views/ViewModels.h"

namespace TamselPuzzle {

namespace {

WorldModels::Recorder& recorder() {
    static WorldModels::Recorder r;
    return r;
}

engine::GameObject* child(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform());
}

// A part with a procedural mesh and a material name.
engine::GameObject* meshPart(engine::GameObject* parent, const char* name, const char* mesh,
                             const char* material) {
    engine::GameObject* go = child(parent, name);
    ModelMeshes::AddRenderer(go, mesh, material);
    return go;
}

constexpr int kBlockRayLayer = 10;
constexpr float kPickHeight = 4.4f;  // below the top of the highest column, in the map's down (+z)

engine::GameObject* buildLandBlock() {
    engine::GameObject* root = engine::GameObject::Create("LandBlock");
    engine::GameObject* visible = child(root, "VisibleModelRoot");
    child(visible, "rotationObject");
    child(visible, "modelRootNormal");
    // The plain column's root turns by 90 degrees plus a random sixth; the turn column's by the 90 alone.
    engine::GameObject* movable = child(visible, "modelRootMovable");
    movable->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
    movable->SetActive(false);
    child(visible, "baseModelRoot");
    // What the pointer's block ray hits: the column from the top down, hidden with the block.
    engine::GameObject* pick = child(visible, "Pointer Collider");
    pick->SetLayer(kBlockRayLayer);
    auto* prism = pick->AddComponent<engine::HexPrismCollider>();
    prism->height = kPickHeight;
    prism->center = {0.f, 0.f, kPickHeight * 0.5f};
    root->AddComponent<LandBlock>()->highlightObject = root;
    GameHighlightObject::Tag(root, HighlightObjectType::Block, root, "turn_block");
    return root;
}

// Column roots turn their pieces by 90 degrees (and sixths): a further 30 puts a piece's sides back
// against the neighbouring cells.
constexpr glm::vec3 kOnGrid{0.f, 30.f, 0.f};

// A column piece; its mesh hangs from the pivot upwards in the piece's frame (the block turns it over).
engine::GameObject* buildPiece(const char* id, const char* mesh, glm::vec3 turn = glm::vec3(0.f)) {
    engine::GameObject* root = engine::GameObject::Create(id);
    meshPart(root, "mesh", mesh, "matBlockEarth")->transform()->SetLocalEulerAngles(turn);
    return root;
}

// The top piece of water and turn blocks stands at the block top (z 0, where a full piece has its top),
// so its mesh reaches down from the pivot through the top slot to sit on what is below.
engine::GameObject* buildLowerPiece() {
    engine::GameObject* root = engine::GameObject::Create(LandBlock::PoolNameLowerBlock);
    engine::GameObject* go = child(root, "mesh");
    ModelMeshes::AddRenderer(go, "block_lower", "matBlockEarth", {{"height", LandBlock::LevelHeight}});
    go->transform()->SetLocalPosition({0.f, -LandBlock::LevelHeight, 0.f});
    go->transform()->SetLocalEulerAngles(kOnGrid);
    return root;
}

engine::GameObject* buildCar(const char* id, bool head) {
    engine::GameObject* root = engine::GameObject::Create(id);
    // Inactive until the pool hands it out, so the model takes its own materials once the parts exist.
    root->SetActive(false);
    auto* model = root->AddComponent<TrainModelObject>();
    // Parts: chassis and wheels on every car; the engine a boiler, chimney and cab, a car a flatbed
    // whose top carries the toy block (ToyPart::LoadOffsetYOnTrain above the car).
    struct CarPart {
        const char* mesh;
        ModelMeshes::Params size;
        const char* material;
        glm::vec3 at;
        glm::vec3 euler{0.f};
    };
    std::vector<CarPart> parts = {
        {"Box", {{"width", 0.3f}, {"height", 0.06f}, {"depth", 0.6f}}, "matTrainDark", {0.f, 0.09f, 0.f}},
    };
    for (float x : {-0.16f, 0.16f})
        for (float z : {-0.18f, 0.18f})
            parts.push_back({"Cylinder",
                             {{"radius", 0.065f}, {"height", 0.04f}, {"segments", 10.f}},
                             "matTrainDark",
                             {x + (x < 0.f ? -0.02f : 0.02f), 0.065f, z},
                             {0.f, 0.f, 90.f}});
    if (head) {
        parts.push_back({"Cylinder",
                         {{"radius", 0.11f}, {"height", 0.34f}, {"segments", 12.f}},
                         "matTrainHead",
                         {0.f, 0.23f, 0.29f},
                         {90.f, 0.f, 0.f}});
        parts.push_back({"Cylinder",
                         {{"radius", 0.04f}, {"height", 0.14f}, {"segments", 8.f}},
                         "matTrainDark",
                         {0.f, 0.3f, 0.2f}});
        parts.push_back({"Box",
                         {{"width", 0.3f}, {"height", 0.26f}, {"depth", 0.22f}},
                         "matTrainHead",
                         {0.f, 0.25f, -0.17f}});
        parts.push_back({"Box",
                         {{"width", 0.36f}, {"height", 0.04f}, {"depth", 0.28f}},
                         "matTrainTrim",
                         {0.f, 0.4f, -0.17f}});
    } else {
        parts.push_back(
            {"Box", {{"width", 0.32f}, {"height", 0.09f}, {"depth", 0.56f}}, "matTrain", {0.f, 0.165f, 0.f}});
        parts.push_back({"Box",
                         {{"width", 0.34f}, {"height", 0.02f}, {"depth", 0.58f}},
                         "matTrainTrim",
                         {0.f, 0.22f, 0.f}});
    }
    for (const CarPart& p : parts) {
        engine::GameObject* go = child(root, "body");
        go->transform()->SetLocalPosition(p.at);
        go->transform()->SetLocalEulerAngles(p.euler);
        model->modelList.push_back(ModelMeshes::AddRenderer(go, p.mesh, p.material, p.size));
    }
    // Couplings: the front point meets the car ahead's rear point. Cars at neighbouring centres (0.866
    // apart) leave a gap of 0.186, short enough for the rope to show.
    const float coupling = 0.34f;
    engine::GameObject* hook = child(root, "HookTarget");
    hook->transform()->SetLocalPosition({0.f, 0.1f, coupling});
    engine::GameObject* tail = child(root, "TailHook");
    tail->transform()->SetLocalPosition({0.f, 0.1f, -coupling});
    engine::GameObject* knot = child(hook, "OtherKnot");
    engine::GameObject* stretch = meshPart(root, "Rope", "rope", "matRope");
    stretch->transform()->SetLocalPosition({0.f, 0.1f, coupling});
    engine::GameObject* stretchEnd = child(knot, "RopeEnd");
    model->hookTargetObject = hook;
    model->tailHookObject = tail;
    model->otherKnot = knot;
    model->stretchStart = stretch;
    model->stretchEnd = stretchEnd;
    model->highlightObject = root;
    GameHighlightObject::Tag(root, HighlightObjectType::Train, root, head ? "train_head" : "train_car");
    return root;
}

engine::GameObject* buildTrainPart() {
    engine::GameObject* root = engine::GameObject::Create("TrainPart");
    engine::GameObject* icon = child(root, "SolutionIcon");
    icon->transform()->SetLocalPosition({0.f, 0.6f, 0.f});
    auto* si = icon->AddComponent<SolutionIcon>();
    icon->SetActive(false);
    auto* part = root->AddComponent<TrainPart>();
    part->solutionIcon = si;
    return root;
}

// These models build at the scene root and wake there, before their first spawn places them.
void registerAtRoot(const std::string& modelId, std::function<engine::GameObject*()> build) {
    engine::Pools::RegisterModel(WorldModels::MainPool, modelId,
                                 [build = std::move(build)](engine::Transform*) { return build(); });
}

}  // namespace

void WorldModels::RegisterAll() {
    if (engine::Pools::HasModel(MainPool, "LandBlock")) return;
    _registerMainModels();
    ObjectModels::RegisterModels();
    ViewModels::RegisterModels();
}

void WorldModels::_registerMainModels() {
    registerAtRoot("LandBlock", buildLandBlock);
    registerAtRoot(LandBlock::PoolNameStaticBlock,
                   [] { return buildPiece("Block_stantic", "block_full", kOnGrid); });
    registerAtRoot(LandBlock::PoolNameLowerBlock, buildLowerPiece);
    registerAtRoot(LandBlock::PoolNameBaseBlock, [] { return buildPiece("block_base", "block_base"); });
    registerAtRoot(LandBlock::PoolNameRotator, [] {
        engine::GameObject* root = engine::GameObject::Create("rotator");
        meshPart(root, "marker", "rotator", "matRotator");
        return root;
    });
    registerAtRoot("TrainPart", buildTrainPart);
    registerAtRoot("TrainHead", [] { return buildCar("TrainHead", true); });
    registerAtRoot("TrainCabin", [] { return buildCar("TrainCabin", false); });
}

engine::GameObject* WorldModels::Spawn(const std::string& pool, const std::string& modelId,
                                       engine::Transform* parent) {
    engine::GameObject* go = ModelPool::Spawn(pool, modelId, parent);
    if (recorder()) recorder()(modelId, true);
    return go;
}

engine::GameObject* WorldModels::Spawn(ModelPool::Handle& model, engine::Transform* parent) {
    engine::GameObject* go = model.Spawn(parent);
    if (recorder()) recorder()(model.modelId(), true);
    return go;
}

void WorldModels::Despawn(const std::string& /*pool: the object knows its own*/, engine::GameObject* obj) {
    if (!obj) return;
    if (recorder()) recorder()(obj->name(), false);
    ModelPool::Despawn(obj);
}

void WorldModels::SetRecorder(Recorder r) {
    recorder() = std::move(r);
}

}  // namespace TamselPuzzle
