// Engine frame cost with many idle components, and a pointer ray over a full map of hex block colliders.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/HexPrismCollider.h"
#include "engine/scene3d/Physics.h"

using namespace engine;

namespace {

struct Idle : Component {
    void Update() override {}
};

// One frame with 2,000 active components whose Update does nothing (100 objects of 20 components).
void BM_EngineStepIdleComponents(benchmark::State& state) {
    Log::SetQuiet(true);
    auto eng = std::make_unique<Engine>();
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("Idle");
        for (int k = 0; k < 20; ++k) go->AddComponent<Idle>();
    }
    eng->Step(1.f / 60.f);  // Start runs once
    for (auto _ : state) eng->Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * 2000);
    eng.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_EngineStepIdleComponents)->Unit(benchmark::kMicrosecond);

// A ray from above, as the pointer casts it, against 1,141 hex columns (hex radius 19 around the centre)
// laid out in the map's frame (local y = world z, local +z = world down).
void BM_RaycastHexMap(benchmark::State& state) {
    Log::SetQuiet(true);
    auto eng = std::make_unique<Engine>();
    GameObject* land = GameObject::Create("Land");
    land->transform()->SetLocalEulerAngles({90, 0, 0});
    const int radius = 19;
    int count = 0;
    for (int q = -radius; q <= radius; ++q) {
        for (int r = std::max(-radius, -q - radius); r <= std::min(radius, -q + radius); ++r) {
            GameObject* block = GameObject::Create("Block", land->transform());
            block->SetLayer(10);
            block->transform()->SetLocalPosition(
                {0.8660254f * q + 0.4330127f * r, 0.75f * r, -0.4f * ((q + r) & 3)});
            auto* c = block->AddComponent<HexPrismCollider>();
            c->height = 4.f;
            c->center = {0, 0, 2.f};
            ++count;
        }
    }
    const Ray ray({3.1f, 20.f, -11.f}, {0.1f, -1.f, 0.45f});
    RaycastHit hit;
    bool found = false;
    for (auto _ : state) {
        found = Physics::Raycast(ray, 100.f, 1 << 10, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["colliders"] = count;
    state.counters["hit"] = found ? 1 : 0;
    eng.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_RaycastHexMap)->Unit(benchmark::kMicrosecond);

}  // namespace
