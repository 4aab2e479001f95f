// Built-in mesh generators (closed, outward-wound, laid out as documented) and materials on renderers.
#include <string>

#include "EngineFixture.h"
#include "engine/scene3d/MeshRenderer.h"

using namespace engine;

namespace {

// Builds meshes and checks their geometry by recomputing it from the triangles, then checks how
// renderers share or copy materials. Mesh::Make yields a built mesh in one call, while a Mesh
// constructed by kind stays empty until Build finds a generator registered under that name. The
// material test follows one shared Material through two renderers, one of which asks for a copy of
// its own.
class MeshTest : public EngineTest {};

TEST_F(MeshTest, BuiltInKindsAreOutwardWoundAndLaidOutAsDocumented) {
    struct Case {
        const char* kind;
        std::map<std::string, float> params;
        glm::vec3 min, max;
    } cases[] = {
        {"Box", {{"width", 2}, {"height", 1}, {"depth", 3}}, {-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f}},
        {"HexColumn", {{"height", 0.4f}}, {-0.4330127f, 0, -0.5f}, {0.4330127f, 0.4f, 0.5f}},
        {"Cylinder", {{"radius", 1}, {"height", 2}, {"segments", 4}}, {-1, 0, -1}, {1, 2, 1}},
        {"Prism", {{"width", 2}, {"height", 1}, {"depth", 1}}, {-1, 0, -0.5f}, {1, 1, 0.5f}},
        {"Pyramid", {}, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
    };
    // Bounds come from the shape's size: a hexagon with corners 0.5 out along z has its flat sides
    // at 0.5 * cos 30° = 0.4330127 along x. The four-segment cylinder still reaches the full
    // radius on both axes, so its corners sit on them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Mesh m = Mesh::Make(c.kind, c.params);
        ASSERT_TRUE(m.built());
        EXPECT_EQ(m.kind(), c.kind);
        ASSERT_EQ(m.positions.size(), m.normals.size());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        glm::vec3 lo = m.boundsMin(), hi = m.boundsMax();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], c.min[i], 1e-5f);
            EXPECT_NEAR(hi[i], c.max[i], 1e-5f);
        }
        // Convex shapes: every face points away from an inner point, and the stored normal agrees.
        glm::vec3 inner = (lo + hi) * 0.5f;
        float area = 0.f;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            ASSERT_LT(m.indices[t + 2], m.positions.size());
            glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      d = m.positions[m.indices[t + 2]];
            // The winding order sets this vector's direction, and its length is twice the
            // triangle's area.
            glm::vec3 cr = glm::cross(b - a, d - a);
            glm::vec3 centroid = (a + b + d) / 3.f;
            EXPECT_GT(glm::dot(cr, centroid - inner), 0.f) << "triangle " << t / 3;
            EXPECT_GT(glm::dot(cr, m.normals[m.indices[t]]), 0.f);
            area += glm::length(cr) * 0.5f;
        }
        EXPECT_GT(area, 0.f);
    }
    // A box's area: closed surface, no face missing or doubled.
    Mesh box = Mesh::Make("Box", {{"width", 2}, {"height", 1}, {"depth", 3}});
    float area = 0.f;
    for (size_t t = 0; t < box.indices.size(); t += 3) {
        area += glm::length(glm::cross(box.positions[box.indices[t + 1]] - box.positions[box.indices[t]],
                                       box.positions[box.indices[t + 2]] - box.positions[box.indices[t]])) *
                0.5f;
    }
    // The face areas are 2 * 1, 2 * 3 and 1 * 3, each present twice, giving 22; a missing or
    // repeated triangle would shift the sum.
    EXPECT_NEAR(area, 2.f * (2 + 6 + 3), 1e-4f);
}

TEST_F(MeshTest, GeneratorsByKind) {
    // Generators live for the whole process: a kind of this run's own keeps the test repeatable.
    static int runs = 0;
    const std::string kind = "TrackStraight" + std::to_string(++runs);
    EXPECT_FALSE(Mesh::HasGenerator(kind));
    // An unregistered kind is accepted here; the failure shows only in Build, which returns false
    // and logs one error.
    Mesh unknown(kind, {{"length", 1}});
    EXPECT_FALSE(unknown.Build());
    ExpectErrorsAndClear(1);
    // The generator is looked up at Build time, so the mesh constructed earlier can now be built.
    Mesh::RegisterGenerator(kind, [](Mesh& m) {
        float l = m.Param("length", 1.f);
        // Corner order decides the facing: with l = 1 the first two edges from the first corner
        // are (0, 0, 2) and (0.2, 0, 2), whose cross product (0, 0.4, 0) points up.
        m.AddQuad({-0.1f, 0, -l}, {-0.1f, 0, l}, {0.1f, 0, l}, {0.1f, 0, -l});
    });
    EXPECT_TRUE(unknown.Build());
    EXPECT_EQ(unknown.indices.size(), 6u);
    EXPECT_NEAR(unknown.normals[0].y, 1.f, 1e-6f);
    EXPECT_TRUE(unknown.Build());  // rebuilding replaces, never appends
    EXPECT_EQ(unknown.positions.size(), 4u);
}

TEST_F(MeshTest, SharedAndInstanceMaterials) {
    auto shared = std::make_shared<Material>("Track", glm::vec4(1, 0, 0, 1));
    shared->SetFloat("_Glossiness", 0.5f);
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(MeshRenderer::All().size(), 2u);

    // The first call clones the shared material, values included, and puts the clone in the
    // renderer's shared slot, so edits through own leave b untouched.
    Material* own = a->material();
    own->SetColor("_EmissionColor", {0, 1, 0, 1});
    EXPECT_EQ(own->name, "Track (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(a->material(), own);  // copied once
    EXPECT_EQ(a->sharedMaterial().get(), own);
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    // Reading a colour that was never set gives zeros.
    EXPECT_EQ(shared->GetColor("_EmissionColor"), glm::vec4(0.f));

    // Assigning a shared material drops the copy, and its _EmissionColor edit with it.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->HasInstanceMaterial());
    EXPECT_EQ(a->sharedMaterial(), shared);

    b->gameObject()->SetActive(false);
    // All() lists only the renderers that are active in the scene.
    ASSERT_EQ(MeshRenderer::All().size(), 1u);
    EXPECT_EQ(MeshRenderer::All()[0], a);
}

}  // namespace
