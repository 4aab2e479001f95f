// The attachment slot: villages and creatures, their masks and turns, and tracks in the slot.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "ObjectsFixture.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Pools.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/KeyNotFoundError.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {
namespace {

using Mask = std::array<bool, 6>;
using AttachObjectTest = ObjectsTest;

// A positive turn moves the covered directions down by one each: village11 covers 5, 0 and 1
// unturned, and 4, 5 and 0 at turn 1. Turns -1 and 5 therefore give the same mask.
TEST(AttachObjectMasks, VillagesCoverTheirNeighboursTurnedWithThem) {
    constexpr bool T = true, F = false;
    const struct {
        const char* id;
        int dir;
        // Element d tells whether the neighbour in hex direction d is covered; the village's own
        // cell has no element.
        Mask mask;
    } rows[] = {
        {"village11", 0, {T, T, F, F, F, T}},  // NE, E, NW
        {"village11", 1, {T, F, F, F, T, T}},  // NW, NE, W
        {"village11", -1, {T, T, T, F, F, F}},
        {"village11", 5, {T, T, T, F, F, F}},
        {"village5", 0, {F, F, F, F, T, F}},
        {"village7", 2, {F, F, T, F, F, F}},
        {"village14", 3, {T, T, T, T, T, T}},
        {"village16", 0, {F, T, F, F, F, F}},
        {"village17", -2, {F, F, F, T, F, F}},
        {"village20", 0, {T, F, F, F, F, T}},
        {"village1", 0, {}},
        {"village23", 4, {}},
        {"creature3", 0, {}},
        {"creature_human2", 2, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AttachObject::GetOccupyByPoolId(row.id, row.dir), row.mask) << row.id << " " << row.dir;
    }
    // The tool lookup gives the same mask as the pool id, and a tool that places no village gives
    // an empty mask instead of raising.
    EXPECT_EQ(AttachObject::GetOccupyByEditorTool(ToolType::Village11, 0), rows[0].mask);
    EXPECT_EQ(AttachObject::GetOccupyByEditorTool(ToolType::TrackCreate, 0), Mask{});
}

TEST(AttachObjectMasks, UnknownIdsAndDirectionsRaise) {
    EXPECT_THROW(AttachObject::GetOccupyByPoolId("village24", 0), KeyNotFoundError);
    EXPECT_THROW(AttachObject::GetOccupyByPoolId("manufacture", 0), KeyNotFoundError);
    // Turns from -5 to 5 are the signed range a village can reach, so 6 and -6 are the nearest
    // values outside it and are not wrapped.
    for (int dir : {6, -6, 12, -100}) {
        EXPECT_THROW(AttachObject::GetOccupyByPoolId("village11", dir), ArgumentOutOfRangeError) << dir;
    }
}

TEST_F(AttachObjectTest, VillageTurnsKeepTheirSignAndTheSlotEmptiesOnRemoval) {
    AttachObject& slot = *Block(0, 0)->AttachObject;
    EXPECT_TRUE(slot.IsEmpty());
    slot.Rotate(1);  // empty: nothing
    EXPECT_EQ(slot.Direction, 0);

    slot.NewVillage("village11", 0);
    EXPECT_TRUE(slot.IsSolo());
    EXPECT_FALSE(slot.IsTrack());
    EXPECT_EQ(slot.GetTrack(), nullptr);
    ASSERT_NE(slot.GetSoloSceneObject(), nullptr);
    EXPECT_EQ(slot.GetSoloSceneObject()->name(), "village11");
    // Six turns by -1 count down to -5, and the sixth comes back to 0 instead of reaching -6,
    // which the mask lookup would refuse.
    for (int expected : {-1, -2, -3, -4, -5, 0}) {
        slot.Rotate(-1);
        EXPECT_EQ(slot.Direction, expected);
        // -k faces the same way as 6 - k.
        const float z = slot.GetSoloSceneObject()->transform()->localEulerAngles().z;
        // Adding 360 before the remainder brings negative angles into one range: direction -1 is
        // -60 degrees and compares as 300.
        EXPECT_NEAR(std::fmod(z + 360.f, 360.f), std::fmod(60.f * expected + 360.f, 360.f), 1e-3f);
    }

    // Each builder takes only its own family of ids, so a creature id is refused here although the
    // creature builder has ids of that form.
    EXPECT_THROW(slot.NewVillage("creature1", 0), std::invalid_argument);
    EXPECT_THROW(slot.NewCreature("creature13", 0), std::invalid_argument);
    EXPECT_EQ(slot.PoolId, "village11");  // a bad id leaves the village standing
    EXPECT_TRUE(slot.IsSolo());
    slot.NewCreature("creature_human1", 2);  // replaces the village
    EXPECT_TRUE(slot.IsCreature());
    // Replacing the model has to return the old one to its pool, exactly once.
    EXPECT_EQ(engine::Pools::DespawnedCount("Village", "village11"), 1);
    // The flag does not stop RemoveSolo itself; removal goes ahead and sets the flag back to true
    // for the next occupant.
    slot.Removable = false;
    slot.RemoveSolo();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(slot.Removable);
    EXPECT_TRUE(slot.IsCreature());  // the kind outlives the model
    EXPECT_EQ(slot.PoolId, "creature_human1");
    EXPECT_EQ(engine::Pools::DespawnedCount("Creature", "creature_human1"), 1);
}

// A village standing over several cells shows cottages on each cell it covers, turned or not, and on
// no other.
TEST_F(AttachObjectTest, VillagesDrawOverEveryCellTheyCover) {
    const HexMapTools::HexCoordinates at{0, 0};
    LandBlock* home = Block(at.x, at.y);
    std::array<LandBlock*, 6> ring{};
    for (int d = 0; d < 6; ++d) {
        const auto c = HexMapTools::HexUtility::GetNeighbour(at, d);
        ring[static_cast<std::size_t>(d)] = Block(c.x, c.y);
    }
    // A block's local -z axis points up. Removing that component from an offset leaves the
    // distance along the ground, so the height of a cottage does not matter.
    const glm::vec3 up = glm::normalize(land->transform()->TransformDirection({0.f, 0.f, -1.f}));
    const auto flat = [&](glm::vec3 p) { return p - up * glm::dot(p, up); };
    // These ids cover three, six, one and no neighbours, so both full and empty coverage are
    // tried.
    for (const char* id : {"village11", "village14", "village5", "village1"}) {
        for (int dir : {0, 2, -1}) {
            // Each call replaces the village from the previous round, so no removal is needed in
            // between.
            home->AttachObject->NewVillage(id, dir);
            for (LandBlock* n : ring) {
                // Coverage comes from the land's own lookup and drawing from the meshes, so the
                // check ties two separate sources together.
                const bool covered = land->GetOccupyByBlock(n) == home;
                bool drawn = false;
                for (auto* r :
                     home->AttachObject->GetSoloSceneObject()->GetComponentsInChildren<engine::MeshRenderer>(
                         true)) {
                    // The center of the mesh bounds is used because a mesh may lie away from its
                    // transform's origin.
                    const glm::vec3 p =
                        r->transform()->TransformPoint(0.5f * (r->mesh->boundsMin() + r->mesh->boundsMax()));
                    if (glm::length(flat(p - n->transform()->position())) < 0.3f) drawn = true;
                }
                // Equality works both ways: a covered cell without a cottage fails, and so does a
                // cottage on a cell that is not covered.
                EXPECT_EQ(drawn, covered)
                    << id << " turned " << dir << " at " << n->Coords.x << "," << n->Coords.y;
            }
        }
    }
}

TEST_F(AttachObjectTest, TrackInTheSlotTurnsThroughThePiece) {
    AttachObject& slot = *Block(0, 0)->AttachObject;
    TrackObject* track = slot.CreateAndOverwriteTrack(TrackType::Conner);
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(slot.IsTrack());
    EXPECT_EQ(slot.GetTrack(), track);
    slot.Rotate(-1);
    EXPECT_EQ(slot.Direction, 5);  // ports wrap, unlike villages
    EXPECT_EQ(track->Direction, 5);
    // This sets the start port to a given value instead of turning by steps, and the slot's
    // direction must follow the piece.
    slot.RotateTrackStartToPort(4);
    EXPECT_EQ(track->StartPort, 4);
    EXPECT_EQ(slot.Direction, track->Direction);
    slot.OffsetDirectionNotRotate(2);
    EXPECT_EQ(track->Direction, slot.Direction);

    // A bad type leaves the old piece in place.
    EXPECT_THROW(slot.CreateAndOverwriteTrack(static_cast<TrackType>(5)), ArgumentOutOfRangeError);
    // The same pointer after the throw shows that the type is checked before the old piece is
    // given up.
    EXPECT_EQ(slot.GetTrack(), track);

    TrackObject* straight = slot.CreateAndOverwriteTrack(TrackType::Straight);
    EXPECT_EQ(straight->Type, TrackType::Straight);
    // Both ways of overwriting pass: a piece changed in place causes no despawn, while a different
    // object means the old one went back once.
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", "Route"), straight == track ? 0 : 1);
    slot.ForceRemoveTrack();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetTrack(), nullptr);
}

