// The title's tabletop scene.
#include "levels/TitleDiorama.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "world/WorldModels.h"
#include "world/hex/HexCalculator.h"
#include "world/objects/ModelMeshes.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {

namespace {
constexpr float kLevelHeight = 0.4f;
constexpr int kRadius = 4;
constexpr int kTrackRow = 0;
constexpr float kTrainSpeed = 0.35f;  // cells per second

// The height of a cell: a low hill in the middle, a rim of water-level blocks around it.
int LevelOf(int x, int y) {
    const int z = -x - y;
    const int ring = std::max({std::abs(x), std::abs(y), std::abs(z)});
    if (y == kTrackRow) return 1;
    return ring >= kRadius ? 0 : (ring <= 1 ? 2 : 1);
}
}  // namespace

TitleDiorama* TitleDiorama::Build() {
    WorldModels::RegisterAll();
    auto* root = engine::GameObject::Create("Title Diorama");
    auto* diorama = root->AddComponent<TitleDiorama>();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->fieldOfView = 40.f;
    camera->backgroundColor = {0.55f, 0.72f, 0.86f, 1.f};
    cameraObject->transform()->SetPosition({-1.8f, 7.5f, -9.5f});
    cameraObject->transform()->LookAt({-2.1f, 0.f, 0.5f});
    diorama->camera = camera;

    auto* sun = engine::GameObject::Create("Sun", root->transform());
    sun->transform()->SetLocalEulerAngles({50.f, 30.f, 0.f});
    sun->AddComponent<engine::Light>()->intensity = 0.9f;

    // The map's frame, as the game's map lies: cells in local x/y, -z up.
    auto* table = engine::GameObject::Create("Table", root->transform());
    table->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    const HexMapTools::HexCalculator grid;
    for (int x = -kRadius; x <= kRadius; ++x) {
        for (int y = -kRadius; y <= kRadius; ++y) {
            if (std::abs(x + y) > kRadius) continue;
            const int level = LevelOf(x, y);
            const glm::vec3 centre = grid.HexToLocalPosition({x, y});
            for (int k = 0; k <= level; ++k) {
                auto* piece = engine::GameObject::Create("Block", table->transform());
                piece->transform()->SetLocalPosition(
                    {centre.x, centre.y, -kLevelHeight * static_cast<float>(k)});
                // Stood up as the map's pieces are: the mesh's up is the table's -z.
                piece->transform()->SetLocalEulerAngles({90.f, 0.f, 180.f});
                const bool water = level == 0;
                const std::string material =
                    water ? "matBlockWater0" : (k == level ? "matBlockEarth1" : "matBlockEarth0");
                ModelMeshes::AddRenderer(piece, "block_full", material);
            }
        }
    }
    // A straight line of track across the middle row, and a train of three cars on it.
    const float top = -kLevelHeight * 2.f;
    for (int x = -kRadius + 1; x <= kRadius - 1; ++x) {
        const glm::vec3 centre = grid.HexToLocalPosition({x, kTrackRow});
        engine::GameObject* track = WorldModels::Spawn(
            WorldModels::MainPool, TrackObject::Shape(TrackType::Straight).poolId, table->transform());
        track->transform()->SetLocalPosition({centre.x, centre.y, top});
        track->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    }
    for (int i = 0; i < 3; ++i) {
        auto* car = engine::GameObject::Create(i == 0 ? "Train Head" : "Train Cabin", table->transform());
        ModelMeshes::AddRenderer(car, i == 0 ? "train_head" : "train_cabin", "matTrain");
        diorama->cars.emplace_back(car);
    }
    diorama->Update();
    return diorama;
}

void TitleDiorama::Update() {
    _along += kTrainSpeed * engine::Time::deltaTime;
    const HexMapTools::HexCalculator grid;
    const float rowStart = grid.HexToLocalPosition({-kRadius + 1, kTrackRow}).x;
    const float rowEnd = grid.HexToLocalPosition({kRadius - 1, kTrackRow}).x;
    const float length = rowEnd - rowStart;
    const float step = HexMapTools::HexScale{}.Distance().x;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i]) continue;
        float x = std::fmod(_along * step - static_cast<float>(i) * 0.6f * step, length);
        if (x < 0.f) x += length;
        cars[i]->transform()->SetLocalPosition(
            {rowStart + x, grid.HexToLocalPosition({0, kTrackRow}).y, -kLevelHeight * 2.f});
        // The cars' long side along the row.
        cars[i]->transform()->SetLocalEulerAngles({-90.f, 90.f, 0.f});
    }
}

}  // namespace TamselPuzzle
