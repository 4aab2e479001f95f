// The world's spawn refuses an unknown model with a typed error, and a second hand-back is ignored.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/scene3d/Pools.h"
#include "world/WorldModels.h"
#include "world/objects/ModelPool.h"

using namespace TamselPuzzle;

using ModelPoolTest = EngineTest;

// Checks two answers of the pool: an unregistered model name ends in an error naming the catalog
// and the model, and an object handed back is counted once.
TEST_F(ModelPoolTest, UnknownModelThrowsAndAnObjectGoesBackOnce) {
    WorldModels::RegisterAll();
    try {
        ModelPool::Spawn("Village", "village99");
        // Without this a Spawn that returned normally would leave the block unnoticed.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'Village' has no model 'village99'"), std::string::npos);
    }
    engine::GameObject* v = ModelPool::Spawn("Village", "village1");
    ModelPool::Despawn(v);
    ModelPool::Despawn(v);
    // After a repeat and a null the count is still 1.
    ModelPool::Despawn(nullptr);
    EXPECT_EQ(engine::Pools::DespawnedCount("Village", "village1"), 1);
    EXPECT_FALSE(log.Contains("already despawned"));
}
