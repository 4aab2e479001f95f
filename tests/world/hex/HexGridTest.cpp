// The grid in the scene: world positions through the container, the grid's default calculator, and the
// cell container's order, placement and replacement.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "world/Port.h"
#include "world/hex/HexContainer.h"
#include "world/hex/HexGrid.h"
#include "world/hex/HexUtility.h"

using namespace HexMapTools;

namespace {
// An empty component is enough here, since the container tests look only at identity, placement
// and lifetime.
struct Piece : engine::Component {};

// The tolerance absorbs the float error of going through the rotated transform; exact comparison
// is kept for local positions.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

class HexGridTest : public EngineTest {
  protected:
    // The map's frame: local x is world x, local y is world z, local +z points down.
    engine::GameObject* MakeLand() {
        // The 90 degree turn about x lays the grid plane flat, and the offset differs on each
        // axis, so a dropped or swapped translation shows up in the expected positions.
        engine::GameObject* land = engine::GameObject::Create("Land");
        land->transform()->SetLocalEulerAngles({90, 0, 0});
        land->transform()->SetLocalPosition({5, 2, -3});
        return land;
    }
};

TEST_F(HexGridTest, WorldPositionsGoThroughTheContainer) {
    engine::GameObject* land = MakeLand();
    const HexCalculator calc(HexScale(), land->transform());
    // One step in x is 0.8660254 along world x. One step in y moves half of that, 0.4330127, along
    // x and 0.75 along world z, both added to the land's offset.
    ExpectNear(calc.HexToPosition({1, 0}), {5 + 0.8660254f, 2, -3});
    ExpectNear(calc.HexToPosition({0, 1}), {5 + 0.4330127f, 2, -3 + 0.75f});
    // A block raised towards local -z stays in its cell.
    EXPECT_EQ(calc.HexFromPosition(calc.HexToPosition({4, -2}) + glm::vec3(0, 1.2f, 0)),
              HexCoordinates(4, -2));

    // The round trip covers rings 0 to 19. The neighbour check stops after ring 2, so it runs for
    // 1 + 6 + 12 = 19 cells with six directions each; there, neighbour index p must equal the port
    // number computed from world positions.
    for (int r = 0; r < 20; ++r) {
        for (const HexCoordinates& c : HexUtility::GetRing({0, 0}, r)) {
            const glm::vec3 w = calc.HexToPosition(c);
            ASSERT_EQ(calc.HexFromPosition(w), c) << c.ToString();
            for (int p = 0; p < 6; ++p) {
                if (r > 2) break;
                EXPECT_EQ(TamselPuzzle::Port::RotationFrom2Pos(
                              w, calc.HexToPosition(HexUtility::GetNeighbour(c, p))),
                          p);
            }
        }
    }
}

TEST_F(HexGridTest, WithoutContainerWorldIsLocal) {
    const HexCalculator plain;
    EXPECT_EQ(plain.HexToPosition({3, -1}), plain.HexToLocalPosition({3, -1}));
    // With no container the point is read as local, so the 7 is height and is ignored. x = 0.9
    // lies nearest to the centre at 0.8660254, which is cell (1, 0).
    EXPECT_EQ(plain.HexFromPosition({0.9f, 0, 7}), HexCoordinates(1, 0));

    engine::GameObject* land = MakeLand();
    HexCalculator calc(HexScale(), land->transform());
    // Destruction completes during the next frame. After that the calculator must report a null
    // container instead of a dangling one, and fall back to local positions.
    engine::GameObject::Destroy(land);
    Frames(1);
    EXPECT_EQ(calc.Container(), nullptr);
    EXPECT_EQ(calc.HexToPosition({3, -1}), calc.HexToLocalPosition({3, -1}));
}

TEST_F(HexGridTest, GridMakesDefaultCalculatorOnlyWhenMissing) {
    engine::GameObject* a = engine::GameObject::Create("a");
    auto* bare = a->AddComponent<HexGrid>();
    engine::GameObject* b = engine::GameObject::Create("b");
    auto* preset = b->AddComponent<HexGrid>();
    // Set before the first frame, with a scale and container unlike the default's.
    preset->hexCalculator = std::make_shared<HexCalculator>(HexScale({2, 2}), nullptr);
    // This copy keeps the preset calculator alive, so equal pointers at the end prove it is the
    // same object and not a new one at a reused address.
    const auto presetCalc = preset->hexCalculator;
    Frames(1);
    ASSERT_NE(bare->hexCalculator, nullptr);
    EXPECT_EQ(bare->hexCalculator->Container(), a->transform());
    EXPECT_EQ(bare->hexCalculator->hexScale.scale, glm::vec2(1, 1));
    EXPECT_EQ(preset->hexCalculator, presetCalc);
}

TEST_F(HexGridTest, ContainerKeepsFirstInsertionOrderAndPlacesObjects) {
    engine::GameObject* land = MakeLand();
    auto* grid = land->AddComponent<HexGrid>();
    // Assigned by hand so that the calculator is in place before the first insert, with no frame
    // needed.
    grid->hexCalculator = std::make_shared<HexCalculator>(HexScale(), land->transform());
    // The first flag moves inserted objects to their cell, the second destroys an object when
    // another takes its cell.
    HexContainer<Piece> pieces(grid, true, false);

    const HexCoordinates cells[] = {{2, 0}, {-1, 1}, {0, 0}};
    std::vector<Piece*> made;
    for (const auto& c : cells) {
        auto* go = engine::GameObject::Create("piece", land->transform());
        // A position away from every cell used, so that only the container can bring the piece to
        // its place. The -0.8 is overwritten too, as a cell's local position has z = 0.
        go->transform()->SetLocalPosition({9, 9, -0.8f});
        made.push_back(go->AddComponent<Piece>());
        pieces.Insert(c, made.back());
    }
    auto* replacement = engine::GameObject::Create("new", land->transform())->AddComponent<Piece>();
    // Assigning through the index replaces the piece but keeps the cell's slot: {-1, 1} stays
    // second in the order and the count stays 3.
    pieces[{-1, 1}] = replacement;

    std::vector<HexCoordinates> order;
    for (const auto& [cell, piece] : pieces) order.push_back(cell);
    EXPECT_EQ(order, (std::vector<HexCoordinates>{{2, 0}, {-1, 1}, {0, 0}}));
    EXPECT_EQ(pieces.Count(), 3);
    EXPECT_EQ(pieces.At({-1, 1}), replacement);
    EXPECT_EQ(static_cast<Piece*>(pieces[{2, 0}]), made[0]);
    // Looking up an empty cell yields null and does not throw.
    EXPECT_EQ(pieces.At({5, 5}), nullptr);
    EXPECT_EQ(pieces.At({2, 0})->transform()->localPosition(),
              grid->hexCalculator->HexToLocalPosition({2, 0}));
    // The pieces are children of the land, so a correct local position also gives the correct
    // world position, here x = 5 + 2 * 0.8660254.
    ExpectNear(pieces.At({2, 0})->transform()->position(), grid->hexCalculator->HexToPosition({2, 0}));

    Frames(1);
    EXPECT_FALSE(made[1]->gameObject()->IsDestroying());  // replaced, not destroyed
}

TEST_F(HexGridTest, ContainerCanDestroyTheReplacedObject) {
    engine::GameObject* land = engine::GameObject::Create("Land");
    auto* grid = land->AddComponent<HexGrid>();
    grid->hexCalculator = std::make_shared<HexCalculator>();
    HexContainer<Piece> pieces(grid, false, true);

    engine::GameObject* oldGo = engine::GameObject::Create("old");
    // Cell {1, 1} would be at about (1.299, 0.75, 0), so finding (7, 7, 7) unchanged shows that
    // nothing was moved.
    oldGo->transform()->SetLocalPosition({7, 7, 7});
    auto* old = oldGo->AddComponent<Piece>();
    auto* fresh = engine::GameObject::Create("fresh")->AddComponent<Piece>();
    // The raw pointer must not be used once the object is gone; the Ref can still be tested after
    // that frame.
    engine::Ref<engine::GameObject> oldRef(oldGo);

    pieces.Insert({1, 1}, old);
    // The container has to compare old and new before destroying, or it would destroy the very
    // object it goes on storing.
    pieces.Insert({1, 1}, old);  // the same object again stays alive
    EXPECT_FALSE(oldGo->IsDestroying());
    EXPECT_EQ(oldGo->transform()->localPosition(), glm::vec3(7, 7, 7));  // placement is off

    // A different object marks the old one for destruction at once, but it is only gone after the
    // next frame.
    pieces.Insert({1, 1}, fresh);
    EXPECT_TRUE(oldGo->IsDestroying());
    Frames(1);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(pieces.At({1, 1}), fresh);
}
