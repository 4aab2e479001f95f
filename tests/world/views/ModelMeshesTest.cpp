// Every model built in code draws a real mesh with a material, and parts share one mesh per kind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ViewsFixture.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Pools.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelMeshes.h"
#include "world/objects/Station.h"
#include "world/objects/ToyCodeTable.h"
#include "world/objects/TrackObject.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {
namespace {

// Spawns pooled models and inspects the meshes and materials of their renderers. One list of pool
// and id pairs feeds the sweep over all models, and the other tests take single pieces to check
// the mesh cache behind them. That cache is keyed by kind and parameters and lives as long as the
// process, so the tests compare counts before and after or use a kind of their own and do not
// assume an empty cache.
class ModelMeshesTest : public ViewsTest {};

// Gives pairs of pool name and model id. Tracks, triggers and toy blocks come from their own
// tables, so new entries there are covered without a change here.
std::vector<std::pair<std::string, std::string>> EveryModel() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& id :
         {LandBlock::PoolNameStaticBlock, LandBlock::PoolNameLowerBlock, LandBlock::PoolNameBaseBlock,
          LandBlock::PoolNameRotator, std::string("TrainHead"), std::string("TrainCabin"),
          std::string("floater")})
        out.emplace_back("Main", id);
    for (int t = 0; t < TrackObject::TypeCount; ++t)
        out.emplace_back("Main", TrackObject::Shape(static_cast<TrackType>(t)).poolId);
    for (const auto& entry : TriggerObject::CodeName2PoolName) out.emplace_back("Trigger", entry.second);
    for (const ToyCodeEntry& entry : ToyCodeTable::ValidCodes())
        out.emplace_back(ToyPart::PoolName, std::string(entry.poolId));
    // Station kinds start at 1 here; value 0 is left out. This bound and the counts below are
    // plain numbers, so a new station, village or creature is covered only once its number is
    // raised.
    for (int kind = 1; kind <= 15; ++kind)
        out.emplace_back("Main", Station::GetPoolId(static_cast<StationType>(kind)));
    for (int i = 1; i <= 23; ++i) out.emplace_back("Village", "village" + std::to_string(i));
    for (int i = 1; i <= 12; ++i) out.emplace_back("Creature", "creature" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) out.emplace_back("Creature", "creature_human" + std::to_string(i));
    return out;
}

TEST_F(ModelMeshesTest, EveryModelPartDrawsABuiltMeshWithAMaterial) {
    int renderers = 0;
    for (const auto& model : EveryModel()) {
        engine::GameObject* go = engine::Pools::Spawn(model.first, model.second);
        ASSERT_NE(go, nullptr) << model.second;
        for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            ++renderers;
            // A fatal check, because the next line reads through the mesh and would crash on null;
            // the material is treated the same way.
            ASSERT_TRUE(r->mesh) << model.second << "/" << r->gameObject()->name();
            EXPECT_TRUE(r->mesh->built()) << model.second << "/" << r->mesh->kind();
            ASSERT_TRUE(r->sharedMaterial()) << model.second << "/" << r->gameObject()->name();
            EXPECT_FALSE(r->sharedMaterial()->name.empty());
        }
        engine::Pools::Despawn(go);
    }
    // Guards against an empty success: if models came without renderers, the inner loop would
    // check nothing and still pass.
    EXPECT_GT(renderers, 100);
}

TEST_F(ModelMeshesTest, PartsShareOneMeshPerKindAndParameters) {
    auto mesh = [](engine::GameObject* go) {
        return go->GetComponentInChildren<engine::MeshRenderer>(true)->mesh;
    };
    engine::GameObject* a = engine::Pools::Spawn("Main", LandBlock::PoolNameStaticBlock);
    engine::GameObject* b = engine::Pools::Spawn("Main", LandBlock::PoolNameStaticBlock);
    // The first block is still in use, so the pool must hand out another one. With a single object
    // the comparison of meshes would be true by itself.
    ASSERT_NE(a, b);
    EXPECT_EQ(mesh(a), mesh(b));
    EXPECT_EQ(mesh(a), ModelMeshes::Get("block_full"));
    // The count is taken once the mesh is known to be cached, so a further block of the same kind
    // must not add to it.
    const std::size_t cached = ModelMeshes::CachedCount();
    engine::Pools::Spawn("Main", LandBlock::PoolNameStaticBlock);
    EXPECT_EQ(ModelMeshes::CachedCount(), cached);

    // Track pieces of one family differ by their shape parameters.
    std::set<const engine::Mesh*> tracks;
    for (int t = 0; t < TrackObject::TypeCount; ++t) {
        engine::GameObject* go =
            engine::Pools::Spawn("Main", TrackObject::Shape(static_cast<TrackType>(t)).poolId);
        // The set keeps one entry per distinct mesh, so its size equals the number of track types
        // only if no two types share one.
        tracks.insert(mesh(go).get());
    }
    EXPECT_EQ(tracks.size(), static_cast<std::size_t>(TrackObject::TypeCount));
    // Parameters are part of the cache key: the same kind with height 0.8 must not return the mesh
    // built with the defaults.
    EXPECT_NE(ModelMeshes::Get("block_full", {{"height", 0.8f}}), ModelMeshes::Get("block_full"));
}

TEST_F(ModelMeshesTest, AnUnknownKindIsAnEmptyMeshAndAnError) {
    // The cache lives for the whole process: a kind of this run's own keeps the test repeatable.
    static int runs = 0;
    auto m = ModelMeshes::Get("no_such_kind" + std::to_string(++runs));
    // An unknown kind still gives a mesh object, so callers can tell it by built() and need no
    // null check. The failure is reported as one error.
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->built());
    ExpectErrorsAndClear(1);
}

TEST_F(ModelMeshesTest, PartsTakeGlobalsSharedMaterials) {
    // The first entry of the map serves as well as another, since only the material of the piece
    // is looked at.
    engine::GameObject* piece =
        engine::Pools::Spawn("Trigger", TriggerObject::CodeName2PoolName.begin()->second);
    auto* r = piece->GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_EQ(r->sharedMaterial(), global->GetMaterial("matTrigger"));
    // Having a material of its own would mean the renderer had left the shared one, so spawning
    // alone must not cause that.
    EXPECT_FALSE(r->HasInstanceMaterial());
}

}  // namespace
}  // namespace TamselPuzzle
