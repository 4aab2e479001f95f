// Trains: cabins along a chain, reversal, part counts and the travelled distance.
#include <gtest/gtest.h>

#include "../LandFixture.h"
#include "MaterialProbe.h"
#include "ui/SolutionIcon.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainModelObject.h"
#include "world/objects/TrainPart.h"
#include "world/views/ToyPart.h"

using namespace TamselPuzzle;

namespace {

// Runs trains on a short row of straight track and checks what they own and how they are placed. A
// train starts as a single head, takes cabins from a list of neighbouring pieces, and each car
// keeps its start cell and its direction relative to its piece. Much of the work is spread over
// frames: placing the cars, resetting the distance, and painting or removing toys, so tests
// advance frames before looking at the result. The last test skips the frames for movement and
// drives the track and coupling calls directly.
struct Line : LandTest {
    // Straight pieces from (0,0) eastwards, start port E (1); the piece at (2,0) is turned end for end.
    void SetUp() override {
        LandTest::SetUp();
        for (int x = 0; x < 4; ++x) {
            tracks.push_back(land->OverwriteTrack(Block({x, 0}), TrackType::Straight, false, false));
        }
        // An unturned straight piece starts at port 1 and ends at port 4. This one starts at 4, so
        // travel in one compass direction is forward on its neighbours and backward here.
        tracks[2]->RotateStartTo(4);
    }
    std::vector<TrackObject*> tracks;
};

}  // namespace

TEST_F(Line, CabinsFollowTheChainFacingTheHead) {
    // Forward runs from start port 1 in the east to port 4 in the west, so the head faces west and
    // the cabins trail to the east.
    Train* t = land->AddTrain(tracks[0], true, false);
    ASSERT_EQ(t->Parts.size(), 1u);
    EXPECT_EQ(t->Parts[0]->ModelPoolId, "TrainHead");
    EXPECT_TRUE(t->Parts[0]->IsHead());

    // Asks for three cabins, the chain holds two: as many as it holds.
    t->ChangePartNumberWithTracks(3, {tracks[1], tracks[2]}, 4);
    ASSERT_EQ(t->Parts.size(), 3u);
    EXPECT_EQ(t->Parts[1]->ModelPoolId, "TrainCabin");
    EXPECT_EQ(t->Parts[1]->StartCoords, HexMapTools::HexCoordinates(1, 0));
    EXPECT_TRUE(t->Parts[1]->StartForward);
    EXPECT_FALSE(t->Parts[2]->StartForward);  // its piece starts where the chain enters it
    EXPECT_EQ(land->GetTrainAt({2, 0}), t);
    EXPECT_EQ(land->GetTrainAt({3, 0}), nullptr);
    EXPECT_EQ(t->GetPartAt({3, 0}), nullptr);

    t->FlipDirection();
    ASSERT_EQ(t->Parts.size(), 3u);
    struct Want {
        const char* model;
        int x;
        bool forward;
    };
    // The old last car at x 2 becomes the head and now looks east. Its turned piece runs from port
    // 4 to port 1, so east is forward there, while on the pieces at 1 and 0 east leads from end to
    // start and is backward.
    const Want want[] = {{"TrainHead", 2, true}, {"TrainCabin", 1, false}, {"TrainCabin", 0, false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t->Parts[i]->ModelPoolId, want[i].model) << i;
        EXPECT_EQ(t->Parts[i]->StartCoords, HexMapTools::HexCoordinates(want[i].x, 0)) << i;
        EXPECT_EQ(t->Parts[i]->StartForward, want[i].forward) << i;
        EXPECT_EQ(t->Parts[i]->MasterTrain, t);
    }

    // The head cannot be reduced away: a request for zero parts leaves one, and repeating it
    // changes nothing.
    t->ReducePartsTo(0);
    EXPECT_EQ(t->Parts.size(), 1u);
    t->ReducePartsTo(0);
    EXPECT_EQ(t->Parts.size(), 1u);
    EXPECT_THROW(t->RemovePart(3), std::out_of_range);
}

TEST_F(Line, CarsStandAtTheCentreOfTheirPieceAfterTwoFrames) {
    Train* t = land->AddTrain(tracks[1], false, false);
    TrainPart* head = t->Parts[0];
    // A new car has zero scale and so stays invisible until it has been put in its place.
    EXPECT_EQ(head->transform()->localScale(), glm::vec3(0.f));
    Frames(3);
    EXPECT_EQ(head->transform()->localScale(), glm::vec3(1.f));
    // Progress 0.5 is the centre of the piece in either direction.
    glm::vec3 centre = tracks[1]->GetPathPos(0.5f, false);
    EXPECT_NEAR(glm::distance(head->transform()->position(), centre), 0.f, 1e-4f);
}

