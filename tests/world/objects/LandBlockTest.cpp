// A block's column of pieces, its level guard, visibility, turn flag and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../LandFixture.h"
#include "MaterialProbe.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshRenderer.h"
#include "world/Port.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

// Lists the local depth of each slot in the column, with -1 for an empty one; the pieces checked
// here sit at 0 or deeper, so the marker cannot be mistaken for a depth.
std::vector<float> pieceZ(const LandBlock::Column& col) {
    std::vector<float> z;
    for (auto* p : col) z.push_back(p ? p->transform()->localPosition().z : -1.f);
    return z;
}

// The depth indices of the pieces present in the active column.
std::vector<int> present(const LandBlock& b) {
    std::vector<int> k;
    for (int i = 0; i < LandBlock::ColumnSlots; ++i)
        if (b.ActiveColumn()[i]) k.push_back(i);
    return k;
}

// Local z grows downwards, so a larger value means a deeper base.
float baseZ(const LandBlock& b) {
    return b._blockBase->transform()->localPosition().z;
}

// How deep a piece's mesh reaches in the block's frame (z grows downwards): its top and its bottom.
std::pair<float, float> depthSpan(const LandBlock& b, engine::GameObject* piece) {
    auto* r = piece->GetComponentInChildren<engine::MeshRenderer>(true);
    // Goes from the mesh to the world and from there into the block's frame, so spans of blocks on
    // different cells or levels can be compared directly.
    const glm::mat4 toBlock =
        glm::inverse(b.transform()->localToWorldMatrix()) * r->transform()->localToWorldMatrix();
    const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
    // Starting values far outside any real depth, so the first corner replaces both.
    float top = 1e9f, bottom = -1e9f;
    // The three bits of i choose low or high on each axis: i = 5 takes hi.x, lo.y and hi.z. All
    // eight corners are needed because a turned piece may have its extreme depth at any of them.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 c{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        const float z = (toBlock * glm::vec4(c, 1.f)).z;
        top = std::min(top, z), bottom = std::max(bottom, z);
    }
    return {top, bottom};
}

}  // namespace

