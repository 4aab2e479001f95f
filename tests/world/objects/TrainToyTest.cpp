// Cars carry toy blocks of pool "Toy": loading, replacing, polishing, painting, handing over and removal.
#include <gtest/gtest.h>

#include "../LandFixture.h"
#include "MaterialProbe.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/views/ToyPart.h"

using namespace TamselPuzzle;

namespace {

struct CarToys : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        for (int x = 0; x < 3; ++x)
            tracks.push_back(land->OverwriteTrack(Block({x, 0}), TrackType::Straight, false, false));
        train = land->AddTrain(tracks[2], true, false);
        train->AddPart("TrainCabin", tracks[1], true);
        train->AddPart("TrainCabin", tracks[0], true);
        Frames(3);
    }
    ToyPart* ToyAt(int i) const { return train->Parts[i]->GetToy(); }
    // A little more than the 0.3 s of a change.
    void AfterChange() { Frames(22); }

    std::vector<TrackObject*> tracks;
    Train* train = nullptr;
};

}  // namespace

TEST_F(CarToys, ProducedBlocksArePooledToysOnTheCar) {
    train->AddToyBlock(1, 0);
    train->AddToyBlock(2, 1);
    ToyPart* prism = ToyAt(1);
    ASSERT_NE(prism, nullptr);
    EXPECT_EQ(prism->Code.GetPoolId(), "prism_100");
    EXPECT_EQ(ToyAt(2)->Code.GetPoolId(), "pyramid_100");
    EXPECT_EQ(prism->transform()->parent(), train->Parts[1]->transform());
    EXPECT_FLOAT_EQ(prism->transform()->localPosition().y, ToyPart::LoadOffsetYOnTrain);

    // A new block replaces the carried one, which hides and then goes back to its pool.
    train->AddToyBlock(1, 1);
    EXPECT_EQ(ToyAt(1)->Code.GetPoolId(), "pyramid_100");
    EXPECT_FALSE(prism->IsInPool());
    AfterChange();
    EXPECT_TRUE(prism->IsInPool());
}

TEST_F(CarToys, PolishAndPaintChangeTheCarriedBlockAfterItsAnimation) {
    train->AddToyBlock(1, 0);
    ToyPart* toy = ToyAt(1);
    train->PolishToyAt(1);
    train->Parts[1]->PaintToyBlockNow(2);
    EXPECT_EQ(toy->Code.Color, 0);
    AfterChange();
    EXPECT_TRUE(toy->Code.Polished);
    EXPECT_EQ(toy->Code.Color, 2);
    EXPECT_EQ(MaterialProbe::Paint(toy->_modelObject->GetComponentInChildren<engine::MeshRenderer>()),
              global->settings.paintColorList[2]);

    // Handed on before the paint shows: the block keeps its colour.
    train->Parts[1]->PaintToyBlockNow(3);
    engine::GameObject* taken = train->TakeToyBlockAt(1);
    EXPECT_FALSE(train->Parts[1]->HasToy());
    AfterChange();
    EXPECT_EQ(taken->GetComponent<ToyPart>()->Code.Color, 2);
    train->AddToyBlock(2, taken);
    EXPECT_EQ(ToyAt(2), toy);
}

TEST_F(CarToys, ResetAndRemovalReturnEveryBlock) {
    train->AddToyBlock(1, 0);
    train->AddToyBlock(2, 0);
    ToyPart* first = ToyAt(1);
    train->ResetAutomatonState();
    EXPECT_FALSE(train->Parts[1]->HasToy());
    AfterChange();
    EXPECT_TRUE(first->IsInPool());

    // A block still hiding when its car goes back to the pool goes back with it at once.
    train->AddToyBlock(2, 1);
    ToyPart* second = ToyAt(2);
    train->Parts[2]->DeleteCurrentToy();
    land->RemoveTrain(train, false);
    EXPECT_TRUE(second->IsInPool());
    EXPECT_FALSE(log.Contains("no entry"));
}
