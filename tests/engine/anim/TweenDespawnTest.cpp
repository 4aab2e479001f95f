// Returning an object to its pool kills the tweens of its whole tree, so a reused object never moves on its
// own.
#include "EngineFixture.h"
#include "engine/anim/Tween.h"
#include "engine/scene3d/Pools.h"

using namespace engine;

class TweenDespawnTest : public EngineTest {};

TEST_F(TweenDespawnTest, DespawnKillsTweensOfTheTree) {
    Pools::RegisterModel("Main", "Box", [](Transform* group) {
        GameObject* go = GameObject::Create("Box", group);
        GameObject::Create("child", go->transform());
        return go;
    });
    GameObject* box = Pools::Spawn("Main", "Box", nullptr);
    Transform* child = box->transform()->Find("child");
    bool completed = false;
    Tween::LocalMove(box->transform(), {0, 5, 0}, 1.f).OnComplete([&] { completed = true; });
    Tween::LocalMove(child, {0, 0, 3}, 1.f);
    Frames(10);
    Pools::Despawn(box);
    glm::vec3 childAt = child->localPosition();
    Frames(120);
    EXPECT_FALSE(completed);
    EXPECT_EQ(child->localPosition(), childAt);
    GameObject* again = Pools::Spawn("Main", "Box", nullptr);
    ASSERT_EQ(again, box);
    Frames(5);
    EXPECT_NE(again->transform()->localPosition().y, 5.f);
}
