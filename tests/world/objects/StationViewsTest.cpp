// The building slot and the attachment slot drive the views that come with their pooled models.
#include <gtest/gtest.h>

#include <cmath>

#include "MaterialProbe.h"
#include "ObjectsFixture.h"
#include "editor/ObjectHighlightManager.h"
#include "world/objects/Manufacture.h"
#include "world/views/AssemblyFactory.h"
#include "world/views/ClockTower.h"
#include "world/views/Factory.h"
#include "world/views/Human.h"
#include "world/views/PortalObject.h"
#include "world/views/SoloObject.h"
#include "world/views/StationObject.h"
#include "world/views/ToyPart.h"
#include "world/views/ToyStack.h"
#include "world/views/Warehouse.h"

using namespace TamselPuzzle;

namespace {

// Checks that a building or creature placed in a slot brings its view components along, and that
// calls on the slot reach them: door angles, paint materials, stored toys, portal marks, locks and
// selection. Most checks read the view itself, so a slot that only updated its own fields would
// fail them. Models are pooled, so a view pointer taken before a removal can still be read
// afterwards to see whether the model went back in its plain state. The selection is shared by all
// tests and is cleared in SetUp.
class StationViewsTest : public ObjectsTest {
  protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        ObjectHighlightManager::ClearSelection();
    }
    // Local Euler angle about y of door i (0-based) of the tower.
    static float DoorY(const ClockTower& t, int i) {
        const engine::Transform* doors[] = {t.door1, t.door2, t.door3, t.door4};
        return doors[i]->localEulerAngles().y;
    }
    static void ExpectDoors(const ClockTower& t, bool open) {
        // Doors 2 and 3 swing the opposite way to doors 1 and 4.
        const float openY[] = {90.f, -90.f, -90.f, 90.f};
        // The difference is reduced by whole turns before it is compared. An open door 2 reads
        // back as 270, and 270 - (-90) = 360 leaves a remainder of 0.
        for (int i = 0; i < 4; ++i) {
            // Euler angles read back in 0..360.
            EXPECT_NEAR(std::remainder(DoorY(t, i) - (open ? openY[i] : 0.f), 360.f), 0.f, 0.01f)
                << "door " << i + 1;
        }
    }
    // Works only while the slot holds a model with a Factory view that lists at least one paint
    // part: GetFactory would give null for a clock tower, for example.
    static const engine::MeshRenderer* PaintPart(const Station& s) {
        return s.GetFactory()->paintObject.at(0)->GetComponent<engine::MeshRenderer>();
    }
};

}  // namespace

TEST_F(StationViewsTest, EveryBuildingModelComesWithItsViews) {
    Station& s = *Block(0, 0)->Station;
    const StationType kinds[] = {StationType::Gate,       StationType::Portal, StationType::Warehouse,
                                 StationType::ClockTower, StationType::Squash, StationType::Assembly,
                                 StationType::ProduceA};
    for (StationType kind : kinds) {
        s.Add(kind);
        SCOPED_TRACE(Station::GetPoolId(kind));
        EXPECT_NE(s.GetStationView(), nullptr);
        // Gate and Portal carry a Factory view too, so a non-null GetFactory does not by itself
        // tell which kind stands in the slot.
        EXPECT_EQ(s.GetFactory() != nullptr,
                  kind == StationType::Gate || kind == StationType::Portal || kind == StationType::Squash);
        EXPECT_EQ(s.GetPortal() != nullptr, kind == StationType::Portal);
        EXPECT_EQ(s.GetWarehouse() != nullptr, kind == StationType::Warehouse);
        EXPECT_EQ(s.GetClockTower() != nullptr, kind == StationType::ClockTower);
        EXPECT_EQ(s.GetAssembly() != nullptr, kind == StationType::Assembly);
        EXPECT_EQ(s.GetManufacture() != nullptr, kind == StationType::ProduceA);
    }
}

TEST_F(StationViewsTest, ClockTowerDoorsFollowTheOpenStates) {
    Station& s = *Block(0, 0)->Station;
    s.AddClockTower(0);
    ClockTower& tower = *s.GetClockTower();
    s.SetCurrentOpenState(true);  // at once
    ExpectDoors(tower, true);

    // Unlike on a gate, this leaves the clock tower's running state alone, so doors and running
    // state disagree until the next trigger.
    s.EditorSetOpen(false);  // animates; the running state stays
    EXPECT_TRUE(s.CurrentOpenState);
    // Lets the door animation run to its end before the angles are read.
    Frames(30);
    ExpectDoors(tower, false);

    // The trigger flips the running state, which is still true here although the doors are already
    // shut. It becomes false and the doors stay where they are; the second trigger makes it true
    // and opens them.
    s.TriggerClockTower();  // was open: animates shut
    EXPECT_FALSE(s.CurrentOpenState);
    Frames(30);
    ExpectDoors(tower, false);
    s.TriggerClockTower();
    Frames(30);
    ExpectDoors(tower, true);

    // No frames pass before the check, so the reset has to set the angles at once and not start an
    // animation.
    s.ResetAutomatonState();  // back to the designed state, shut
    ExpectDoors(tower, false);
}