TEST_F(Line, ChangingCabinsResetsTheTrainTwoFrameEndsLater) {
    Train* t = land->AddTrain(tracks[0], true, false);
    t->_traveled = 1.5f;
    // The empty chain offers no piece for a cabin, so none is added, yet the reset is still
    // scheduled.
    t->ChangePartNumberWithTracks(2, {}, 4);
    EXPECT_EQ(t->Parts.size(), 1u);
    // The distance is still untouched here, because the reset waits for later frames; code that
    // runs straight after the change sees the old value.
    EXPECT_FLOAT_EQ(t->_traveled, 1.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(t->_traveled, 0.f);
}

TEST_F(Line, FinishedTrackOnlyAtBlockCentres) {
    Train* t = land->AddTrain(tracks[0], true, false);
    struct Case {
        float traveled;
        bool finished;
    };
    // Distance is counted from the centre of the starting piece, so whole numbers are block
    // centres and 0.5 is an edge. A small error is accepted, as 2.0005 shows, but 1.002 is already
    // too far.
    for (Case c : {Case{0.f, true}, Case{1.f, true}, Case{2.0005f, true}, Case{0.5f, false},
                   Case{1.5f, false}, Case{1.002f, false}}) {
        t->_traveled = c.traveled;
        EXPECT_EQ(t->FinishedTrack(), c.finished) << c.traveled;
    }
    t->_traveled = 0.f;
    t->FinishTick();
    // Nothing travelled means progress 0.5, since a train starts in the middle of its piece and
    // progress 0 is the edge.
    EXPECT_FLOAT_EQ(t->GetCurrentProgress(), 0.5f);
}

TEST_F(Line, MapTrainsAreFixedOutsideThePlainEditor) {
    Train* t = land->AddTrain(tracks[0], true, false);
    t->SetLoadedFromMap(true);
    EXPECT_TRUE(t->CanModify());
    EditorCore::TestMode = true;
    EXPECT_FALSE(t->CanModify());
    EditorCore::TestMode = false;
    LevelManager::Mode = LevelEditorMode::Free;
    EXPECT_FALSE(t->CanModify());
    // A mode without a rule must throw and not fall back to an answer. The valid mode is restored
    // below, before the icon is checked.
    LevelManager::Mode = static_cast<LevelEditorMode>(7);
    EXPECT_THROW(t->CanModify(), std::out_of_range);
    LevelManager::Mode = LevelEditorMode::Editor;

    t->ToolMarkSolution();
    EXPECT_TRUE(t->Parts[0]->solutionIcon->IsShown());
    land->RemoveTrain(t, false);
    EXPECT_TRUE(land->TrainList.empty());
}

TEST_F(Line, LockLookComesOffAndAReusedCarIsNotLocked) {
    Train* t = land->AddTrain(tracks[0], true, false);
    TrainPart* head = t->Parts[0];
    engine::MeshRenderer* body = head->_trainModel->modelList.at(0);
    // The material is remembered before locking, so the later checks compare with the model's own
    // look and not with a fixed asset.
    const auto own = body->sharedMaterial();
    head->SetLock(true);
    EXPECT_NE(body->sharedMaterial(), own);
    head->SetLock(false);
    EXPECT_EQ(body->sharedMaterial(), own);

    // Removed while locked: the model goes back to the pool with its own look.
    head->SetLock(true);
    land->RemoveTrain(t, false);
    Train* again = land->AddTrain(tracks[1], true, false);
    EXPECT_EQ(again->Parts[0]->_trainModel->modelList.at(0)->sharedMaterial(), own);
}

TEST_F(Line, CouplingRopeShowsBetweenCarsAtRest) {
    Train* t = land->AddTrain(tracks[0], true, false);
    t->ChangePartNumberWithTracks(1, {tracks[1]}, 4);
    Frames(4);
    TrainModelObject* cabin = t->Parts[1]->_trainModel;
    EXPECT_NEAR(glm::distance(cabin->hookTargetObject->transform()->position(),
                              t->Parts[0]->TailHookObject->transform()->position()),
                0.f, 1e-5f);
    float d = glm::distance(cabin->stretchStart->transform()->position(),
                            cabin->stretchEnd->transform()->position());
    // Beyond RopeHideDistance the rope has zero scale, so the stretch formula can only be checked
    // while the gap is within it.
    ASSERT_LE(d, TrainModelObject::RopeHideDistance);
    // The rope is RopeUnitLength long at scale 1, so dividing the gap by that length gives the z
    // scale that just fills it.
    EXPECT_NEAR(cabin->stretchStart->transform()->localScale().z, d / TrainModelObject::RopeUnitLength,
                1e-4f);

    // Pulled apart, the rope hides.
    cabin->hookTargetObject->transform()->SetPosition(t->Parts[0]->transform()->position() +
                                                      glm::vec3(-1.f, 0.f, 0.f));
    Frames(1);
    EXPECT_EQ(cabin->stretchStart->transform()->localScale(), glm::vec3(0.f));
}

TEST_F(Line, CarriedToysArePaintedPolishedAndGoBackToTheirPool) {
    global->settings.paintColorList = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    TrainPart* car = land->AddTrain(tracks[0], true, false)->Parts[0];
    // Painting an empty car must neither fail nor create a toy.
    car->PaintToyBlockNow(2);  // nothing carried: nothing happens
    EXPECT_FALSE(car->HasToy());

    car->AddToyBlock(1);
    ASSERT_TRUE(car->HasToy());
    ToyPart* toy = car->GetToy();
    ASSERT_NE(toy, nullptr);
    EXPECT_TRUE(toy->Code.IsPyramid());
    EXPECT_FLOAT_EQ(car->GetToy()->transform()->localPosition().y, ToyPart::LoadOffsetYOnTrain);

    car->PaintToyBlockNow(2);
    // The paint is applied part of the way through the change, not at the call: after 12 frames
    // the code still has colour 0, and after 24 it has colour 2.
    Frames(12);
    EXPECT_EQ(toy->Code.Color, 0);  // still hidden
    Frames(12);
    EXPECT_EQ(toy->Code.Color, 2);

    car->PolishToy();
    Frames(30);
    EXPECT_TRUE(toy->Code.Polished);

    car->DeleteCurrentToy();
    // The car is empty at once, but the toy is only expected in its pool after the frames below,
    // so the two must not be taken for the same moment.
    EXPECT_FALSE(car->HasToy());
    Frames(30);
    EXPECT_TRUE(toy->IsInPool());
}

TEST_F(Line, RunningCouplingsMeetWhateverTheModelsOffsets) {
    Train* t = land->AddTrain(tracks[1], true, false);
    t->ChangePartNumberWithTracks(1, {tracks[0]}, 4);
    Frames(4);
    TrainPart* head = t->Parts[0];
    TrainPart* cabin = t->Parts[1];
    struct Case {
        const char* what;
        glm::vec3 modelShift;  // as a water block's float sets it
        glm::vec3 modelTurn;
        float carScale;  // not one: the couplings go through the matrices
    };
    const Case cases[] = {
        {"plain", glm::vec3(0.f), glm::vec3(0.f), 1.f},
        {"floating", {0.f, -0.07f, 0.f}, glm::vec3(0.f), 1.f},
        {"turned model", {0.02f, 0.f, 0.01f}, {0.f, 30.f, 5.f}, 1.f},
        {"shrunk car", glm::vec3(0.f), glm::vec3(0.f), 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cars get the same shift, turn and scale, so the hooks move away from where an
        // untouched model would have them.
        for (TrainPart* p : {head, cabin}) {
            p->_model->transform()->SetLocalPosition(c.modelShift);
            p->_model->transform()->SetLocalEulerAngles(c.modelTurn);
            p->transform()->SetLocalScale(glm::vec3(c.carScale));
        }
        for (float progress : {0.5f, 0.63f, 0.9f}) {
            glm::vec3 headPos, cabinPos;
            glm::quat headRot, cabinRot;
            // RunOnTrack hands the pose back through its last two arguments, and its result must
            // be true before CoupleTo may use them.
            ASSERT_TRUE(head->RunOnTrack(tracks[1], progress, true, headPos, headRot));
            ASSERT_TRUE(cabin->RunOnTrack(tracks[0], progress, true, cabinPos, cabinRot));
            // Both poses have to be worked out before coupling, because the cabin's hook is
            // matched to the head's tail hook at the head's new place.
            cabin->CoupleTo(*head, &headPos, &headRot, &cabinPos, &cabinRot);
            EXPECT_LT(glm::distance(cabin->HookTargetObject->transform()->position(),
                                    head->TailHookObject->transform()->position()),
                      1e-5f);
        }
    }
}
