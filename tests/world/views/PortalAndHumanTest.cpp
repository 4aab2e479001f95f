// Portals' warning mark and graph events; villages' and humans' selection, lock and highlight layer.
#include <gtest/gtest.h>

#include "MaterialProbe.h"
#include "ViewsFixture.h"
#include "engine/fsm/FsmRunner.h"
#include "ui/ExclamationMark3D.h"
#include "world/views/Human.h"
#include "world/views/PortalObject.h"
#include "world/views/SoloObject.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {
namespace {

// Drives portals, humans and a village through the calls the game makes on them, and reads back
// their state machines, highlights and materials. Train events and selection switch the state
// machine inside the call, while walking and the way back to idle need waited time. Selection and
// lock are separate states that meet on the same model, and removal has to undo both. Placement is
// measured in the frame of the portal or of the world, depending on which one gives the meaning of
// up.
class PortalAndHumanTest : public ViewsTest {};

TEST_F(PortalAndHumanTest, PortalMarkAndTrainEvents) {
    auto* portal = ViewModels::BuildBuildingModel("Portal")->GetComponent<PortalObject>();
    // Set before the first frame, so the portal's own start must not hide the mark again.
    portal->SetExclamationMarkVisible(true);  // the land marks a crowded group in the placing frame
    Frames(1);
    EXPECT_TRUE(portal->IsInvalid());
    // The mark floats about a unit above the portal (up is -z in the building's frame) and spins.
    ASSERT_NE(portal->exclamationMark->GetComponent<ExclamationMark3D>(), nullptr);
    Frames(30);
    // Measured in the portal's own frame, so the check holds however the portal is turned in the
    // world.
    const glm::vec3 above =
        portal->transform()->InverseTransformPoint(portal->exclamationMark->transform()->position());
    // The tolerance leaves room for the floating up and down, whereas x and y together must stay
    // at zero.
    EXPECT_NEAR(above.z, -1.f, 0.071f);
    EXPECT_NEAR(glm::length(glm::vec2(above)), 0.f, 1e-4f) << "straight above the portal";
    auto* station = portal->gameObject()->GetComponent<StationObject>();
    ASSERT_NE(station, nullptr);
    // The search climbs through the parents, so it would find a part at whatever depth below the
    // mark.
    for (engine::GameObject* part : station->modelList)
        EXPECT_EQ(part->GetComponentInParent<ExclamationMark3D>(), nullptr)
            << "the lock look leaves the mark alone";
    portal->SetExclamationMarkVisible(false);
    EXPECT_FALSE(portal->IsInvalid());

    ASSERT_NE(portal->_fsmOwner, nullptr);
    portal->OnTrainIn();
    EXPECT_EQ(portal->_fsmOwner->CurrentState(), "FrontClosing");
    auto* anim = portal->gameObject()->GetComponentInChildren<engine::Animator>();
    EXPECT_TRUE(anim->IsTriggerSet("closeFront"));
    // The train's leaving starts a passing state: the graph returns to Idle by itself once its
    // time is over, with no further event.
    portal->OnTrainOut();
    EXPECT_EQ(portal->_fsmOwner->CurrentState(), "ComingIn");
    Wait(0.6f);
    EXPECT_EQ(portal->_fsmOwner->CurrentState(), "Idle");
}

TEST_F(PortalAndHumanTest, SelectedHumanGreetsAndResetsItsPose) {
    engine::GameObject* model = ViewModels::BuildSoloModel("creature_human2");
    auto* solo = model->GetComponent<SoloObject>();
    auto* human = model->GetComponent<Human>();
    auto* fsm = model->GetComponent<engine::FsmRunner>();
    ASSERT_EQ(solo->type, SoloObjectType::Human);
    Wait(2.5f);  // idles, then walks
    EXPECT_EQ(fsm->CurrentState(), "Walk");
    Frames(10);
    // Only the inner character object has walked, so its local position is the distance from the
    // model's own place.
    EXPECT_GT(glm::length(human->characterObject->localPosition()), 0.f);

    solo->SetSelect(true);
    EXPECT_EQ(fsm->CurrentState(), "Greet");
    // The greeting puts the character back to its start inside the call, without a frame in
    // between.
    EXPECT_EQ(human->characterObject->localPosition(), glm::vec3(0.f));
    EXPECT_TRUE(ObjectHighlightManager::IsInSelection(solo->GetHighlight()));
    // Clears the history, so the list shows only what the deselection enters, and that must be
    // nothing.
    fsm->ClearEnteredStates();
    solo->SetSelect(false);
    EXPECT_TRUE(fsm->EnteredStates().empty());
    EXPECT_FALSE(ObjectHighlightManager::IsInSelection(solo->GetHighlight()));

    // The target is given in world space; taking off the model's position leaves the offset, which
    // must be level and within MoveRange. The small addition covers float rounding.
    const glm::vec3 target = human->FSM_GetMoveTargetPosition() - model->transform()->position();
    EXPECT_FLOAT_EQ(target.y, 0.f);
    EXPECT_LE(std::hypot(target.x, target.z), Human::MoveRange + 1e-5f);
}

TEST_F(PortalAndHumanTest, APersonOnTheTiltedLandStaysUprightAsItWalks) {
    // The land lies turned about x, so the map's -z is the world's up.
    engine::GameObject* land = engine::GameObject::Create("land");
    land->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    // Hung under the land, the person takes on its tilt, which the model has to make up for to
    // stand upright.
    engine::GameObject* model = ViewModels::BuildSoloModel("creature_human1", land->transform());
    auto* human = model->GetComponent<Human>();
    engine::Transform* body = human->characterObject->Find("body");
    ASSERT_NE(body, nullptr);
    // Turns the body's own up axis into world space. Its y is the cosine of the tilt, so 1 means
    // upright whatever way the person faces.
    auto up = [body] { return body->rotation() * glm::vec3(0.f, 1.f, 0.f); };
    EXPECT_NEAR(up().y, 1.f, 1e-4f) << "standing before it walks";
    for (int i = 0; i < 5; ++i) {
        // Called directly, without the state machine, so each round turns the person to a new walk
        // without waiting.
        human->FSM_WalkToNextPoint();
        EXPECT_NEAR(up().y, 1.f, 1e-4f) << "standing on walk " << i;
    }
}

TEST_F(PortalAndHumanTest, VillageLockAndHighlightLayer) {
    engine::GameObject* model = ViewModels::BuildSoloModel("village11");
    auto* solo = model->GetComponent<SoloObject>();
    EXPECT_EQ(solo->type, SoloObjectType::None);
    EXPECT_EQ(model->GetComponent<Human>(), nullptr);
    engine::MeshRenderer* body = solo->modelList.at(0)->GetComponent<engine::MeshRenderer>();
    const auto own = body->sharedMaterial();
    solo->SetLock(true);
    // Selected after being locked, the village still shows the locked look.
    solo->SetSelect(true);
    EXPECT_EQ(body->sharedMaterial(), global->GetMaterial(global->assets.matLocked));
    // Removal must drop lock and selection together, without separate calls to SetLock or
    // SetSelect.
    solo->OnLayerObjectRemove();
    EXPECT_EQ(body->sharedMaterial(), own);
    EXPECT_FALSE(solo->_selected);
    EXPECT_FALSE(ObjectHighlightManager::IsInSelection(solo->GetHighlight()));
    // Moved off layer 0 first, so that the return to 0 can be seen.
    solo->GetHighlight()->SetLayer(12);
    solo->DisableHighlight();
    EXPECT_EQ(solo->GetHighlight()->layer(), 0);
}

}  // namespace
}  // namespace TamselPuzzle
