// The sides of block columns that neighbouring columns hide are left out, and only those.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "LandFixture.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "world/LandFaces.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ModelMeshes.h"

using namespace TamselPuzzle;
using HexMapTools::HexUtility;

namespace {

class LandFacesTest : public LandTest {
  protected:
    // A block with a full ring of neighbours at the given levels (level -1: no neighbour there).
    LandBlock* Ringed(Cell at, int level, const std::vector<int>& ring) {
        LandBlock* b = Block(at, level);
        for (int d = 0; d < 6; ++d) {
            if (ring[static_cast<std::size_t>(d)] >= 0)
                ring_[d] = Block(HexUtility::GetNeighbour(at, d), ring[static_cast<std::size_t>(d)]);
        }
        return b;
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) eng->Step(1.f / 60.f);
    }

    // The directions (0..5) towards which the piece's mesh shows a side: each side face's outward normal,
    // in the world, matched to the neighbour cell it faces; -1 for a side facing no cell.
    std::multiset<int> OpenSides(const LandBlock& b, const engine::MeshRenderer& r) {
        std::multiset<int> open;
        const engine::Mesh& m = *r.mesh;
        const glm::mat4& world = r.transform()->localToWorldMatrix();
        const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const glm::vec3 a = world * glm::vec4(m.positions[m.indices[t]], 1.f);
            const glm::vec3 c1 = world * glm::vec4(m.positions[m.indices[t + 1]], 1.f);
            const glm::vec3 c2 = world * glm::vec4(m.positions[m.indices[t + 2]], 1.f);
            glm::vec3 n = glm::normalize(glm::cross(c1 - a, c2 - a));
            if (std::abs(glm::dot(n, up)) > 1e-3f) continue;  // caps and bevels
            const glm::vec3 centre = (a + c1 + c2) / 3.f - b.transform()->position();
            if (glm::dot(n, centre) < 0.f) n = -n;
            int facing = -1;
            for (int d = 0; d < 6; ++d) {
                glm::vec3 towards =
                    land->HexCalculator->HexToPosition(HexUtility::GetNeighbour(b.Coords, d)) -
                    land->HexCalculator->HexToPosition(b.Coords);
                towards = glm::normalize(towards - up * glm::dot(towards, up));
                if (glm::dot(n, towards) > 0.9998f) facing = d;
            }
            open.insert(facing);
        }
        // Two triangles a side.
        std::multiset<int> sides;
        for (int d = -1; d < 6; ++d)
            for (std::size_t k = 0; k < open.count(d) / 2; ++k) sides.insert(d);
        return sides;
    }

    LandBlock* ring_[6] = {};
};

TEST_F(LandFacesTest, EveryPieceLinesUpWithTheGridAndAllSidesShowUntilAFrameRuns) {
    LandBlock* earth = Ringed({0, 0}, 2, {0, 0, 0, 0, 0, 0});
    LandBlock* water = Block({5, 0});
    water->EditToWater();
    LandBlock* turn = Block({-5, 0}, 1);
    turn->SetRotatable(1);
    for (LandBlock* b : {earth, water, turn}) {
        std::vector<const engine::MeshRenderer*> pieces{b->BaseRenderer()};
        for (int k = 0; k <= b->Level; ++k) pieces.push_back(b->PieceRenderer(k));
        for (const engine::MeshRenderer* r : pieces) {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(OpenSides(*b, *r), (std::multiset<int>{0, 1, 2, 3, 4, 5}))
                << r->mesh->kind() << " of block " << b->Coords.x << "," << b->Coords.y;
        }
    }
}

TEST_F(LandFacesTest, SidesAgainstANeighbourAtLeastAsHighAreLeftOut) {
    // The centre at level 1: its top piece shows the sides over neighbours below level 1, its lower
    // piece and base only the side with no neighbour.
    LandBlock* b = Ringed({0, 0}, 1, {0, 1, 2, -1, 1, 0});
    Settle();
    EXPECT_EQ(OpenSides(*b, *b->PieceRenderer(0)), (std::multiset<int>{0, 3, 5}));
    EXPECT_EQ(OpenSides(*b, *b->PieceRenderer(1)), (std::multiset<int>{3}));
    EXPECT_EQ(OpenSides(*b, *b->BaseRenderer()), (std::multiset<int>{3}));
    for (const engine::MeshRenderer* r : {b->PieceRenderer(0), b->PieceRenderer(1), b->BaseRenderer()})
        EXPECT_TRUE(ModelMeshes::HiddenFacesOf(*r->mesh) & ModelMeshes::HiddenUnderside);

    // The neighbour at level 2 shows its two upper pieces' sides towards the centre, not its lowest.
    LandBlock* high = ring_[2];
    const int back = (2 + 3) % 6;
    EXPECT_EQ(OpenSides(*high, *high->PieceRenderer(0)).count(back), 1u);
    EXPECT_EQ(OpenSides(*high, *high->PieceRenderer(1)).count(back), 0u);
    EXPECT_EQ(OpenSides(*high, *high->PieceRenderer(2)).count(back), 0u);
}