TEST_F(LandTest, ColumnKeepsOnePieceAndBaseBelowTheGroundWhenLowered) {
    // Recording has to start before the first block is made, or its spawns would be missing from
    // the counts below.
    RecordPool();
    LandBlock* b = Block({0, 0});
    EXPECT_EQ(spawns["LandBlock"], 1);
    EXPECT_EQ(present(*b), (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(b->_normalBlockList[0]->transform()->localPosition().z, 0.4f);
    EXPECT_EQ(b->_normalBlockList[0]->name(), "Block_stantic");
    EXPECT_FLOAT_EQ(baseZ(*b), 0.4f);

    // Piece k lies at 0.4 * (k + 1), so raising to level 1 adds piece 1 at 0.8 and moves the base
    // down to the same depth.
    ASSERT_TRUE(b->Raise());
    EXPECT_EQ(present(*b), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(pieceZ(b->_normalBlockList)[1], 0.8f);
    EXPECT_FLOAT_EQ(baseZ(*b), 0.8f);

    MouseUX::LeftClickFrame = 7;  // a new press
    ASSERT_TRUE(b->Lower());
    // Lowering to level 0 keeps one piece more than the level needs, and the base stays where the
    // raise put it.
    EXPECT_EQ(present(*b), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(baseZ(*b), 0.8f);

    b->SetLevelAndHeight(5);
    b->SetLevelAndHeight(1);
    // Level 5 fills slots 0 to 5 and puts the base at 0.4 * 6 = 2.4. Back at level 1, slots 0 and
    // 1 are needed and slot 2 is the one kept below the ground.
    EXPECT_EQ(present(*b), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(baseZ(*b), 2.4f);
    // The block itself moves up by 0.4 per level, which is negative in local z.
    EXPECT_FLOAT_EQ(b->transform()->localPosition().z, -0.4f);
    // Pieces 3..5 went back to the pool, none leaked.
    EXPECT_EQ(spawns["Block_stantic"] - despawns["Block_stantic"], 3);
    // The base is moved with the level, never spawned again.
    EXPECT_EQ(spawns["block_base"], 1);
}

TEST_F(LandTest, RaiseAndLowerChangeOneLevelPerPress) {
    LandBlock* b = Block({0, 0});
    MouseUX::LeftClickFrame = 3;
    EXPECT_TRUE(b->Raise());
    EXPECT_FALSE(b->Raise());  // same press
    EXPECT_EQ(b->Level, 1);

    // Setting the level directly is not bound to a mouse press, so it works although press 3 is
    // already used.
    b->SetLevelAndHeight(9);
    MouseUX::LeftClickFrame = 4;
    EXPECT_FALSE(b->Raise());  // at the top, but the press is taken
    // The refused raise has used up press 4, so a lower in the same press is refused too and the
    // level stays at 9.
    EXPECT_FALSE(b->Lower());
    EXPECT_EQ(b->Level, 9);

    // No mouse press ever recorded: no limit.
    MouseUX::LeftClickFrame = 0;
    // Both frames are 0 and thus equal, which would normally count as the same press; 0 has to
    // mean that no press was recorded.
    b->_modifyClickedFrame = 0;
    EXPECT_TRUE(b->Lower());
    EXPECT_TRUE(b->Lower());
    EXPECT_EQ(b->Level, 7);
}

TEST_F(LandTest, HidingDropsTheLevelAndShowingKeepsIt) {
    LandBlock* b = Block({0, 0}, 4);
    b->SetVisible(false);
    EXPECT_FALSE(b->VisibleModelRoot->activeSelf());
    // The level is dropped at once on hiding, so showing the block again brings it back at level
    // 0, not 4.
    EXPECT_EQ(b->Level, 0);
    b->SetVisible(true);
    EXPECT_TRUE(b->VisibleModelRoot->activeSelf());
    EXPECT_EQ(b->Level, 0);
}

TEST_F(LandTest, OptimizeDropsHiddenPiecesAndNeighboursRefillWhenLowered) {
    LandBlock* b = Block({0, 0}, 3);
    // The lowest neighbour decides how much of the side can be seen. With own level 3 and lowest
    // neighbour 2, the pieces kept are 3 - 2 + 1 = 2.
    const int levels[6] = {2, 4, 5, 3, 3, 6};
    std::vector<LandBlock*> ns;
    for (int d = 0; d < 6; ++d)
        ns.push_back(Block(HexMapTools::HexUtility::GetNeighbour({0, 0}, d), levels[d]));
    EXPECT_TRUE(b->Optimize());
    EXPECT_EQ(present(*b), (std::vector<int>{0, 1}));

    // Lowering a neighbour uncovers the side: the block fills it again.
    MouseUX::LeftClickFrame = 1;
    ns[0]->Lower();
    // The neighbour went from 2 to 1, which uncovers only slot 2, but the column is filled up
    // completely.
    EXPECT_EQ(present(*b), (std::vector<int>{0, 1, 2, 3}));

    LandBlock* lone = Block({5, 5}, 3);
    // With a neighbour missing the side is open, so nothing may be dropped and the call reports
    // false.
    EXPECT_FALSE(lone->Optimize());  // neighbours missing
    EXPECT_EQ(present(*lone), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LandTest, HidingANeighbourRefillsTheSide) {
    LandBlock* b = Block({0, 0}, 2);
    std::vector<LandBlock*> ns;
    for (int d = 0; d < 6; ++d) ns.push_back(Block(HexMapTools::HexUtility::GetNeighbour({0, 0}, d), 2));
    ASSERT_TRUE(b->Optimize());
    // All neighbours are level with the block, so only the top piece can be seen.
    EXPECT_EQ(present(*b), (std::vector<int>{0}));
    // Hiding drops the neighbour to level 0 and opens the side, so the block has to refill without
    // being asked.
    ns[3]->SetVisible(false);
    EXPECT_EQ(present(*b), (std::vector<int>{0, 1, 2}));

    // A neighbour with a whole column keeps its base where its last raise put it.
    ns[0]->SetLevelAndHeight(5);
    ns[0]->SetLevelAndHeight(1);
    // This cell is also next to ns[0], so ns[0] is asked to refill; its column is already whole
    // and its base must not move.
    ns[1]->SetVisible(false);
    EXPECT_FLOAT_EQ(baseZ(*ns[0]), 2.4f);
}

TEST_F(LandTest, WaterAndTurnBlocksHaveTheShortTopPiece) {
    LandBlock* w = land->AddNewBlock({0, 0}, false);
    EXPECT_TRUE(w->IsWater());
    EXPECT_EQ(w->_normalBlockList[0]->name(), "block_lower");
    // The short piece sits at 0 instead of the 0.4 of an earth piece, because its mesh reaches a
    // different depth.
    EXPECT_FLOAT_EQ(w->_normalBlockList[0]->transform()->localPosition().z, 0.f);

    LandBlock* t = Block({1, 0}, 1);
    // A turn block shows its own column in place of the normal one. Groups count from 1 and the
    // color list from 0, so group 2 is painted with entry 1.
    t->SetRotatable(2);
    EXPECT_TRUE(t->modelRootMovable->activeSelf());
    EXPECT_FALSE(t->modelRootNormal->activeSelf());
    EXPECT_EQ(t->_rotateBlockList[0]->name(), "block_lower");
    EXPECT_EQ(t->_rotateBlockList[1]->name(), "Block_stantic");
    ASSERT_NE(t->_rotateTransform, nullptr);
    EXPECT_EQ(MaterialProbe::Paint(t->_rotateTransform->GetComponentInChildren<engine::MeshRenderer>(true)),
              global->settings.groupColorList[1]);
    t->SetLock(true);
    EXPECT_EQ(MaterialProbe::Paint(t->_rotateTransform->GetComponentInChildren<engine::MeshRenderer>(true)),
              glm::vec4(10.f, 10.f, 12.f, 255.f) / 255.f);
    // Selection is painted over the lock color, although the lock was set first.
    t->SetSelect(true);
    EXPECT_EQ(MaterialProbe::Paint(t->_rotateTransform->GetComponentInChildren<engine::MeshRenderer>(true)),
              glm::vec4(0.f, 166.f, 20.f, 255.f) / 255.f);
    EXPECT_EQ(t->highlightObject, t->gameObject());
    // Ending the selection brings back the group color, not the lock color that was showing before
    // it.
    t->OnLayerObjectRemove();
    EXPECT_EQ(MaterialProbe::Paint(t->_rotateTransform->GetComponentInChildren<engine::MeshRenderer>(true)),
              global->settings.groupColorList[1]);
    EXPECT_THROW(t->SetRotatable(6), ArgumentOutOfRangeError);
    EXPECT_THROW(t->SetRotatable(0), ArgumentOutOfRangeError);
    // Leaving the turn state drops the turning part and puts the logic group back to 1.
    t->SetNotRotatable();
    EXPECT_EQ(t->_rotateTransform, nullptr);
    EXPECT_EQ(t->LogicGroup, 1);
}

// The short top piece of water and turn blocks has its top where an earth block has its own and rests on
// the base below it, with no gap under it.
TEST_F(LandTest, WaterAndTurnTopPiecesSitOnTheirBlock) {
    LandBlock* earth = Block({0, 0});
    LandBlock* water = land->AddNewBlock({2, 0}, false);
    LandBlock* turn = Block({4, 0});
    turn->SetRotatable(1);
    const auto [earthTop, earthBottom] = depthSpan(*earth, earth->_normalBlockList[0]);
    // The base's top is the depth that the short pieces have to reach.
    const float baseTop = depthSpan(*earth, earth->_blockBase).first;
    for (auto [block, piece] :
         {std::pair{water, water->_normalBlockList[0]}, {turn, turn->_rotateBlockList[0]}}) {
        SCOPED_TRACE(piece->name() + (block == turn ? " on the turn block" : " on the water block"));
        const auto [top, bottom] = depthSpan(*block, piece);
        EXPECT_NEAR(top, earthTop, 1e-4f) << "level with an earth block's top";
        // With z growing downwards, a bottom at or beyond the base's top leaves no gap, and one no
        // deeper than an earth piece's bottom does not stick out.
        EXPECT_GE(bottom, baseTop - 1e-4f) << "down to the base";
        EXPECT_LE(bottom, earthBottom + 1e-4f) << "not through the base";
    }
}

TEST_F(LandTest, BuildingDirectionsFollowTheTrack) {
    struct Case {
        bool track;
        int dir;
        int stored;
    };
    // Without a track the direction is stored mirrored, (6 - dir) % 6, so 1 becomes 5 and 0 stays
    // 0. On a track it is stored as given.
    for (Case c : {Case{false, 1, 5}, Case{true, 1, 1}, Case{false, 0, 0}, Case{true, 4, 4}}) {
        // The row depends on whether there is a track, which gives each case a cell of its own.
        LandBlock* b = Block({c.dir, c.track ? 3 : -3});
        if (c.track) land->OverwriteTrack(b, TrackType::Straight, false, false);
        b->BuildStation(StationType::Scale, c.dir);
        EXPECT_EQ(b->Station->Direction, c.stored) << "track " << c.track << " dir " << c.dir;
    }
    LandBlock* g = Block({7, 7});
    EXPECT_TRUE(g->BuildGate(2));
    // A gate without a track follows the same mirroring: 6 - 2 = 4.
    EXPECT_EQ(g->Station->Direction, 4);
    LandBlock* curved = Block({8, 7});
    land->OverwriteTrack(curved, TrackType::Conner, false, false);
    // A portal is refused on a curved track, and the refusal must leave the station slot empty.
    EXPECT_FALSE(curved->BuildPortal(1));
    EXPECT_TRUE(curved->Station->IsEmpty());
}

TEST_F(LandTest, TurnFlagFromTheMapIsFixedOutsideThePlainEditor) {
    LandBlock* b = Block({0, 0});
    b->RotatableLoadedFromMap = true;
    struct Case {
        LevelEditorMode mode;
        bool test;
        bool canModify;
    };
    // A turn flag that came with the map may be changed only in the editor while it is not in test
    // mode.
    for (Case c : {Case{LevelEditorMode::Editor, false, true}, Case{LevelEditorMode::Editor, true, false},
                   Case{LevelEditorMode::Level, false, false}, Case{LevelEditorMode::Free, false, false}}) {
        LevelManager::Mode = c.mode;
        EditorCore::TestMode = c.test;
        EXPECT_EQ(b->CanModifyRotatable(), c.canModify);
    }
    // A flag that did not come from the map stays changeable even in level mode.
    b->RotatableLoadedFromMap = false;
    LevelManager::Mode = LevelEditorMode::Level;
    EXPECT_TRUE(b->CanModifyRotatable());
}

TEST_F(LandTest, DirectionOffsetsTurnTheAttachmentAndResetTurnsBack) {
    LandBlock* b = Block({0, 0});
    TrackObject* t = land->OverwriteTrack(b, TrackType::Straight, false, false);
    b->SetRotatable(1);
    // Changes the stored direction and the ports but not the model: 0 - 2 wraps to 4, and the
    // model turns only with the animation below.
    b->OffsetDirectionNotRotate(-2);
    EXPECT_EQ(b->Direction, 4);
    EXPECT_EQ(t->StartPort, Port::Offset(1, 2));  // ports follow the block's turn
    b->AnimateRotateToCurrent();
    Frames(30);
    // Direction 4 stands for 4 * 60 = 240 degrees about z.
    glm::quat want = engine::Transform::Euler({0.f, 0.f, 240.f});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(b->rotationObject->transform()->localRotation(), want)), 1.f, 1e-4f);
    // Takes effect without any frames passing, and carries the track's start port back to 1 along
    // with the model.
    b->ResetRotation();
    EXPECT_EQ(b->Direction, 0);
    EXPECT_EQ(t->StartPort, 1);
    EXPECT_NEAR(std::abs(b->rotationObject->transform()->localRotation().w), 1.f, 1e-5f);
    b->RotateRouteStartToPort(3);
    EXPECT_EQ(t->StartPort, 3);
    // Ports outside 0 to 5 are refused, not wrapped, and the start port stays as it was.
    for (int port : {-1, 6, 9}) EXPECT_THROW(b->RotateRouteStartToPort(port), ArgumentOutOfRangeError);
    EXPECT_EQ(t->StartPort, 3);
}

TEST_F(LandTest, AReusedBlockEndsAtItsRestingHeight) {
    LandBlock* b = Block({0, 0});
    const float restY = b->transform()->position().y;
    b->Disappear(0.5f, 0.f);
    Frames(10);  // cut off mid-way
    // The block goes back to the pool while it is still moving, so both its height and its running
    // animation could carry over.
    land->Reset();
    LandBlock* again = land->AddNewBlock({0, 0}, true);
    ASSERT_EQ(again, b);  // the same object from the pool
    // Gives an animation left running from the earlier use time to show itself by moving the
    // block.
    Frames(60);
    EXPECT_FLOAT_EQ(again->transform()->position().y, restY);

    // Appear from wherever a cut-off move left it still ends at rest.
    again->Disappear(0.5f, 0.f);
    Frames(5);
    // Starts while the block is part way down, so its end point has to be the resting height and
    // not the place it starts from.
    again->Appear(0.2f, 0.f);
    EXPECT_TRUE(again->IsTweenPlaying());
    Frames(30);
    EXPECT_FALSE(again->IsTweenPlaying());
    EXPECT_NEAR(again->transform()->position().y, restY, 1e-5f);
}

// A block keeps its top piece and base in the pool; whatever else it had on the last map stays behind.
TEST_F(LandTest, AReusedBlockComesBackWithOnlyItsTopPieceAndBase) {
    struct Case {
        bool earth;
        const char* top;
        float topZ;
    };
    for (const Case& c : {Case{true, "Block_stantic", 0.4f}, Case{false, "block_lower", 0.f}}) {
        SCOPED_TRACE(c.top);
        LandBlock* b = Block({0, 0}, 3);
        // Together with level 3 and the change to water, this fills both columns and alters the
        // top piece, so there is something of each kind to leave behind.
        land->SetBlockRotatable(b, 2, false);
        b->LoadToWater();
        engine::GameObject* base = b->_blockBase;
        land->Reset();
        // Clearing after the reset leaves only the spawns made by the reuse in the counts.
        spawns.clear();
        RecordPool();
        LandBlock* again = land->AddNewBlock({0, 0}, c.earth);
        ASSERT_EQ(again, b);
        EXPECT_EQ(present(*again), (std::vector<int>{0}));
        EXPECT_EQ(again->_normalBlockList[0]->name(), c.top);
        EXPECT_FLOAT_EQ(again->_normalBlockList[0]->transform()->localPosition().z, c.topZ);
        EXPECT_TRUE(again->_normalBlockList[0]->activeInHierarchy());
        EXPECT_EQ(again->_blockBase, base);
        EXPECT_FLOAT_EQ(baseZ(*again), 0.4f);
        for (engine::GameObject* p : again->_rotateBlockList) EXPECT_EQ(p, nullptr);
        // The base and an earth top piece have to come along with the pooled block, so neither may
        // be spawned again.
        EXPECT_EQ(spawns["block_base"] + spawns["Block_stantic"], 0);
        // Frees the cell and returns the block, so the next case starts from the same pooled
        // object.
        land->Reset();
    }
}

TEST_F(LandTest, ShineFlashesThePieceMaterialAndEndsDark) {
    LandBlock* b = Block({0, 0}, 1);
    auto* r = b->_normalBlockList[0]->GetComponentInChildren<engine::MeshRenderer>(true);
    // Taken before the flash, because the renderer may hold a material of its own afterwards.
    auto shared = r->sharedMaterial();
    LandBlock::BlockShortShine(b->gameObject());
    Frames(9);  // half way
    const glm::vec4 mid = MaterialProbe::Color(r, LandBlock::EmissionColor);
    EXPECT_GT(mid.x, 0.05f);
    // Part way through, the color has to lie strictly between dark and the full shine color.
    EXPECT_LT(mid.x, b->shineColor.x);
    Frames(20);
    EXPECT_EQ(MaterialProbe::Color(r, LandBlock::EmissionColor), glm::vec4(0.f, 0.f, 0.f, 1.f));
    // The flash is the piece's own: the shared earth material never shines.
    EXPECT_FALSE(shared->HasProperty(LandBlock::EmissionColor));
    EXPECT_EQ(MaterialProbe::Name(r), shared->name);
}

TEST_F(LandTest, WeatherTextureReachesEveryEarthPieceOfTheMatchingSlot) {
    LandBlock* b = Block({0, 0}, 2);
    b->SetRotatable(1);  // both columns hold pieces
    auto pieces = [](const LandBlock& block) {
        std::vector<engine::MeshRenderer*> out;
        for (const LandBlock::Column* col : {&block._normalBlockList, &block._rotateBlockList})
            for (engine::GameObject* p : *col)
                if (p) out.push_back(p->GetComponentInChildren<engine::MeshRenderer>(true));
        return out;
    };
    // Level 2 puts three pieces in the normal column, so more than three shows that the turn
    // column is included and that the loops below do not run over too little.
    ASSERT_GT(pieces(*b).size(), 3u);
    // The next slot, wrapping at the end of the list; a texture meant for it must leave this block
    // unchanged.
    const int other = (b->_materialIndex + 1) % static_cast<int>(global->assets.matBlockEarth.size());
    b->ChangeTextureWithEnv(other, "tex_snow");
    for (auto* r : pieces(*b)) EXPECT_NE(r->sharedMaterial()->mainTexture, "tex_snow");
    b->ChangeTextureWithEnv(b->_materialIndex, "tex_snow");
    for (auto* r : pieces(*b)) EXPECT_EQ(r->sharedMaterial()->mainTexture, "tex_snow");
    // The texture goes to the block's own copies, so the materials that other blocks start from
    // stay unchanged.
    for (const std::string& name : global->assets.matBlockEarth)
        EXPECT_NE(global->GetMaterial(name)->mainTexture, "tex_snow") << name;

    LandBlock* w = land->AddNewBlock({2, 0}, false);
    // Even a matching slot leaves a water block alone, since the weather texture is meant for
    // earth pieces.
    w->ChangeTextureWithEnv(w->_materialIndex, "tex_snow");
    for (auto* r : pieces(*w)) EXPECT_NE(r->sharedMaterial()->mainTexture, "tex_snow");
}
