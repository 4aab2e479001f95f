// Pools: reuse of instances, placement, despawn (routines end, hooks run), unknown models, objects from
// no pool, and safety across scene changes and engine restarts.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene3d/Pools.h"

using namespace engine;

namespace {

// Drives Pools through spawn, despawn, scene change and engine restart with a component that
// records what happens to it. Ticker counts its activations and the steps of its endless routine,
// while the fixture's factory counts the instances it builds, so a test can tell reuse from a new
// build and a stopped routine from a running one. The fixture registers the model before each
// test, and Ref handles show which objects were really destroyed.
struct Ticker : Component {
    int ticks = 0;
    int enables = 0;
    void OnEnable() override {
        ++enables;
        // Each activation starts a new routine, so despawning has to end the old one, or a reused
        // piece would tick twice a frame.
        StartRoutine(Tick());
    }
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

class PoolsTest : public EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because registered models belong to the engine and vanish
        // when it is replaced.
        EngineTest::SetUp();
        Pools::RegisterModel("Main", "Piece", [this](Transform* group) {
            ++built;
            GameObject* go = GameObject::Create("Piece", group);
            // The pose differs from the default, so restoring it cannot be confused with a reset
            // to zero.
            go->transform()->SetLocalPosition({0, 0, 0.4f});
            go->transform()->SetLocalEulerAngles({90, 0, 180});
            go->AddComponent<Ticker>();
            return go;
        });
    }
    int built = 0;
};

TEST_F(PoolsTest, SpawnReusesTheDespawnedInstanceAndRestoresItsPose) {
    EXPECT_TRUE(Pools::HasModel("Main", "Piece"));
    EXPECT_FALSE(Pools::HasModel("Main", "Other"));
    EXPECT_FALSE(Pools::HasModel("Toy", "Piece"));
    GameObject* parent = GameObject::Create("Root");
    parent->transform()->SetLocalPosition({5, 0, 0});

    GameObject* a = Pools::Spawn("Main", "Piece", parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(Pools::IsSpawned(a));
    EXPECT_NEAR(a->transform()->position().z, 0.4f, 1e-6f);
    // The factory's pose is kept as local: x 5 comes from the parent, z 0.4 from the piece.
    EXPECT_NEAR(a->transform()->position().x, 5.f, 1e-6f);
    // Building the piece under the pool's group must not activate it an extra time.
    EXPECT_EQ(a->GetComponent<Ticker>()->enables, 1);

    GameObject* b = Pools::Spawn("Main", "Piece", parent->transform());
    EXPECT_NE(a, b);
    EXPECT_EQ(Pools::SpawnedCount("Main", "Piece"), 2);

    // Spoils position and scale so the next spawn has something to restore.
    a->transform()->SetLocalPosition({9, 9, 9});
    a->transform()->SetLocalScale({-1, 1, 1});
    Pools::Despawn(a);
    EXPECT_FALSE(Pools::IsSpawned(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), Pools::Get("Main").group());
    // The group is inactive itself, so whatever is parked under it stays inactive.
    EXPECT_FALSE(Pools::Get("Main").group()->gameObject()->activeSelf());
    EXPECT_EQ(Pools::SpawnedCount("Main", "Piece"), 1);
    EXPECT_EQ(Pools::DespawnedCount("Main", "Piece"), 1);

    GameObject* again = Pools::Spawn("Main", "Piece");  // to the scene root this time
    EXPECT_EQ(again, a);
    // Three spawns, two builds: the third took the parked instance.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_EQ(again->transform()->localPosition(), glm::vec3(0, 0, 0.4f));
    EXPECT_EQ(again->transform()->localScale(), glm::vec3(1.f));
    EXPECT_NEAR(again->transform()->localEulerAngles().x, 90.f, 1e-3f);
    EXPECT_EQ(again->GetComponent<Ticker>()->enables, 2);
    EXPECT_EQ(Pools::DespawnedCount("Main", "Piece"), 0);
}

TEST_F(PoolsTest, DespawnEndsRoutinesAndRunsHooks) {
    std::vector<GameObject*> seen;
    int hook = Pools::AddDespawnHook([&](GameObject* go) {
        EXPECT_FALSE(go->activeSelf());  // deactivated first
        seen.push_back(go);
    });
    GameObject* a = Pools::Spawn("Main", "Piece");
    auto* ticker = a->GetComponent<Ticker>();
    Frames(3);
    // The routine counts once when it starts and once in each of the three frames.
    EXPECT_EQ(ticker->ticks, 4);
    Pools::Despawn(a);
    Frames(3);
    EXPECT_EQ(ticker->ticks, 4);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], a);

    // Despawning twice warns and changes nothing.
    Pools::Despawn(a);
    EXPECT_TRUE(log.Contains("already despawned"));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(Pools::DespawnedCount("Main", "Piece"), 1);

    // The hook holds a reference to the local vector, so it must be removed before the test
    // returns.
    Pools::RemoveDespawnHook(hook);
    Pools::Despawn(Pools::Spawn("Main", "Piece"));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PoolsTest, UnknownModelsAndObjectsFromNoPool) {
    EXPECT_EQ(Pools::Spawn("Main", "Nope"), nullptr);
    EXPECT_EQ(Pools::Spawn("NoSuchPool", "Piece"), nullptr);
    // One error each for the unknown model and the unknown pool.
    ExpectErrorsAndClear(2);
    // A factory may return null; Spawn then logs an error and returns null too.
    Pools::RegisterModel("Main", "Empty", [](Transform*) { return nullptr; });
    EXPECT_EQ(Pools::Spawn("Main", "Empty"), nullptr);
    ExpectErrorsAndClear(1);

    GameObject* loose = GameObject::Create("Loose");
    Ref<GameObject> ref(loose);
    Pools::Despawn(loose);
    EXPECT_TRUE(log.Contains("'Loose' was not spawned from a pool; destroyed"));
    // Destruction takes effect by the next frame, and the Ref turns false then.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Pools::IsSpawned(nullptr));
}

