// Track pieces: ports, the height table, curves, floaters and the editor rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <glm/geometric.hpp>

#include "MaterialProbe.h"
#include "ObjectsFixture.h"
#include "engine/scene3d/Pools.h"
#include "ui/SolutionIcon.h"
#include "world/Port.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/ObjectModels.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {
namespace {

using TrackObjectTest = ObjectsTest;

// Places track pieces on blocks and checks how shape, direction and level decide their ports,
// their curve and their model. A table of unturned shapes drives several tests, and each new piece
// overwrites the one before it in the same slot. The height test relies on an order of calls: the
// level change swaps the shape and returns an offset, and only the following Rotate brings the
// ports back to where they were. The remaining tests cover what pooling must clear, when floaters
// appear, and how the editor mode governs solution icons, editing and the locked look.
struct ShapeRow {
    TrackType type;
    const char* poolId;
    int start;
    int end;
    int startLevel;
};

// Ports are those at direction 0. In each shape the high end, if there is one, is the start, so
// startLevel is enough and the end is expected at level 0.
const ShapeRow kShapes[] = {
    {TrackType::Straight, "RouteStraight", 1, 4, 0},
    {TrackType::Conner, "RouteConner", 1, 3, 0},
    {TrackType::Slope, "RouteSlope", 1, 4, 1},
    {TrackType::SlopeConner, "RouteSlopeConner", 0, 4, 1},
    {TrackType::SlopeConnerCounter, "RouteSlopeConnerCounter", 0, 2, 1},
};

TEST_F(TrackObjectTest, BasePortsAndTurningTheStartToEveryPort) {
    AttachObject& slot = *Block(0, 0)->AttachObject;
    for (const ShapeRow& row : kShapes) {
        SCOPED_TRACE(row.poolId);
        EXPECT_EQ(TrackObject::GetPoolId(row.type), row.poolId);
        EXPECT_EQ(TrackObject::GetType(row.poolId), row.type);
        TrackObject* t = slot.CreateAndOverwriteTrack(row.type);
        EXPECT_EQ(t->Direction, 0);
        EXPECT_EQ(t->StartPort, row.start);
        EXPECT_EQ(t->EndPort, row.end);
        EXPECT_EQ(t->ModelObject->name(), row.poolId);
        EXPECT_EQ(t->GetLocalLevel(TrackSide::Start), row.startLevel);
        EXPECT_EQ(t->GetLocalLevel(TrackSide::End), 0);
        // The distance from start to end, counted round the six ports, must survive any turn.
        // SlopeConnerCounter spans 2, and with its start turned to port 5 its end is port 1: (1 -
        // 5 + 6) % 6 = 2. Adding 6 keeps the remainder from going negative.
        const int span = (row.end - row.start + 6) % 6;
        for (int p = 0; p < 6; ++p) {
            t->RotateStartTo(p);
            EXPECT_EQ(t->StartPort, p);
            EXPECT_EQ((t->EndPort - t->StartPort + 6) % 6, span);
            // The engine may report a turn as a negative angle, so it is brought into 0 to 360
            // before the comparison. Direction 4 must read 240 degrees, whether it comes back as
            // 240 or as -120.
            EXPECT_FLOAT_EQ(std::fmod(t->ModelObject->transform()->localEulerAngles().z + 360.f, 360.f),
                            60.f * t->Direction);
        }
    }
}

TEST_F(TrackObjectTest, PortQueriesAndTheirErrors) {
    TrackObject* t = Block(0, 0)->AttachObject->CreateAndOverwriteTrack(TrackType::Slope);
    // Each direction step lowers the port numbers by one, wrapping at six. The slope's base ports
    // 1 and 4 become 1 - 2 = -1, which is port 5, and 4 - 2 = 2.
    t->SetDirection(2);  // start 5, end 2
    EXPECT_EQ(t->GetOtherExitPort(5), 2);
    EXPECT_EQ(t->GetOtherExitPort(2), 5);
    EXPECT_EQ(t->GetOtherExitPort(0), 5);  // a port it does not use gives the start
    EXPECT_EQ(t->GetPortLevel(5), 1);
    EXPECT_EQ(t->GetPortLevel(2), 0);
    // A port the piece does not use reports level 0, the same as a low end, so the level alone
    // does not tell whether the piece is connected there.
    EXPECT_EQ(t->GetPortLevel(0), 0);
    EXPECT_TRUE(t->IsConnectedToPort(2));
    EXPECT_FALSE(t->IsConnectedToPort(3));
    EXPECT_EQ(t->GetNeighbourCoordsFromPort(5), (HexMapTools::HexCoordinates{-1, 1}));

    EXPECT_THROW(TrackObject::GetPoolId(static_cast<TrackType>(5)), ArgumentOutOfRangeError);
    EXPECT_THROW(TrackObject::GetType("RouteLoop"), ArgumentOutOfRangeError);
    EXPECT_THROW(t->RotateStartTo(6), ArgumentOutOfRangeError);
    EXPECT_THROW(t->SetDirection(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(t->GetNeighbourCoordsFromPort(6), std::out_of_range);
    // The refused turns above must not leave the piece half turned: it still has the direction set
    // at the start.
    EXPECT_EQ(t->Direction, 2);
    t->Type = static_cast<TrackType>(9);  // a damaged piece never reads past the table
    EXPECT_THROW(t->GetLocalLevel(TrackSide::Start), ArgumentOutOfRangeError);
    // The valid shape is put back so that later use of the piece does not run into the range
    // check.
    t->Type = TrackType::Slope;
}

TEST_F(TrackObjectTest, HeightChangesKeepDirectionAndLandOnTheOldPorts) {
    using S = TrackSide;
    using C = TrackLevelChange;
    using T = TrackType;
    // Each row gives the shape after the change and the direction steps the caller must then add.
    // Raising the end of a straight piece at direction 0 lifts port 4. A slope is high at its
    // start, base port 1, so three steps are needed: 1 - 3 = -2, which is port 4. Rows that keep
    // their shape with offset 0 are changes that have no effect, such as lowering an end already
    // at level 0 or raising one already at level 1.
    const struct {
        T from;
        S side;
        C change;
        T to;
        int offset;
    } rows[] = {
        {T::Straight, S::Start, C::Up, T::Slope, 0},
        {T::Straight, S::End, C::Up, T::Slope, 3},
        {T::Straight, S::Start, C::Down, T::Straight, 0},
        {T::Straight, S::End, C::Down, T::Straight, 0},
        {T::Conner, S::Start, C::Up, T::SlopeConnerCounter, -1},
        {T::Conner, S::End, C::Up, T::SlopeConner, 3},
        {T::Conner, S::End, C::Down, T::Conner, 0},
        {T::Slope, S::Start, C::Up, T::Slope, 0},
        {T::Slope, S::Start, C::Down, T::Straight, 0},
        {T::Slope, S::End, C::Up, T::Straight, 0},
        {T::Slope, S::End, C::Down, T::Slope, 0},
        {T::SlopeConner, S::Start, C::Down, T::Conner, 3},
        {T::SlopeConner, S::End, C::Up, T::Conner, 3},
        {T::SlopeConner, S::Start, C::Up, T::SlopeConner, 0},
        {T::SlopeConnerCounter, S::Start, C::Down, T::Conner, 1},
        {T::SlopeConnerCounter, S::End, C::Up, T::Conner, 1},
        {T::SlopeConnerCounter, S::End, C::Down, T::SlopeConnerCounter, 0},
    };
    AttachObject& slot = *Block(0, 0)->AttachObject;
    for (const auto& row : rows) {
        // Every direction is tried because the offset must work from each one, including those
        // where the turn wraps past 5 or below 0.
        for (int dir = 0; dir < 6; ++dir) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(row.from) << " side " << static_cast<int>(row.side) << " change "
                         << static_cast<int>(row.change) << " dir " << dir);
            TrackObject* t = slot.CreateAndOverwriteTrack(row.from);
            t->SetDirection(dir);
            // A set, because start and end may trade places: a straight piece with ports 1 and 4
            // whose end is raised becomes a slope that starts at 4 and ends at 1.
            const std::set<int> oldPorts{t->StartPort, t->EndPort};
            // Read before the change, since the new shape has other base ports and StartPort and
            // EndPort will no longer tell which port was raised.
            const int raisedPort = row.side == S::Start ? t->StartPort : t->EndPort;
            const int offset = t->ChangeLevelAndGetRotateOffset(row.side, row.change);
            EXPECT_EQ(offset, row.offset);
            EXPECT_EQ(t->Type, row.to);
            EXPECT_EQ(t->Direction, dir);  // the new shape keeps the old direction
            // The offset can be negative, so Rotate has to wrap. A corner at direction 0 with its
            // start raised gets -1 and ends at direction 5, where the new base ports 0 and 2 land
            // on the old ports 1 and 3.
            t->Rotate(offset);
            EXPECT_EQ((std::set<int>{t->StartPort, t->EndPort}), oldPorts);
            // A raised end that makes a slope is the new shape's high start.
            if (row.to != row.from && TrackObject::Shape(row.to).startLevel == 1) {
                EXPECT_EQ(t->StartPort, raisedPort);
            }
        }
    }
}

TEST_F(TrackObjectTest, ReusedPieceStartsUnturned) {
    AttachObject& slot = *Block(0, 0)->AttachObject;
    TrackObject* t = slot.CreateAndOverwriteTrack(TrackType::Conner);
    // The turn, the map flag and the solution mark are all set so that anything left behind by the
    // removal would show in the reused piece.
    t->Rotate(2);
    t->SetLoadedFromMap(true);
    t->ToolMarkSolution();
    slot.ForceRemoveTrack();
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FALSE(t->IsLoadedFromMap());
    EXPECT_FALSE(t->IsInSolution());
    TrackObject* again = slot.CreateAndOverwriteTrack(TrackType::Straight);
    EXPECT_EQ(again, t);  // taken from the pool
    EXPECT_EQ(again->Direction, 0);
    EXPECT_EQ(again->StartPort, 1);
    EXPECT_EQ(again->EndPort, 4);
    // The piece itself is reused across shapes, but its model is pooled by shape. The corner model
    // stays behind in its pool while the straight piece takes a model of its own.
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", "RouteConner"), 1);
}

TEST_F(TrackObjectTest, CurvesRunEdgeToCentreToEdgeAtAnEvenSpeed) {
    LandBlock* block = Block(1, -2);
    LandBlock* next = Block(2, -2);  // across port 1 (E)
    const glm::vec3 centre = block->transform()->position();
    for (const ShapeRow& row : kShapes) {
        SCOPED_TRACE(row.poolId);
        TrackObject* t = block->AttachObject->CreateAndOverwriteTrack(row.type);
        // A turned piece shows that the curve follows the current ports and not the base ones: the
        // straight shape now starts at port 4 and ends at port 1.
        t->SetDirection(3);
        const glm::vec3 start = t->GetPathPos(0.f, true);
        const glm::vec3 mid = t->GetPathPos(0.5f, true);
        const glm::vec3 end = t->GetPathPos(1.f, true);
        // Height runs along negative z, so a start at level 1 lies one LevelHeight below zero in
        // z. For flat shapes the vector is zero.
        const glm::vec3 up(0.f, 0.f, -TrackObject::Shape(row.type).startLevel * LandBlock::LevelHeight);
        EXPECT_LT(glm::distance(start, centre + ObjectModels::PortEdge(t->StartPort) + up), 1e-4f);
        EXPECT_LT(glm::distance(end, centre + ObjectModels::PortEdge(t->EndPort)), 1e-4f);
        // Only x and y are compared, since halfway along a slope the height is not that of the
        // block's centre.
        EXPECT_LT(glm::distance(glm::vec3(mid.x, mid.y, 0.f), glm::vec3(centre.x, centre.y, 0.f)), 1e-3f);
        // Progress is measured in the direction of travel, so 0.2 backward and 0.8 forward are the
        // same point on the piece.
        EXPECT_LT(glm::distance(t->GetPathPos(0.2f, false), t->GetPathPos(0.8f, true)), 1e-4f);

        // Even steps in progress are even steps along the track.
        float minStep = 1e9f, maxStep = 0.f;
        // Twenty equal steps of progress are measured as straight distances, and the longest may
        // exceed the shortest by at most 5 percent. Uneven steps would make a car speed up and
        // slow down within one piece.
        for (int i = 0; i < 20; ++i) {
            const float d = glm::distance(t->GetPathPos(i / 20.f, true), t->GetPathPos((i + 1) / 20.f, true));
            minStep = std::min(minStep, d);
            maxStep = std::max(maxStep, d);
        }
        EXPECT_LT(maxStep - minStep, 0.05f * maxStep);

        // Cars look along the way they travel.
        const glm::vec3 along = glm::normalize(t->GetPathPos(0.3f, true) - t->GetPathPos(0.26f, true));
        // Local z is the car's forward axis. The sample at 0.28 lies in the middle of the 0.26 to
        // 0.30 stretch, so the chord is close to the tangent there.
        EXPECT_GT(glm::dot(t->GetPathRot(0.28f, true) * glm::vec3(0, 0, 1), along), 0.99f);
        // Backward 0.72 is the same place as forward 0.28, so the car must look exactly the other
        // way.
        EXPECT_GT(glm::dot(t->GetPathRot(0.72f, false) * glm::vec3(0, 0, 1), -along), 0.99f);
    }
    // Edges of neighbouring cells meet.
    EXPECT_LT(glm::distance(centre + ObjectModels::PortEdge(1),
                            next->transform()->position() + ObjectModels::PortEdge(Port::GetOpposite(1))),
              1e-4f);
}

TEST_F(TrackObjectTest, SampledPosesFollowTheCurveAsThePieceTurnsAndRises) {
    LandBlock* block = Block(1, -2);
    for (const ShapeRow& row : kShapes) {
        SCOPED_TRACE(row.poolId);
        TrackObject* t = block->AttachObject->CreateAndOverwriteTrack(row.type);
        // Each change moves the piece's curve: no pose may come from before it.
        const std::function<void()> changes[] = {[] {}, [&] { t->SetDirection(2); },
                                                 [&] { block->SetLevelAndHeight(3); },
                                                 [&] { t->SetDirection(5); }};
        // The changes add up: the fresh piece is checked first, then the piece at direction 2,
        // then raised to level 3, then at direction 5 while still raised.
        for (const auto& change : changes) {
            change();
            for (bool forward : {true, false}) {
                // Both ends and the middle are tested along with values between them, since
                // GetPathPose has to agree with GetCurvePose at any progress.
                for (float progress : {0.f, 0.013f, 0.25f, 0.5f, 0.61f, 0.999f, 1.f}) {
                    glm::vec3 pos, exactPos;
                    glm::quat rot, exactRot;
                    t->GetPathPose(progress, forward, pos, rot);
                    t->GetCurvePose(progress, forward, exactPos, exactRot);
                    EXPECT_LT(glm::distance(pos, exactPos), 1e-4f)
                        << progress << (forward ? " fwd" : " back");
                    // A quaternion and its negative are the same rotation, so the sign of the dot
                    // product is ignored.
                    EXPECT_GT(std::fabs(glm::dot(rot, exactRot)), 0.9999f) << progress;
                }
            }
        }
        // All shapes share this block, so it is lowered again before the next one is placed.
        block->SetLevelAndHeight(0);
    }
}

TEST_F(TrackObjectTest, FloatersOnlyOnPlainWater) {
    LandBlock* water = Block(0, 0, false);
    TrackObject* t = water->AttachObject->CreateAndOverwriteTrack(TrackType::Straight);
    EXPECT_EQ(t->FloaterCount(), 1);
    // Updating an unchanged block must not add a second floater.
    t->UpdateToBlock();
    EXPECT_EQ(t->FloaterCount(), 1);
    land->SetBlockRotatable(water, 2, false);
    t->UpdateToBlock();
    EXPECT_EQ(t->FloaterCount(), 0);
    land->SetBlockNotRotatable(water, false);
    t->UpdateToBlock();
    EXPECT_EQ(t->FloaterCount(), 1);
    water->EditToEarth();
    t->UpdateToBlock();
    EXPECT_EQ(t->FloaterCount(), 0);
    // One floater in the pool after two removals means the second one shown was the first one
    // taken back out, not a new object.
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", "floater"), 1);

    LandBlock* turnWater = Block(1, 0, false);
    land->SetBlockRotatable(turnWater, 1, false);
    // The rule already holds when the piece is created, without a call to UpdateToBlock.
    EXPECT_EQ(turnWater->AttachObject->CreateAndOverwriteTrack(TrackType::Conner)->FloaterCount(), 0);
}

TEST_F(TrackObjectTest, SolutionIconAndModifyRuleFollowTheMode) {
    TrackObject* t = Block(0, 0)->AttachObject->CreateAndOverwriteTrack(TrackType::Straight);
    ASSERT_NE(t->solutionIcon, nullptr);
    EXPECT_FALSE(t->solutionIcon->IsShown());
    t->ToolMarkSolution();
    EXPECT_TRUE(t->solutionIcon->IsShown());
    LevelManager::Mode = LevelEditorMode::Level;
    t->UpdateSolutionIcon();
    EXPECT_FALSE(t->solutionIcon->IsShown());
    // Level mode only hides the icon; the mark itself is kept.
    EXPECT_TRUE(t->IsInSolution());

    EXPECT_TRUE(t->CanModify());
    t->SetLoadedFromMap(true);
    // Outside the editor, a piece that came with the map is fixed, while the same piece without
    // that flag could be changed two lines earlier.
    EXPECT_FALSE(t->CanModify());
    LevelManager::Mode = LevelEditorMode::Editor;
    EXPECT_TRUE(t->CanModify());
    EditorCore::TestMode = true;
    EXPECT_FALSE(t->CanModify());
    // Leaving the map clears the loaded flag, so the piece can be changed even though test mode is
    // still on.
    t->OnRemoveFromMap();
    EXPECT_TRUE(t->CanModify());
}

TEST_F(TrackObjectTest, LockSwapsTheMaterialOfTheVisibleModel) {
    TrackObject* t = Block(0, 0)->AttachObject->CreateAndOverwriteTrack(TrackType::Conner);
    auto* renderer =
        t->ModelObject->transform()->Find("final")->gameObject()->GetComponent<engine::MeshRenderer>();
    t->SetLock(true);
    EXPECT_EQ(renderer->sharedMaterial(), global->GetMaterial(global->assets.matLocked));
    // The piece was never unlocked, so the removal itself must give the model its normal material
    // back; otherwise the locked look would return with it from the pool.
    t->OnLayerObjectRemove();
    EXPECT_EQ(renderer->sharedMaterial(), global->GetMaterial(global->assets.matTrack));
}

}  // namespace
}  // namespace TamselPuzzle
