// Triggers: model selection and placement, groups and steps, edits of the piece under them.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "MaterialProbe.h"
#include "ObjectsFixture.h"
#include "engine/scene3d/Pools.h"
#include "ui/SolutionIcon.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/KeyNotFoundError.h"
#include "world/objects/TrackObject.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {
namespace {

using TriggerObjectTest = ObjectsTest;

// Exercises triggers on a land block: each test lays a track piece, creates a trigger on it and
// reads back the spawned model, the group colour or the trigger's own state. The piece has to be
// laid first, because creation gives null on a bare block. Group and step live on the trigger, not
// on its model, so the tests swap the model and look at what survived. Triggers and models go back
// to pools, which is confirmed by counting despawns. The two helpers compare rotations and fetch
// the renderer that carries the group colour.
bool SameRotation(const glm::quat& q, const glm::vec3& euler) {
    // The dot of two unit quaternions is the cosine of half the angle between them, so 0.9999
    // allows about 1.6 degrees. The absolute value is needed because q and -q are the same
    // rotation.
    return std::abs(glm::dot(q, engine::Transform::Euler(euler))) > 0.9999f;
}

// Call this anew after a change of step or shape: the model object is replaced then, and a
// renderer kept from before would belong to the old one. The renderer sits on the model's first
// child, not on the model itself.
engine::MeshRenderer* Paint(const TriggerObject* t) {
    return t->_triggerModelObject->transform()
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<engine::MeshRenderer>();
}

TEST_F(TriggerObjectTest, ModelChosenByShapeSenseAndStep) {
    // Rows copy this vector unchanged, so the exact comparison with it further down holds. No row
    // may use 999 in all three components as a real angle or scale.
    const glm::vec3 keep(999.f);  // the placeholder's value stays
    const struct {
        TrackType type;
        bool forward;
        const char* code;   // without the step
        const char* model;  // without the step letter's suffix: A, B, C by step
        const char* suffix;
        glm::vec3 rotation;
        glm::vec3 scale;
        glm::vec3 root;
    } rows[] = {
        {TrackType::Straight,
         true,
         "trigger_straight",
         "Trigger_001_",
         "",
         {0, -90, 0},
         keep,
         TriggerObject::Rotate2},
        {TrackType::Straight,
         false,
         "trigger_straight",
         "Trigger_001_",
         "",
         {0, 90, 0},
         keep,
         TriggerObject::Rotate2},
        {TrackType::Conner,
         true,
         "trigger_conner_r",
         "Trigger_002_",
         "1",
         {0, 90, 0},
         {1, 1, 1},
         TriggerObject::Rotate1},
        {TrackType::Conner,
         false,
         "trigger_conner",
         "Trigger_002_",
         "2",
         {0, 90, 0},
         {1, 1, 1},
         TriggerObject::Rotate1},
        {TrackType::Slope, true, "trigger_slope_r", "Trigger_003_", "1", keep, keep, TriggerObject::Rotate1},
        {TrackType::Slope, false, "trigger_slope", "Trigger_003_", "2", keep, keep, TriggerObject::Rotate1},
        {TrackType::SlopeConner,
         true,
         "trigger_slopeconner_r",
         "Trigger_004_",
         "1",
         {0, 30, 0},
         {-1, 1, 1},
         TriggerObject::Rotate1},
        {TrackType::SlopeConner,
         false,
         "trigger_slopeconner",
         "Trigger_004_",
         "2",
         {0, 30, 0},
         {-1, 1, 1},
         TriggerObject::Rotate1},
        {TrackType::SlopeConnerCounter,
         true,
         "trigger_slopeconner_r",
         "Trigger_004_",
         "1",
         {0, 30, 0},
         {1, 1, 1},
         TriggerObject::Rotate1},
        {TrackType::SlopeConnerCounter,
         false,
         "trigger_slopeconner",
         "Trigger_004_",
         "2",
         {0, 30, 0},
         {1, 1, 1},
         TriggerObject::Rotate1},
    };
    LandBlock* block = Block(0, 0);
    for (const auto& row : rows) {
        // For example, Conner forward at step 2 gives the code "trigger_conner_r2" and the model
        // "Trigger_002_B1": the step is a digit in the code but a letter in the model's name.
        for (int step = 1; step <= 3; ++step) {
            const std::string code = row.code + std::to_string(step);
            SCOPED_TRACE(code + (row.forward ? " forward" : " backward"));
            block->AttachObject->CreateAndOverwriteTrack(row.type);
            TriggerObject* t = TriggerObject::Create(block, step, row.forward);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(TriggerObject::ModelCode(row.type, row.forward, step), code);
            EXPECT_EQ(t->_triggerModelObject->name(),
                      row.model + std::string(1, "ABC"[step - 1]) + row.suffix);
            const engine::Transform* model = t->_triggerModelObject->transform();
            // The placeholder is a child of modelRoot that bears the code as its name. The spawned
            // model hangs beside it, not under it, so their local positions can be compared
            // directly.
            const engine::Transform* holder = t->modelRoot->transform()->Find(code);
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(model->parent(), t->modelRoot->transform());
            EXPECT_EQ(model->localPosition(), holder->localPosition());
            EXPECT_TRUE(SameRotation(model->localRotation(),
                                     row.rotation == keep ? holder->localEulerAngles() : row.rotation));
            EXPECT_EQ(model->localScale(), row.scale == keep ? holder->localScale() : row.scale);
            // The correction turns the whole modelRoot, apart from the model's own rotation.
            // Straight pieces take Rotate2 and the other shapes in the table Rotate1.
            EXPECT_TRUE(SameRotation(t->modelRoot->transform()->localRotation(), row.root));
            EXPECT_EQ(t->_modelRootRotateCorrection, row.root);
            // The block is shared by all rows, so each pass has to end without a trigger on it.
            t->Remove();
        }
    }
}

TEST_F(TriggerObjectTest, StepsAndGroupsOutsideTheirRangesChangeNothing) {
    LandBlock* block = Block(0, 0);
    EXPECT_EQ(TriggerObject::Create(block, 2, true), nullptr);  // no track
    EXPECT_TRUE(log.Contains("holds no track"));
    block->AttachObject->CreateAndOverwriteTrack(TrackType::Conner);
    EXPECT_THROW(TriggerObject::Create(block, 4, true), KeyNotFoundError);
    // The step has to be looked up before anything is spawned; otherwise the throw would leave a
    // trigger without a model in the scene.
    EXPECT_EQ(engine::GameObject::Find("Trigger"), nullptr);  // nothing spawned

    TriggerObject* t = TriggerObject::Create(block, 1, true);
    engine::GameObject* model = t->_triggerModelObject;
    // A refused step must throw before the old model is given up, so both the step and the very
    // same model object are still there afterwards.
    EXPECT_THROW(t->ChangeAngle(0), KeyNotFoundError);
    EXPECT_EQ(t->TurnStep, 1);
    EXPECT_EQ(t->_triggerModelObject, model);
    t->ChangeAngle(3);
    EXPECT_EQ(t->_triggerModelObject->name(), "Trigger_002_C1");

    // Groups run from 1 to 5, and 0 and 6 are the nearest values outside. The throw comes before
    // the assignment, so the group stays at its initial 1.
    for (int bad : {0, 6, -1}) EXPECT_THROW(t->SetGroup(bad), ArgumentOutOfRangeError) << bad;
    EXPECT_EQ(t->LogicGroup, 1);
    t->SetGroup(5);
    // Group numbers start at 1 but the colour list at 0, so group 5 reads entry 4.
    EXPECT_EQ(MaterialProbe::Paint(Paint(t)), global->settings.groupColorList[4]);
}

TEST_F(TriggerObjectTest, FollowsTheShapeOfItsPiece) {
    LandBlock* block = Block(0, 0);
    TrackObject* track = block->AttachObject->CreateAndOverwriteTrack(TrackType::Straight);
    TriggerObject* t = TriggerObject::Create(block, 2, true);
    EXPECT_EQ(t->transform()->parent(), track->ModelObject->transform());
    t->SetGroup(3);
    // The trigger hangs under the model of its piece. Detaching it puts it at the root of the
    // scene, out of the way of changes to that model, until AttachToTrack hangs it back.
    t->TempDetach();
    EXPECT_EQ(t->transform()->parent(), nullptr);
    t->AttachToTrack(track);
    // The flag is not the new value of Forward: with true passed, a trigger created forward ends
    // backward. That gives the slope model suffix 2, while step 2 keeps the letter B.
    t->UpdateOnTrackChanged(TrackType::Slope, true);
    EXPECT_TRUE(log.Contains("UpdateOnTrackChanged:Slope"));
    EXPECT_FALSE(t->Forward);
    EXPECT_EQ(t->_triggerModelObject->name(), "Trigger_003_B2");
    EXPECT_EQ(t->LogicGroup, 3);
    EXPECT_EQ(MaterialProbe::Paint(Paint(t)), global->settings.groupColorList[2]);
    // The straight model of step 2 must have gone back to its pool exactly once during the change.
    EXPECT_EQ(engine::Pools::DespawnedCount("Trigger", "Trigger_001_B"), 1);
}

TEST_F(TriggerObjectTest, ReplacingThePieceKeepsGroupStepAndSense) {
    LandBlock* block = Block(0, 0);
    land->OverwriteTrack(block, TrackType::Straight, false, false);
    TriggerObject* t = land->AddTrigger(block, 3, false, false);
    t->SetGroup(4);
    land->OverwriteTrack(block, TrackType::Conner, false, false);
    ASSERT_TRUE(land->HasTrigger(block));
    // The trigger is asked for again through the block's coordinates, because the old pointer need
    // not be the trigger that stands there after the replacement.
    TriggerObject* after = land->GetTrigger(block->Coords);
    EXPECT_EQ(after->LogicGroup, 4);
    EXPECT_EQ(after->TurnStep, 3);
    EXPECT_FALSE(after->Forward);
    EXPECT_EQ(after->_trackType, TrackType::Conner);
    EXPECT_EQ(after->_triggerModelObject->name(), "Trigger_002_C2");
    EXPECT_EQ(after->transform()->parent(), block->GetTrack()->ModelObject->transform());
}

TEST_F(TriggerObjectTest, LooksAndRemoval) {
    LandBlock* block = Block(0, 0);
    block->AttachObject->CreateAndOverwriteTrack(TrackType::Slope);
    TriggerObject* t = TriggerObject::Create(block, 1, true);
    t->SetGroup(2);
    t->SetSelect(true);
    EXPECT_EQ(Paint(t)->sharedMaterial(), global->GetMaterial(global->assets.matSelected));
    // Selection is still on here, so this shows that the lock look wins over the selected look.
    t->SetLock(true);
    EXPECT_EQ(Paint(t)->sharedMaterial(), global->GetMaterial(global->assets.matLocked));
    // Spoils the colour on purpose, so that the check after the removal proves the group colour is
    // written again and not merely left over. Group 2 reads entry 1.
    Paint(t)->material()->SetColor(TriggerObject::PaintColor, glm::vec4(0.f));
    t->OnLayerObjectRemove();
    EXPECT_EQ(MaterialProbe::Name(Paint(t)), global->assets.matTrigger);
    EXPECT_EQ(MaterialProbe::Paint(Paint(t)),
              global->settings.groupColorList[1]);  // the group colour comes back

    t->ToolMarkSolution();
    EXPECT_TRUE(t->solutionIcon->IsShown());
    t->SetLoadedFromMap(true);
    // Only a non-null marker: there is no train at this address, so Remove may clear the pointer
    // but must not read through it.
    t->ServingTrain = reinterpret_cast<Train*>(0x1);
    t->Remove();
    // Remove deactivates the object and pools it instead of destroying it, which is why t can
    // still be read here. Every mark of this use must be gone, or the next user of the pooled
    // trigger would inherit it.
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FALSE(t->IsInSolution());
    EXPECT_FALSE(t->IsLoadedFromMap());
    EXPECT_EQ(t->ServingTrain, nullptr);
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", "Trigger"), 1);
}

TEST_F(TriggerObjectTest, ModifyRuleRejectsAnUnknownMode) {
    LandBlock* block = Block(0, 0);
    block->AttachObject->CreateAndOverwriteTrack(TrackType::Straight);
    TriggerObject* t = TriggerObject::Create(block, 2, true);
    t->SetLoadedFromMap(true);
    EXPECT_TRUE(t->CanModify());
    LevelManager::Mode = LevelEditorMode::Free;
    EXPECT_FALSE(t->CanModify());
    // A value outside the modes the rule handles must throw, not fall through to a yes or a no.
    LevelManager::Mode = static_cast<LevelEditorMode>(3);
    EXPECT_THROW(t->CanModify(), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace TamselPuzzle