TEST_F(AttachObjectTest, DisappearShrinksAndAReusedModelDoesNotKeepShrinking) {
    AttachObject& slot = *Block(0, 0)->AttachObject;
    slot.NewVillage("village3", 0);
    engine::Transform* model = slot.GetSoloSceneObject()->transform();
    // The first argument is the duration and the second the delay, so the scale must stay at 1
    // until the delay has passed.
    slot.Disappear(0.2f, 0.1f);
    Frames(4);  // still waiting on its delay
    EXPECT_EQ(model->localScale(), glm::vec3(1.f));
    Frames(30);
    EXPECT_EQ(model->localScale(), glm::vec3(0.f));

    slot.RemoveSolo();
    slot.NewVillage("village3", 1);
    // Without the same object coming back, the scale checks below would say nothing about state
    // left over from the earlier use.
    ASSERT_EQ(slot.GetSoloSceneObject()->transform(), model);  // the same pooled model
    EXPECT_EQ(model->localScale(), glm::vec3(1.f));
    slot.Disappear(1.f, 0.f);
    Frames(10);
    slot.RemoveSolo();  // half shrunk when it goes back
    slot.NewVillage("village3", 2);
    // Long enough for a shrink that survived the return to the pool to pull the reused model down
    // to 0.
    Frames(60);
    EXPECT_EQ(model->localScale(), glm::vec3(1.f));
}

}  // namespace
}  // namespace TamselPuzzle
