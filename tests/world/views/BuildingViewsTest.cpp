// Building views: the assembly's goal match, the warehouse's store and hand-over, clock-tower doors,
// shop and producer animations, paint and group colours, the solution icon and lock look.
#include <gtest/gtest.h>

#include <cmath>

#include "MaterialProbe.h"
#include "ViewsFixture.h"
#include "engine/scene3d/Pools.h"
#include "world/objects/Manufacture.h"
#include "world/views/AssemblyFactory.h"
#include "world/views/ClockTower.h"
#include "world/views/Factory.h"
#include "world/views/StationObject.h"
#include "world/views/ToyFinishEffect.h"
#include "world/views/ToyStack.h"
#include "world/views/ViewPalette.h"
#include "world/views/Warehouse.h"

namespace TamselPuzzle {
namespace {

using engine::AnimatorCallKind;

// Builds building models by id and drives their components directly, then checks renderers,
// animator calls, parents and pools. Blocks are handed to a building with AddToy and leave it by
// being taken, finished or reset; the last puts them back in their pool. Work that depends on
// start-up or on a delay needs frames or waited time between the call and the check, while other
// calls must act at once. Several tests change static state such as the level mode, and the
// building shows the change only when its update method is called.
class BuildingViewsTest : public ViewsTest {
  protected:
    // The component is taken from the root of the built model, so T must sit there and not on a
    // child part.
    template <typename T>
    T* Build(const char* id) {
        return ViewModels::BuildBuildingModel(id)->GetComponent<T>();
    }
    // Adds the codes in the order given, as Pile does with real blocks, so a Stack and a Pile from
    // the same ids are comparable.
    static ToyCodeStack Stack(std::initializer_list<const char*> ids) {
        ToyCodeStack s;
        for (const char* id : ids) s.Add(ToyCode::FromPoolId(id, 0));
        return s;
    }
    // The two lists run in parallel: targets[i] belongs to stacks[i], so they must have equal
    // length.
    void SetGoals(const std::vector<ToyCodeStack>& stacks, const std::vector<int>& targets) {
        automaton->GoalList.Fill(stacks, targets);
    }
    static void Pile(AssemblyFactory* a, std::initializer_list<const char*> ids) {
        for (const char* id : ids) a->AddToy(NewToy(id)->gameObject());
    }
    // The stack of a finish effect on show, or none.
    static const ToyCodeStack* EffectShown() {
        // The result points into the live effect, so read it before the next finish and do not
        // keep it.
        engine::GameObject* effect = engine::GameObject::Find(ToyFinishEffect::ObjectName);
        return effect ? &effect->GetComponent<ToyFinishEffect>()->stack->CodeStack : nullptr;
    }
};

TEST_F(BuildingViewsTest, FinishAndFindMatchLastMatchWinsAndAlwaysEmpties) {
    const ToyCodeStack toy = Stack({"prism_100", "pyramid_100"});
    const ToyCodeStack other = Stack({"prism_s_100", "pyramid_100"});
    struct Case {
        const char* name;
        std::vector<ToyCodeStack> goals;
        std::vector<int> targets;
        int expected;
    };
    // In the first row goals 0 and 2 match and both have a target above 0, so the answer is 2; a
    // search that stopped at the first match would give 0. In the second row goals 1 and 4 match,
    // but their target 0 rules them out, which leaves -1.
    const Case cases[] = {
        {"last of two matches", {toy, other, toy, other, other}, {1, 1, 2, 1, 1}, 2},
        {"target 0 never matches", {other, toy, other, other, toy}, {1, 0, 1, 1, 0}, -1},
        {"no match", {other, other, other, other, other}, {1, 1, 1, 1, 1}, -1},
    };
    auto* assembly = Build<AssemblyFactory>("assembly");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGoals(c.goals, c.targets);
        Pile(assembly, {"prism_100", "pyramid_100"});
        EXPECT_EQ(assembly->FinishAndFindMatch(), c.expected);
        // The stack has to be emptied on a miss as well, or the next case would pile its two
        // blocks on top of the old ones and no longer equal the goal.
        EXPECT_EQ(assembly->GetToyStack()->CodeStack.Count(), 0);
        EXPECT_TRUE(assembly->GetToyStack()->_objectList.empty());
        ASSERT_NE(EffectShown(), nullptr);
        // The effect shows the stack that was handed in, whether it matched or not. Its codes must
        // therefore outlast the emptying of the assembly's own stack.
        EXPECT_TRUE(EffectShown()->Equal(toy));
    }
    // Counted over the whole table and not per case, so a new row needs a new number here.
    EXPECT_EQ(audio->playedCues.size(), 6u);
    EXPECT_EQ(audio->playedCues.back(), "上缴积木");
}

TEST_F(BuildingViewsTest, AssemblyShowsArrivingBlocksAndResets) {
    auto* assembly = Build<AssemblyFactory>("assembly");
    ToyPart* toy = NewToy("prism_100");
    assembly->AddToy(toy->gameObject());
    EXPECT_EQ(toy->transform()->parent(), assembly->toyStackObject->transform());
    EXPECT_EQ(toy->_animation->Calls().back(),
              (engine::AnimatorCall{AnimatorCallKind::Play, "toy_show", 0.f}));
    assembly->PlayActiveAnimation();
    EXPECT_EQ(assembly->animatorObject->GetComponent<engine::Animator>()->CurrentState(), "act");
    assembly->ResetAutomatonState();
    EXPECT_TRUE(toy->IsInPool());
}

TEST_F(BuildingViewsTest, WarehouseStoresHooksAndHandsOver) {
    auto* house = Build<Warehouse>("Warehouse");
    // One frame lets the warehouse start, which writes isWorking once. That single write is the
    // baseline that shows the empty TakeToy wrote nothing.
    Frames(1);
    EXPECT_EQ(house->TakeToy(), nullptr);  // empty: none, and the animation is left alone
    EXPECT_EQ(house->animator->CountCalls(AnimatorCallKind::SetBool, "isWorking"), 1);  // the start's

    ToyPart* toy = NewToy("prism_200");
    house->AddToy(toy->gameObject());
    EXPECT_TRUE(house->HasToy());
    EXPECT_TRUE(house->animator->GetBool("isWorking"));
    // Hooking takes two stages: the block first hangs under the warehouse itself, and the next
    // frame moves it to toyRoot with a zero local position.
    EXPECT_EQ(toy->transform()->parent(), house->transform());
    Frames(1);
    EXPECT_TRUE(house->_toyHooked);
    EXPECT_EQ(toy->transform()->parent(), house->toyRoot);
    EXPECT_EQ(toy->transform()->localPosition(), glm::vec3(0.f));

    // Taking hands the block over to the caller: it leaves the warehouse without going back to its
    // pool, so it can be stored again below.
    EXPECT_EQ(house->TakeToy(), toy->gameObject());
    EXPECT_FALSE(house->HasToy());
    EXPECT_FALSE(house->animator->GetBool("isWorking"));
    EXPECT_FALSE(toy->IsInPool());

    // The 0.5 delay is checked in two parts: after ten frames nothing may have happened yet, and
    // after 0.4 seconds more the animation must run.
    house->PlayBalloonAnimation(0.5f);
    Frames(10);
    EXPECT_FALSE(house->animator->GetBool("isWorking"));
    Wait(0.4f);
    EXPECT_TRUE(house->animator->GetBool("isWorking"));

    house->AddToy(toy->gameObject());
    // A reset differs from TakeToy: the stored block goes back to its pool and hangs under the
    // pool's group, so toy must not be used as a live block after this.
    house->ResetAutomatonState();
    EXPECT_FALSE(house->HasToy());
    EXPECT_TRUE(toy->IsInPool());
    EXPECT_EQ(toy->transform()->parent(), engine::Pools::Get(ToyPart::PoolName).group());
    EXPECT_FALSE(house->animator->GetBool("isWorking"));
}

TEST_F(BuildingViewsTest, ClockTowerDoorAngles) {
    auto* tower = Build<ClockTower>("ClockTower");
    // Folds the angle into -180 to 180, since a door turned by -90 may be reported as 270: 270
    // minus one full turn is -90.
    auto yaw = [](engine::Transform* door) { return std::remainder(door->localEulerAngles().y, 360.f); };
    tower->SetDoorOpenState(true);
    // Doors 1 and 4 turn one way and doors 2 and 3 the other. SetDoorOpenState puts them there at
    // once, so no wait is needed before the check.
    EXPECT_NEAR(yaw(tower->door1), 90.f, 1e-3f);
    EXPECT_NEAR(yaw(tower->door2), -90.f, 1e-3f);
    EXPECT_NEAR(yaw(tower->door3), -90.f, 1e-3f);
    EXPECT_NEAR(yaw(tower->door4), 90.f, 1e-3f);
    tower->AnimateCloseDoor();
    Frames(3);
    // Three frames into the closing the door must not have arrived yet, which tells the animation
    // from the instant setter.
    EXPECT_GT(std::fabs(yaw(tower->door1)), 1.f);  // still swinging
    Wait(ClockTower::DoorAnimationTime);
    for (engine::Transform* d : {tower->door1, tower->door2, tower->door3, tower->door4}) {
        // The raw angles are read here without folding, so a door has to end at 0 and not at 360.
        EXPECT_NEAR(glm::length(d->localEulerAngles()), 0.f, 1e-3f);
    }
    tower->AnimateOpenDoor();
    Wait(ClockTower::DoorAnimationTime);
    EXPECT_NEAR(yaw(tower->door2), -90.f, 1e-3f);
    EXPECT_NEAR(yaw(tower->door4), 90.f, 1e-3f);
    tower->SetDoorOpenState(false);
    EXPECT_NEAR(yaw(tower->door1), 0.f, 1e-3f);
}

TEST_F(BuildingViewsTest, PaintAndGroupColourLookups) {
    auto* paintShop = Build<Factory>("factory6");
    ASSERT_FALSE(paintShop->paintObject.empty());
    engine::GameObject* part = paintShop->paintObject[0];
    auto colour = [&] { return MaterialProbe::Paint(part->GetComponent<engine::MeshRenderer>()); };
    // The material holds a colour and a flag that selects the paint texture. Both are read after
    // each change, because an index above the range may touch only the flag.
    auto texture = [&] {
        return MaterialProbe::Float(part->GetComponent<engine::MeshRenderer>(), Factory::UsePaintTexture);
    };

    paintShop->SetPaintColor(2);
    EXPECT_EQ(colour(), kPaint[2]);
    EXPECT_EQ(texture(), 0.f);
    paintShop->SetPaintColor(4);  // above the picker's range: the paint texture
    EXPECT_EQ(texture(), 1.f);
    EXPECT_EQ(colour(), kPaint[2]);
    // Coming back into the range must clear the texture flag as well as set the colour, or the
    // texture would go on covering it.
    paintShop->SetPaintColor(0);
    EXPECT_EQ(colour(), kPaint[0]);
    EXPECT_EQ(texture(), 0.f);

    auto* gate = Build<Factory>("Gate");
    // The number indexes the colours directly here: 4 reads entry 4. A trigger's group, in
    // contrast, starts at 1 and reads the entry one below.
    gate->UpdateGroupColor(4);
    EXPECT_EQ(MaterialProbe::Paint(gate->paintObject[0]->GetComponent<engine::MeshRenderer>()), kGroup[4]);
    gate->UpdateGroupColor(5);  // no such group: unchanged
    EXPECT_EQ(MaterialProbe::Paint(gate->paintObject[0]->GetComponent<engine::MeshRenderer>()), kGroup[4]);

    // A lookup outside the palette gives an empty optional, so callers can leave the old colour
    // alone. Paint ends at 3 and groups end at 4.
    EXPECT_EQ(ViewPalette::PaintColor(3), kPaint[3]);
    EXPECT_FALSE(ViewPalette::PaintColor(4).has_value());
    EXPECT_FALSE(ViewPalette::PaintColor(-1).has_value());
    EXPECT_FALSE(ViewPalette::GroupColor(5).has_value());
    // A toy painted with an index the palette lacks keeps its colour and its model.
    ToyPart* toy = NewToy("prism_100", 1);
    toy->Code.Color = 7;
    toy->UpdatePaintColor();
    EXPECT_EQ(MaterialProbe::Paint(toy->_modelObject->GetComponentInChildren<engine::MeshRenderer>()),
              kPaint[1]);
}

TEST_F(BuildingViewsTest, WorkAnimationsFireOnGameTime) {
    auto* shop = Build<Factory>("factory2");
    engine::Animator* anim = shop->animationObject->GetComponent<engine::Animator>();
    shop->PlayWorkAnimation(0.4f);
    // The 0.4 delay is bracketed: 0.35 is still too early, and 0.05 more reaches it.
    Wait(0.35f);
    EXPECT_FALSE(anim->IsTriggerSet("act"));
    Wait(0.05f);
    EXPECT_TRUE(anim->IsTriggerSet("act"));
    anim->ResetTrigger("act");
    // A negative delay does not fire inside the call but on the next frame. The trigger was reset
    // just before, so the first shot cannot be mistaken for this one.
    shop->PlayWorkAnimation(-1.f);
    EXPECT_FALSE(anim->IsTriggerSet("act"));
    Frames(1);
    EXPECT_TRUE(anim->IsTriggerSet("act"));

    auto* producer = Build<Manufacture>("manufacture");
    Frames(1);
    producer->_toyId = 1;
    producer->UpdateBlockType(1);
    EXPECT_TRUE(producer->pyramidObject->activeSelf());
    EXPECT_FALSE(producer->prismObject->activeSelf());
    // GetAnimator follows the block type: with the pyramid shown it must return the pyramid's
    // animator, so fetch it again after a change of type.
    engine::Animator* pyramid = producer->GetAnimator();
    ASSERT_EQ(pyramid, producer->pyramidObject->GetComponent<engine::Animator>());
    // Clears what the change of type may have set, so that the next check sees only the work
    // animation. With delay 0 the producer fires inside the call, without a frame in between.
    pyramid->ResetTrigger("act");
    producer->PlayWorkAnimation(0.f);
    EXPECT_TRUE(pyramid->IsTriggerSet("act"));

    // A gate without its animator part warns once and ignores every call.
    engine::GameObject* bare = engine::GameObject::Create("Gate");
    auto* gate = bare->AddComponent<Factory>();
    gate->GateOpen();
    gate->GateClose();
    gate->PlayWorkAnimation(0.f);
    Frames(2);
    // Three calls and two frames give one warning in all, so the missing part is not reported
    // again on each use.
    EXPECT_EQ(log.Count("animationObject is null"), 1);

    auto* realGate = Build<Factory>("Gate");
    realGate->GateOpen();
    EXPECT_TRUE(realGate->_animator->GetBool("isOpen"));
    realGate->GateClose();
    EXPECT_FALSE(realGate->_animator->GetBool("isOpen"));
}

TEST_F(BuildingViewsTest, SolutionIconAndLockLook) {
    auto* station = Build<StationObject>("factory1");
    Frames(1);
    EXPECT_FALSE(station->solutionIcon->activeSelf());
    station->ToolMarkSolution();
    EXPECT_TRUE(station->IsInSolution());
    EXPECT_TRUE(station->solutionIcon->activeSelf());
    // The mark alone does not show the icon: in Level mode it is hidden although the station was
    // marked in the solution. UpdateSolutionIcon has to be called after the mode changes.
    LevelManager::Mode = LevelEditorMode::Level;
    station->UpdateSolutionIcon();
    EXPECT_FALSE(station->solutionIcon->activeSelf());
    LevelManager::Mode = LevelEditorMode::Editor;
    station->CleanSolutionWhenRemove();
    EXPECT_FALSE(station->solutionIcon->activeSelf());

    engine::MeshRenderer* body = station->modelList.at(0)->GetComponent<engine::MeshRenderer>();
    // Keeps the material itself, so the check after unlocking compares identity: the same shared
    // material must come back, not an equal copy.
    const auto own = body->sharedMaterial();
    station->SetLock(true);
    EXPECT_EQ(body->sharedMaterial(), global->GetMaterial(global->assets.matLocked));
    station->SetLock(false);
    EXPECT_EQ(body->sharedMaterial(), own);
    station->SetSelect(true);
    EXPECT_TRUE(ObjectHighlightManager::IsInSelection(station->highlightObject));
}

TEST_F(BuildingViewsTest, PaintStaysOnItsPartAndComesBackAfterTheLock) {
    auto* gate = Build<Factory>("Gate");
    auto* other = Build<Factory>("Gate");
    auto* station = gate->gameObject()->GetComponent<StationObject>();
    Frames(1);
    auto* paint = gate->paintObject.at(0)->GetComponent<engine::MeshRenderer>();
    auto* otherPaint = other->paintObject.at(0)->GetComponent<engine::MeshRenderer>();
    // Without one shared material to start from, the check that the other gate keeps its colour
    // would prove nothing. Painting must therefore act on this renderer alone.
    ASSERT_EQ(paint->sharedMaterial(), otherPaint->sharedMaterial());  // one shared material
    gate->UpdateGroupColor(2);
    EXPECT_EQ(MaterialProbe::Paint(paint), kGroup[2]);
    EXPECT_NE(MaterialProbe::Paint(otherPaint), kGroup[2]);

    station->SetLock(true);
    EXPECT_EQ(paint->sharedMaterial(), global->GetMaterial(global->assets.matLocked));
    station->SetLock(true);  // twice: the painted look is still what comes back
    station->SetLock(false);
    // The painted look has kept the name of its base material, so the name shows which material
    // came back and the colour shows that the paint came with it.
    EXPECT_EQ(MaterialProbe::Name(paint), "matPaint");
    EXPECT_EQ(MaterialProbe::Paint(paint), kGroup[2]);
    // An unlock without a lock before it must change nothing; restoring a remembered look twice
    // could lose the paint.
    station->SetLock(false);
    EXPECT_EQ(MaterialProbe::Paint(paint), kGroup[2]);
}

}  // namespace
}  // namespace TamselPuzzle
