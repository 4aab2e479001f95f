// Raycasts: nearest hit by layer mask, shapes in rotated, scaled and mirrored frames, and which colliders
// take part.
#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/HexPrismCollider.h"
#include "engine/scene3d/LayerMask.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/PlaneCollider.h"

using namespace engine;

namespace {
constexpr float kEps = 1e-4f;

void ExpectVec(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

class PhysicsTest : public EngineTest {
  protected:
    template <typename C>
    C* Make(const std::string& name, glm::vec3 pos, int layer = 0, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
    std::string HitName(const Ray& ray, float maxDistance = Physics::kInfinity,
                        int mask = Physics::kAllLayers) {
        RaycastHit hit;
        return Physics::Raycast(ray, maxDistance, mask, hit) ? hit.gameObject->name() : "";
    }
};

TEST_F(PhysicsTest, NearestHitWithinMaskAndDistance) {
    Make<BoxCollider>("near", {0, 0, 5}, 0);
    Make<BoxCollider>("block", {0, 0, 10}, 10);
    Make<HexPrismCollider>("highlight", {0, 0, 15}, 12);
    const Ray ray({0, 0, 0}, {0, 0, 2});  // direction is normalised
    struct Case {
        int mask;
        float maxDistance;
        const char* name;
        float distance;
    } cases[] = {
        {Physics::kAllLayers, Physics::kInfinity, "near", 4.5f},
        {1 << 10, 100.f, "block", 9.5f},
        {1 << 12, 100.f, "highlight", 14.5f},
        {(1 << 10) | (1 << 12), 100.f, "block", 9.5f},
        {Physics::kAllLayers, 4.4f, "", 0.f},
        {1 << 12, 14.4f, "", 0.f},
        {1 << 3, 100.f, "", 0.f},
        {0, 100.f, "", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
        RaycastHit hit;
        bool got = Physics::Raycast(ray, c.maxDistance, c.mask, hit);
        ASSERT_EQ(got, c.name[0] != '\0');
        if (!got) continue;
        EXPECT_EQ(hit.gameObject->name(), c.name);
        EXPECT_EQ(hit.collider->gameObject(), hit.gameObject);
        EXPECT_NEAR(hit.distance, c.distance, kEps);
        ExpectVec(hit.point, {0, 0, c.distance});
        ExpectVec(hit.normal, {0, 0, -1});
    }
    auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name(), "near");
    EXPECT_EQ(all[1].gameObject->name(), "block");
    EXPECT_EQ(all[2].gameObject->name(), "highlight");
    EXPECT_EQ(Physics::RaycastAll(ray, 12.f, 1 << 12).size(), 0u);
}

TEST_F(PhysicsTest, LayerMaskNames) {
    LayerMask::ClearNames();
    EXPECT_TRUE(LayerMask::SetLayerName(10, "Block"));
    EXPECT_TRUE(LayerMask::SetLayerName(11, "Mouse Floor Grid"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "x"));
    EXPECT_EQ(LayerMask::NameToLayer("Block"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Block", "Mouse Floor Grid", "nope"}), (1 << 10) | (1 << 11));
    LayerMask::ClearNames();
}

TEST_F(PhysicsTest, RotatedScaledAndMirroredBoxes) {
    auto* rotated = Make<BoxCollider>("rotated", {0, 0, 5});
    rotated->size = {1, 1, 4};
    rotated->transform()->SetLocalEulerAngles({0, 90, 0});  // now 4 wide along x
    EXPECT_EQ(HitName(Ray({1.5f, 0, 0}, {0, 0, 1})), "rotated");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1.5f, 0, 0}, {0, 0, 1}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 4.5f, kEps);
    ExpectVec(hit.normal, {0, 0, -1});
    GameObject::Destroy(rotated->gameObject());
    Frames(1);

    auto* scaled = Make<BoxCollider>("scaled", {0, 0, 5});
    scaled->transform()->SetLocalScale({2, 1, 3});
    ASSERT_TRUE(Physics::Raycast(Ray({0.9f, 0, 0}, {0, 0, 1}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 3.5f, kEps);
    EXPECT_EQ(HitName(Ray({1.1f, 0, 0}, {0, 0, 1})), "");
    // A side face of a non-uniformly scaled box keeps a unit normal.
    ASSERT_TRUE(Physics::Raycast(Ray({5, 0, 5}, {-1, 0, 0}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 4.f, kEps);
    ExpectVec(hit.normal, {1, 0, 0});
    GameObject::Destroy(scaled->gameObject());
    Frames(1);

    // Mirrored through the parent: the box's local centre +5 lies at world z -5.
    GameObject* mirror = GameObject::Create("mirror");
    mirror->transform()->SetLocalScale({1, 1, -1});
    auto* mirrored = Make<BoxCollider>("mirrored", {0, 0, 0}, 0, mirror->transform());
    mirrored->center = {1, 0, 5};
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 1})), "");
    ASSERT_TRUE(Physics::Raycast(Ray({1, 0, 0}, {0, 0, -1}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 4.5f, kEps);
    ExpectVec(hit.point, {1, 0, -4.5f});
    ExpectVec(hit.normal, {0, 0, 1});
    // Mirrored along x as well, hit from the side.
    mirror->transform()->SetLocalScale({-1, 1, -1});
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, -5}, {1, 0, 0}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 8.5f, kEps);
    ExpectVec(hit.normal, {-1, 0, 0});
}

TEST_F(PhysicsTest, HexPrismInTheMapFrame) {
    // The map's container: local x = world x, local y = world z, local +z = world down.
    GameObject* land = GameObject::Create("land");
    land->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* hex = Make<HexPrismCollider>("block", {0, 0, 0}, 10, land->transform());
    hex->height = 0.4f;
    hex->center = {0, 0, -0.2f};  // the column rises from local z 0 towards -z
    struct Case {
        glm::vec3 origin;
        bool hits;
    } cases[] = {
        {{0, 10, 0}, true},        {{0, 10, 0.49f}, true},  // towards a corner (local +y)
        {{0, 10, -0.49f}, true},                            // the opposite corner
        {{0.43f, 10, 0}, true},                             // just inside a flat side
        {{0.44f, 10, 0}, false},                            // past the flat side (inner radius 0.433)
        {{0.3f, 10, 0.4f}, false},                          // outside the slanted edge near the corner
        {{0.2f, 10, 0.37f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.origin.x << "," << c.origin.z);
        RaycastHit hit;
        bool got = Physics::Raycast(Ray(c.origin, {0, -1, 0}), 100.f, 1 << 10, hit);
        ASSERT_EQ(got, c.hits);
        if (!got) continue;
        EXPECT_NEAR(hit.distance, 9.6f, kEps);
        ExpectVec(hit.normal, {0, 1, 0});
    }
    // A slanted side face, hit horizontally from the corner's side (world +z = local +y).
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.2f, 5}, {0, 0, -1}), 100.f, -1, hit));
    ExpectVec(hit.normal, {0.5f, 0, std::sqrt(3.f) * 0.5f});
    // Turned by 30 degrees about the column's axis a flat side faces +z instead.
    hex->transform()->SetLocalEulerAngles({0, 0, 30});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0.2f, 5}, {0, 0, -1}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 5.f - std::sqrt(3.f) * 0.25f, kEps);
    ExpectVec(hit.normal, {0, 0, 1});
}