TEST_F(LandFacesTest, WhatMovesBobsTurnsOrHidesNeitherHidesNorIsHidden) {
    struct Case {
        const char* what;
        void (*change)(LandBlock&);
    };
    const Case cases[] = {
        {"water", [](LandBlock& n) { n.EditToWater(); }},
        {"turn block", [](LandBlock& n) { n.SetRotatable(1); }},
        {"hidden", [](LandBlock& n) { n.SetVisible(false); }},
        {"rising", [](LandBlock& n) { n.Appear(1.f, 0.f); }},
    };
    int row = 0;
    for (const Case& c : cases) {
        const Cell at{0, 4 * row++};
        LandBlock* b = Ringed(at, 0, {0, 0, 0, 0, 0, 0});
        Settle();
        ASSERT_TRUE(OpenSides(*b, *b->PieceRenderer(0)).empty()) << c.what;
        LandBlock* n = ring_[1];
        c.change(*n);
        Settle();
        EXPECT_EQ(OpenSides(*b, *b->PieceRenderer(0)), (std::multiset<int>{1})) << c.what;
        if (c.change != cases[2].change) {
            EXPECT_EQ(OpenSides(*n, *n->PieceRenderer(0)).size(), 6u) << c.what;
        }
    }
    // Once the rising block stands in its cell, both hide their sides again.
    for (int i = 0; i < 90; ++i) eng->Step(1.f / 60.f);
    LandBlock* risen = ring_[1];
    EXPECT_EQ(OpenSides(*risen, *risen->PieceRenderer(0)).count(4), 0u);
    EXPECT_EQ(OpenSides(*land->GetBlock(Cell{0, 12}), *land->GetBlock(Cell{0, 12})->PieceRenderer(0)).size(),
              0u);
}

TEST_F(LandFacesTest, PiecesBackFromThePoolShowTheSidesOfTheirNewPlace) {
    Ringed({0, 0}, 0, {0, 0, 0, 0, 0, 0});
    Settle();
    land->Reset();
    LandBlock* lone = Block({3, 3});
    Settle();
    EXPECT_EQ(OpenSides(*lone, *lone->PieceRenderer(0)), (std::multiset<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(OpenSides(*lone, *lone->BaseRenderer()), (std::multiset<int>{0, 1, 2, 3, 4, 5}));

    // Lowering a neighbour uncovers the side over it in the same frame.
    LandBlock* b = Ringed({8, 0}, 1, {1, 1, 1, 1, 1, 1});
    Settle();
    ASSERT_TRUE(OpenSides(*b, *b->PieceRenderer(0)).empty());
    // A base closed in on every side lies under columns: it draws nothing.
    EXPECT_TRUE(b->BaseRenderer()->mesh->indices.empty());
    MouseUX::LeftClickFrame = 1;
    ring_[4]->Lower();
    eng->Step(1.f / 60.f);
    EXPECT_EQ(OpenSides(*b, *b->PieceRenderer(0)), (std::multiset<int>{4}));

    // A piece taken from the pool while its block moves shows all its sides from the next frame.
    LandBlock* m = Ringed({0, 8}, 1, {2, 2, 2, 2, 2, 2});
    Settle();
    m->Appear(1.f, 0.f);
    Settle();
    ring_[0]->SetLevelAndHeight(0);  // its lowest piece, sides hidden, back to the pool
    eng->Step(1.f / 60.f);
    MouseUX::LeftClickFrame = 2;
    ASSERT_TRUE(m->Raise());
    eng->Step(1.f / 60.f);
    for (int k = 0; k <= m->Level; ++k) EXPECT_EQ(OpenSides(*m, *m->PieceRenderer(k)).size(), 6u) << k;
}

}  // namespace
