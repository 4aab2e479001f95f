// Transform tree math: world and local points, mirrored scale, reparenting with and without keeping the pose.
#include <glm/gtc/epsilon.hpp>

#include "EngineFixture.h"

using namespace engine;

namespace {
// Compares component by component with an absolute tolerance of 1e-4, and glm::all makes one
// component out of range enough to fail. A failure prints both vectors in full.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}
}  // namespace

class TransformTest : public EngineTest {};

// The child's local (0,0,1) is scaled to (0,0,-2), turned by the 90 degree yaw to (-2,0,0) and
// moved by the root's position to (8,0,0). Scale, rotation and translation must apply in that
// order for these numbers to come out.
TEST_F(TransformTest, PointsThroughParentsWithRotationAndMirroredScale) {
    Transform* root = GameObject::Create("root")->transform();
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalEulerAngles({0, 90, 0});  // +z turns to +x
    root->SetLocalScale({1, 1, -2});        // mirrored
    Transform* child = GameObject::Create("child", root)->transform();
    child->SetLocalPosition({0, 0, 1});
    // A direction takes the rotation but not the scale: with the -2 applied, the result would
    // point to -x.
    ExpectNear(root->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child->position(), {8, 0, 0});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
    ExpectNear(root->InverseTransformPoint({8, 0, 0}), {0, 0, 1});
    for (glm::vec3 p : {glm::vec3(1, 2, 3), glm::vec3(-4, 0.5f, 7)})
        ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
}

TEST_F(TransformTest, EulerAnglesRoundTripInZxyOrder) {
    Transform* t = GameObject::Create("t")->transform();
    // With 270 about x the pitch is at the pole, where several angle triples describe one
    // rotation, so the loop compares rotations and not the angles read back.
    for (glm::vec3 e :
         {glm::vec3(0, 60, 0), glm::vec3(30, 120, 45), glm::vec3(270, 0, 0), glm::vec3(10, 300, 350)}) {
        t->SetLocalEulerAngles(e);
        glm::quat q = t->localRotation();
        t->SetLocalEulerAngles(t->localEulerAngles());
        // q and -q are the same rotation, so the dot product may come out near -1 as well as near
        // 1.
        EXPECT_NEAR(std::abs(glm::dot(q, t->localRotation())), 1.f, 1e-5f);
    }
    t->SetLocalEulerAngles({0, 60, 0});
    ExpectNear(t->localEulerAngles(), {0, 60, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    a->SetPosition({1, 2, 3});
    b->SetPosition({5, 0, 0});
    b->SetLocalEulerAngles({0, 180, 0});
    Transform* c = GameObject::Create("c", a)->transform();
    c->SetLocalPosition({1, 0, 0});
    c->SetParent(b, true);
    // c stays at a's (1,2,3) plus its own (1,0,0). Under b that is an offset of (-3,2,3), which
    // b's half turn about y makes the local (3,2,-3) checked below.
    ExpectNear(c->position(), {2, 2, 3});
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), glm::vec3(3, 2, -3));  // the local values under b
    EXPECT_EQ(a->Find("c"), c);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    a->SetParent(c);  // would make a cycle: ignored
    EXPECT_EQ(a->parent(), nullptr);
}