TEST_F(StationViewsTest, PaintAndGroupColoursReachThePaintParts) {
    Station& s = *Block(0, 0)->Station;
    s.Add(StationType::Paint);
    s.SetPaintColor(2);
    EXPECT_EQ(MaterialProbe::Paint(PaintPart(s)), global->settings.paintColorList[2]);

    s.AddGate(0);  // the pooled paint shop went back showing colour 0
    // The same index means different colours by kind: a gate reads it from the group list, a paint
    // shop from the paint list.
    s.SetFactoryGroup(3);
    EXPECT_EQ(MaterialProbe::Paint(PaintPart(s)), global->settings.groupColorList[3]);
    EXPECT_TRUE(s.GetFactory()->_animator);

    // A paint shop was given colour 2 earlier and went back to the pool. The one placed now must
    // show colour 0, whether or not it is the same model.
    s.Add(StationType::Paint);
    EXPECT_EQ(MaterialProbe::Paint(PaintPart(s)), global->settings.paintColorList[0]);
    EXPECT_FALSE(log.Contains("has no entry"));
}

TEST_F(StationViewsTest, RunStateResetEmptiesWarehouseAndAssembly) {
    Station& w = *Block(0, 0)->Station;
    w.AddWarehouse(0);
    // The pointer is kept to ask the toy itself later: the reset must hand it to the pool and not
    // merely drop it from the warehouse.
    engine::GameObject* stored = ToyPart::Create(ToySourceType::Prism);
    w.GetWarehouse()->AddToy(stored);
    Station& a = *Block(1, 0)->Station;
    a.Add(StationType::Assembly);
    a.GetAssembly()->AddToy(ToyPart::Create(ToySourceType::Prism));
    // Fatal if the toy did not arrive, since the empty stack expected below would then prove
    // nothing.
    ASSERT_EQ(a.GetAssembly()->GetToyStack()->CodeStack.Count(), 1);

    w.ResetAutomatonState();
    a.ResetAutomatonState();
    EXPECT_FALSE(w.GetWarehouse()->HasToy());
    EXPECT_TRUE(stored->GetComponent<ToyPart>()->IsInPool());
    EXPECT_EQ(a.GetAssembly()->GetToyStack()->CodeStack.Count(), 0);
}

TEST_F(StationViewsTest, PortalMarksFollowTheGroupCountAndGoWithTheBuilding) {
    Station* portals[3];
    for (int x = 0; x < 3; ++x) {
        // All three portals are built with the same arguments and so fall into one group. Three do
        // not make a pair, and the count marks all of them invalid.
        ASSERT_TRUE(land->BuildPortal(Block(x, 0), 0, 1, false));
        portals[x] = land->GetBlock({x, 0})->Station.get();
    }
    land->CheckPortalPairNumber();
    for (Station* p : portals) EXPECT_TRUE(p->GetPortal()->IsInvalid());

    // Taken before the removal, because the slot gives out no portal view once it is empty.
    PortalObject* view = portals[2]->GetPortal();
    land->RemoveStation(land->GetBlock({2, 0}), false);
    // Checked before the next count, so it is the removal itself that has to clear this mark.
    EXPECT_FALSE(view->IsInvalid());  // the pooled model hides its mark
    // Two portals are left, which is a valid pair, and the recount must clear the mark of a portal
    // that stayed.
    land->CheckPortalPairNumber();
    EXPECT_FALSE(portals[0]->GetPortal()->IsInvalid());
}

TEST_F(StationViewsTest, LockSelectAndSolutionMarkGoThroughTheView) {
    Station& s = *Block(0, 0)->Station;
    s.Add(StationType::Cut);
    StationObject* view = s.GetStationView();
    const engine::MeshRenderer* body = view->modelList.at(0)->GetComponent<engine::MeshRenderer>();
    // The model's own material is remembered because a lock replaces it and the removal has to
    // bring it back.
    const auto own = body->sharedMaterial();

    s.SetLock(true);
    EXPECT_EQ(body->sharedMaterial(), global->GetMaterial(global->assets.matLocked));
    s.SetSelect(true);
    EXPECT_TRUE(ObjectHighlightManager::IsInSelection(view->highlightObject));
    view->ToolMarkSolution();
    EXPECT_TRUE(view->solutionIcon->activeSelf());

    // One removal has to undo the lock material, the selection and the solution mark together.
    // Whatever stayed would show on the next building that gets this pooled model.
    s.Remove();
    EXPECT_EQ(body->sharedMaterial(), own);
    EXPECT_FALSE(ObjectHighlightManager::IsInSelection(view->highlightObject));
    EXPECT_FALSE(view->IsInSolution());
    EXPECT_FALSE(view->solutionIcon->activeSelf());

    // A producer's outline is on its shape models.
    s.Add(StationType::ProduceB);
    s.SetSelect(true);
    // Both shape models join the selection, not just one of them.
    EXPECT_TRUE(ObjectHighlightManager::IsInSelection(s.GetManufacture()->pyramidObject));
    EXPECT_TRUE(ObjectHighlightManager::IsInSelection(s.GetManufacture()->prismObject));
}

TEST_F(StationViewsTest, VillagesAndCreaturesComeWithTheirViews) {
    AttachObject& slot = *Block(0, 0)->AttachObject;
    slot.NewCreature("creature_human2", 0);
    // Kept so the creature can still be inspected after the village has taken its place in the
    // slot.
    SoloObject* human = slot.GetSoloObject();
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->type, SoloObjectType::Human);
    EXPECT_NE(slot.GetSoloSceneObject()->GetComponent<Human>(), nullptr);

    human->SetSelect(true);
    human->SetLock(true);
    slot.NewVillage("village3", 1);  // the creature leaves its layer on its way back
    EXPECT_FALSE(human->_selected);
    EXPECT_FALSE(ObjectHighlightManager::IsInSelection(human->highlightModel));
    ASSERT_NE(slot.GetSoloObject(), nullptr);
    // A village also comes with a SoloObject view, but its type is None, so the type and not a
    // null check separates it from a creature.
    EXPECT_EQ(slot.GetSoloObject()->type, SoloObjectType::None);
}