TEST_F(PoolsTest, SceneChangeAndEngineRestartLeaveNothingDangling) {
    SceneManager::RegisterBuilder("A", [](Scene&) {});
    SceneManager::RegisterBuilder("B", [](Scene&) {});
    SceneManager::LoadNow("A");
    GameObject* out = Pools::Spawn("Main", "Piece");
    // Leaves one piece out and one parked, so the scene change has to clear both kinds. As the
    // first is still out, this spawn builds a second.
    Pools::Despawn(Pools::Spawn("Main", "Piece"));
    Ref<GameObject> outRef(out);
    Ref<GameObject> groupRef(Pools::Get("Main").group()->gameObject());
    EXPECT_EQ(built, 2);

    // Unlike LoadNow, the load is carried out during the next frame.
    SceneManager::Load("B");
    Frames(1);
    EXPECT_FALSE(outRef);
    EXPECT_FALSE(groupRef);
    EXPECT_EQ(Pools::SpawnedCount("Main", "Piece"), 0);
    EXPECT_EQ(Pools::DespawnedCount("Main", "Piece"), 0);
    EXPECT_TRUE(Pools::HasModel("Main", "Piece"));  // factories stay with the engine

    GameObject* fresh = Pools::Spawn("Main", "Piece");
    ASSERT_NE(fresh, nullptr);
    // A third build shows the pool forgot its parked piece instead of handing out a destroyed one.
    EXPECT_EQ(built, 3);
    EXPECT_EQ(fresh->scene(), SceneManager::ActiveScene());
    Pools::Despawn(fresh);
    // The old group went with scene A, so the pool made a new one in the active scene.
    EXPECT_EQ(Pools::Get("Main").group()->gameObject()->scene(), SceneManager::ActiveScene());
    EXPECT_EQ(Pools::Spawn("Main", "Piece"), fresh);

    // Ends the old engine before the new one is constructed; assigning alone would construct the
    // second while the first still lived.
    eng.reset();
    eng = std::make_unique<Engine>();
    EXPECT_FALSE(Pools::HasModel("Main", "Piece"));
    EXPECT_EQ(Pools::Find("Main"), nullptr);
    SceneManager::ClearBuilders();
}

}  // namespace
