// Spline: endpoints and control points in world space, tangents, length and even spacing by distance.
#include "engine/anim/Spline.h"

#include "EngineFixture.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

class SplineTest : public EngineTest {
  protected:
    Spline* Make(std::vector<glm::vec3> points) {
        GameObject* go = GameObject::Create("piece");
        go->transform()->SetLocalPosition({2.f, 0.5f, -1.f});
        go->transform()->SetLocalEulerAngles({0.f, 90.f, 0.f});
        go->transform()->SetLocalScale(glm::vec3(2.f));
        auto* s = go->AddComponent<Spline>();
        s->SetPoints(std::move(points));
        return s;
    }
};

TEST_F(SplineTest, PassesThroughItsPointsInWorldSpace) {
    // A corner piece: edge, centre, edge.
    const std::vector<glm::vec3> pts = {{-0.43f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.2f, 0.f, 0.37f}};
    Spline* s = Make(pts);
    const Transform* t = s->transform();
    ExpectNear(s->EvaluatePosition(0.f), t->TransformPoint(pts[0]));
    ExpectNear(s->EvaluatePosition(0.5f), t->TransformPoint(pts[1]));
    ExpectNear(s->EvaluatePosition(1.f), t->TransformPoint(pts[2]));
    ExpectNear(s->EvaluatePosition(-3.f), t->TransformPoint(pts[0]));  // clamped
    ExpectNear(s->EvaluatePosition(7.f), t->TransformPoint(pts[2]));
    // The curve leaves the first point towards the second.
    glm::vec3 dir = glm::normalize(s->EvaluateTangent(0.f));
    ExpectNear(dir, glm::normalize(t->TransformVector(pts[1] - pts[0])));
    // Moving the owner moves the curve.
    s->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    ExpectNear(s->EvaluatePosition(0.5f), glm::vec3(0.f));
}

TEST_F(SplineTest, StraightLineLengthIsItsWorldLengthAndTangentIsConstant) {
    Spline* s = Make({{0.f, 0.f, 0.f}, {0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}});
    EXPECT_NEAR(s->Length(), 2.f, 1e-4f);  // scale 2
    ExpectNear(s->EvaluateTangent(0.2f), s->EvaluateTangent(0.8f), 1e-4f);
    EXPECT_NEAR(s->ParameterAtDistance(0.5f), 0.25f, 1e-4f);
    s->transform()->SetLocalScale(glm::vec3(1.f));
    EXPECT_NEAR(s->Length(), 1.f, 1e-4f);  // the table follows the owner
    s->SetPoints({{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}});
    EXPECT_NEAR(s->Length(), 3.f, 1e-4f);
}

TEST_F(SplineTest, EqualDistancesGiveEvenlySpacedPoints) {
    // Unevenly spaced points: equal parameter steps would give uneven steps along the curve.
    Spline* s = Make({{0.f, 0.f, 0.f}, {0.3f, 0.f, 0.1f}, {1.f, 0.f, 0.25f}, {2.5f, 0.f, 0.f}});
    const float length = s->Length();
    ASSERT_GT(length, 0.f);
    const int steps = 20;
    const float step = length / steps;
    glm::vec3 prev = s->EvaluatePosition(0.f);
    float prevT = 0.f;
    for (int i = 1; i <= steps; ++i) {
        float t = s->ParameterAtDistance(step * static_cast<float>(i));
        EXPECT_GT(t, prevT);
        glm::vec3 p = s->EvaluatePosition(t);
        EXPECT_NEAR(glm::length(p - prev), step, step * 0.02f) << "step " << i;
        prev = p;
        prevT = t;
    }
    // Equal parameter steps are not even here, so the test above measures the distance mapping.
    EXPECT_GT(glm::length(s->EvaluatePosition(1.f) - s->EvaluatePosition(0.95f)),
              2.f * glm::length(s->EvaluatePosition(0.05f) - s->EvaluatePosition(0.f)));
    EXPECT_EQ(s->ParameterAtDistance(-1.f), 0.f);
    EXPECT_EQ(s->ParameterAtDistance(length * 2.f), 1.f);
}

TEST_F(SplineTest, DegenerateSplinesDoNotFail) {
    Spline* none = Make({});
    ExpectNear(none->EvaluatePosition(0.5f), none->transform()->position());
    EXPECT_EQ(none->Length(), 0.f);
    EXPECT_EQ(none->ParameterAtDistance(1.f), 0.f);
    Spline* one = Make({{1.f, 0.f, 0.f}});
    ExpectNear(one->EvaluatePosition(0.7f), one->transform()->TransformPoint({1.f, 0.f, 0.f}));
    ExpectNear(one->EvaluateTangent(0.7f), glm::vec3(0.f));
}