TEST_F(PhysicsTest, PlanesAreTwoSidedAndMayBeBounded) {
    auto* floor = Make<PlaneCollider>("floor", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({3, 5, -7}, {0, -1, 0}), 100.f, -1, hit));
    EXPECT_NEAR(hit.distance, 5.f, kEps);
    ExpectVec(hit.normal, {0, 1, 0});
    ASSERT_TRUE(Physics::Raycast(Ray({3, -2, -7}, {0, 1, 0}), 100.f, -1, hit));
    ExpectVec(hit.normal, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {1, 0, 0}), 100.f, -1, hit));  // parallel
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, 1, 0}), 100.f, -1, hit));  // pointing away
    floor->size = {2, 4};                                                       // x and z
    EXPECT_FALSE(Physics::Raycast(Ray({1.5f, 5, 0}, {0, -1, 0}), 100.f, -1, hit));
    EXPECT_TRUE(Physics::Raycast(Ray({0.9f, 5, 1.9f}, {0, -1, 0}), 100.f, -1, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0.9f, 5, 2.1f}, {0, -1, 0}), 100.f, -1, hit));
}

TEST_F(PhysicsTest, OnlyActiveEnabledLiveCollidersTakePart) {
    GameObject* parent = GameObject::Create("parent");
    auto* box = Make<BoxCollider>("box", {0, 0, 5}, 0, parent->transform());
    auto* behind = Make<BoxCollider>("behind", {0, 0, 8});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(HitName(ray), "box");
    parent->SetActive(false);
    EXPECT_EQ(HitName(ray), "behind");
    parent->SetActive(true);
    box->SetEnabled(false);
    EXPECT_EQ(HitName(ray), "behind");
    box->SetEnabled(true);
    EXPECT_EQ(HitName(ray), "box");
    // Destroyed this frame: already gone for rays.
    GameObject::Destroy(parent);
    EXPECT_EQ(HitName(ray), "behind");
    Frames(1);
    EXPECT_EQ(HitName(ray), "behind");
    // Added to an inactive object: not there until it is activated.
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    off->transform()->SetLocalPosition({0, 0, 2});
    off->AddComponent<BoxCollider>();
    EXPECT_EQ(HitName(ray), "behind");
    off->SetActive(true);
    EXPECT_EQ(HitName(ray), "off");
    // A ray that starts inside a box does not hit that box.
    EXPECT_EQ(HitName(Ray({0, 0, 8}, {0, 0, 1})), "");
    EXPECT_EQ(HitName(Ray({0, 0, 2}, {0, 0, 1})), "behind");
    (void)behind;
}

}  // namespace
