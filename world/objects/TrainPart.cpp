// One car of a train.
#include "world/objects/TrainPart.h"

#include <stdexcept>

#include "editor/ObjectHighlightManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "ui/SolutionIcon.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/LandBlock.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainModelObject.h"
#include "world/views/ToyPart.h"

namespace TamselPuzzle {

namespace {

// Runs one car of a train, from its designed start through the run to its return to the pool.
// SetStartOnTrack stores the start and hides the car, and a routine places it two frames later.
// During a run, RunOnTrack sets the pose and CoupleTo pulls the front hook onto the car ahead.
// Delayed work holds Refs and checks after each wait that its car, track or toy is still the one
// it started with, because cars and toys are pooled and reused. Remove clears the state before the
// next use.
engine::Routine placeLater(engine::Ref<TrainPart> part, TrackObject* track) {
    co_await engine::Frames(2);
    // The start track may have been replaced meanwhile.
    if (part && part->StartTrack == track) part->SnapToStartTrackPath();
}

// Runs on the block, so it ends with it; the car may have handed the block on meanwhile.
engine::Routine paintLater(engine::Ref<TrainPart> part, engine::Ref<ToyPart> toy, int use, int colorCode) {
    toy->PlayHide();
    co_await engine::Seconds(ToyPart::ChangeDelay);
    // A changed use count means the pooled block has been given out again during the wait. A block
    // handed on to another car fails the ToyObject test. In either case it must not be painted.
    if (!part || !toy || toy->UseCount() != use || part->ToyObject != toy->gameObject()) co_return;
    // The colour changes while the block is hidden, between its hide and show animations.
    toy->Code.Color = colorCode;
    toy->PlayShow();
    toy->UpdatePaintColor();
}

}  // namespace

void TrainPart::Awake() {}

bool TrainPart::IsHead() const {
    return MasterTrain && MasterTrain->GetPartIndex(this) == 0;
}

void TrainPart::SetModel(const std::string& poolId) {
    // Remove must leave _model null, or this line would return a model that is already back in the
    // pool.
    if (_model) WorldModels::Despawn(WorldModels::MainPool, _model);
    _model = WorldModels::Spawn(WorldModels::MainPool, poolId, transform());
    _model->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    _model->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    ModelPoolId = poolId;
    _trainModel = _model->GetComponent<TrainModelObject>();
    // Without a TrainModelObject the hooks are null, and CoupleTo then does nothing.
    HookTargetObject = _trainModel ? _trainModel->hookTargetObject : nullptr;
    TailHookObject = _trainModel ? _trainModel->tailHookObject : nullptr;
}

void TrainPart::ShowModel() {
    if (_model) _model->SetActive(true);
}

void TrainPart::HideModel() {
    if (_model) _model->SetActive(false);
}

void TrainPart::SetStartOnTrack(TrackObject* track, bool forward) {
    if (!track) throw std::invalid_argument("TrainPart.SetStartOnTrack: no track");
    StartTrack = track;
    StartForward = forward;
    transform()->SetLocalPosition({0.f, 0.f, 0.f});
    transform()->SetRotation(track->GetPathRot(0.5f, forward));
    // Zero scale keeps the car out of sight until _placeAtStart restores it. On an inactive object
    // no routine starts, so the car stays at zero scale until SnapToStartTrackPath is called.
    transform()->SetLocalScale(glm::vec3(0.f));
    // The piece's curve settles with its model; place the car once it has.
    if (gameObject()->activeInHierarchy()) StartRoutine(placeLater(engine::Ref<TrainPart>(this), track));
}

void TrainPart::SnapToStartTrackPath() {
    if (!StartTrack) return;
    _placeAtStart();
}

void TrainPart::_placeAtStart() {
    // 0.5 is the middle of the piece, where its curve passes through the block centre.
    transform()->SetPosition(StartTrack->GetPathPos(0.5f, StartForward));
    transform()->SetRotation(StartTrack->GetPathRot(0.5f, StartForward));
    transform()->SetLocalScale({1.f, 1.f, 1.f});
}

void TrainPart::StartPlayAt(TrackObject* track) {
    CurrTrack = track;
    // The direction comes from the designed start, whatever track is passed in.
    CurrForward = StartForward;
    TargetTrack = nullptr;
    TargetForward = false;
    if (_trainModel) _trainModel->PlayRunAnimation();
}

bool TrainPart::RunOnTrack(TrackObject* track, float progress, bool forward, glm::vec3& pos, glm::quat& rot) {
    // Without a piece, pos and rot are left unwritten, so a caller must test the result before
    // using them.
    if (!track) return false;
    track->GetPathPose(progress, forward, pos, rot);
    transform()->SetPositionAndRotation(pos, rot);
    return true;
}

namespace {

// A car whose world matrix is its pose alone: unit scale all the way up, its model straight under it at
// unit scale, the coupling point a child of the model.
bool PoseIsWorld(const engine::Transform* car, const engine::GameObject* model,
                 const engine::GameObject* point) {
    // The scales are compared exactly; any other scale or nesting sends CoupleTo to the full
    // transforms.
    if (!model || !point || point->transform()->parent() != model->transform() ||
        model->transform()->parent() != car || model->transform()->localScale() != glm::vec3(1.f))
        return false;
    return car->lossyScale() == glm::vec3(1.f);
}

}  // namespace

// Has two ways to the same point. When all four poses are given and both cars pass PoseIsWorld, it
// works the hook out from poses and local offsets; otherwise it copies the tail's world position
// through the transforms.
void TrainPart::CoupleTo(const TrainPart& ahead, const glm::vec3* aheadPos, const glm::quat* aheadRot,
                         const glm::vec3* pos, const glm::quat* rot) {
    if (!HookTargetObject || !ahead.TailHookObject) return;
    engine::Transform* hook = HookTargetObject->transform();
    const engine::Transform* tail = ahead.TailHookObject->transform();
    if (!aheadPos || !aheadRot || !pos || !rot ||
        !PoseIsWorld(ahead.transform(), ahead._model, ahead.TailHookObject) ||
        !PoseIsWorld(transform(), _model, HookTargetObject)) {
        hook->SetPosition(tail->position());
        return;
    }
    const engine::Transform* aheadModel = ahead._model->transform();
    // Unit scale lets the tail's world position be built from rotations and offsets alone: tail to
    // model, model to car, car to world.
    const glm::vec3 tailWorld = *aheadPos + *aheadRot * (aheadModel->localPosition() +
                                                         aheadModel->localRotation() * tail->localPosition());
    const engine::Transform* model = _model->transform();
    // Goes back down the other chain, world to car and then car to model. Without rotations or
    // model offsets, a car ahead at x = 1 with its tail at -0.2 gives 0.8, and for this car at x =
    // 0.5 the hook lands at local 0.3.
    const glm::vec3 inCar = glm::inverse(*rot) * (tailWorld - *pos);
    hook->SetLocalPosition(glm::inverse(model->localRotation()) * (inCar - model->localPosition()));
}

// Leaves the car's position and track fields alone; only the model's visibility, the portal flag
// and the run animation are reset.
void TrainPart::Reset() {
    ShowModel();
    IsEnteringPortal = false;
    if (_trainModel) _trainModel->StopRunAnimation();
}

void TrainPart::ResetAnimation() {
    if (!_trainModel) return;
    _trainModel->ResetAnimation();
    _trainModel->StopRunAnimation();
}

void TrainPart::PlayShowAnimation() {
    if (_trainModel) _trainModel->PlayShowAnimation();
}

void TrainPart::PlayHideAnimation(float delay) {
    engine::Ref<TrainPart> self(this);
    StartRoutine([](engine::Ref<TrainPart> part, float d) -> engine::Routine {
        co_await engine::Seconds(d);
        // Tested after the delay, since the car may have left its train or the run may have
        // stopped meanwhile. Remove clears MasterTrain, so a removed car stops here.
        if (!part || !part->MasterTrain || !part->MasterTrain->CanGoNextRoute) co_return;
        if (!AutomatonSystem::IsRunning()) co_return;
        if (part->_trainModel) part->_trainModel->PlayHideAnimation();
    }(self, delay));
}

// ---- toys ----

ToyPart* TrainPart::GetToy() const {
    return ToyObject ? ToyObject->GetComponent<ToyPart>() : nullptr;
}

void TrainPart::DeleteCurrentToy() {
    if (!ToyObject) return;
    ToyPart::Remove(ToyObject, true);
    ToyObject = nullptr;
}

void TrainPart::AddToyBlock(int toyId) {
    // The old block is let go first, because the overload below only overwrites ToyObject.
    DeleteCurrentToy();
    engine::GameObject* toy = ToyPart::Create(toyId == 0 ? ToySourceType::Prism : ToySourceType::Pyramid);
    AddToyBlock(toy);
    toy->GetComponent<ToyPart>()->PlayShow();
}

// Replaces the pointer without releasing a block already carried, so that one must be taken or
// deleted beforehand. A null block is ignored and leaves the carried one in place.
void TrainPart::AddToyBlock(engine::GameObject* newToy) {
    if (!newToy) return;
    ToyObject = newToy;
    newToy->transform()->SetParent(transform(), false);
    newToy->transform()->SetLocalPosition({0.f, ToyPart::LoadOffsetYOnTrain, 0.f});
    newToy->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
}

// Passes the block to the caller, but it stays a child of this car until it gets a new parent. If
// Remove runs before that, it collects the block as well.
engine::GameObject* TrainPart::TakeToyBlock() {
    engine::GameObject* toy = ToyObject;
    ToyObject = nullptr;
    return toy;
}

void TrainPart::PolishToy() {
    // The routine runs on the toy, so it does not depend on this car staying in use.
    if (ToyPart* toy = GetToy()) toy->StartRoutine(toy->PolishLater());
}

void TrainPart::PaintToyBlockNow(int colorCode) {
    if (colorCode < 0 || colorCode > 3)
        throw ArgumentOutOfRangeError("colorCode", "paint colour outside 0..3");
    ToyPart* toy = GetToy();
    if (!toy) return;
    // The use count is read now so that paintLater can tell whether the block was reused during
    // its wait.
    toy->StartRoutine(
        paintLater(engine::Ref<TrainPart>(this), engine::Ref<ToyPart>(toy), toy->UseCount(), colorCode));
}

// ---- removal ----

void TrainPart::Remove() {
    TrainModelObject* model = _trainModel;
    // Cleared first so that SetSelect and SetLock below change only the car's own flags; the
    // model's look is then reset through the local pointer.
    _trainModel = nullptr;
    if (solutionIcon) solutionIcon->Hide();
    MasterTrain = nullptr;
    SetSelect(false);
    SetLock(false);
    // The pooled model must not come back to its next car locked or selected.
    if (model) {
        model->SetLock(false);
        ObjectHighlightManager::SetInSelection(model->highlightObject, false);
    }
    // Every block under the car goes back now, one still hiding too: the pooled car keeps none.
    ToyObject = nullptr;
    // The search covers children, not just ToyObject, because DeleteCurrentToy forgets a block
    // while it may still be hiding under the car.
    for (ToyPart* toy : gameObject()->GetComponentsInChildren<ToyPart>(true))
        ToyPart::Remove(toy->gameObject(), false);
    if (_model) WorldModels::Despawn(WorldModels::MainPool, _model);
    WorldModels::Despawn(WorldModels::MainPool, gameObject());
    // Undoes the zero scale of a car removed before its delayed placement.
    transform()->SetLocalScale({1.f, 1.f, 1.f});
    ToyObject = nullptr;
    CurrTrack = TargetTrack = nullptr;
    CurrForward = TargetForward = false;
    // The model went back to the pool above, so the pointer must not survive into the car's next
    // use.
    _model = nullptr;
    ModelPoolId.clear();
    StartCoords = HexMapTools::HexCoordinates::Zero;
    StartForward = false;
    StartTrack = nullptr;
    IsEnteringPortal = false;
    HookTargetObject = TailHookObject = nullptr;
}

// ---- layer object ----

void TrainPart::SetLock(bool state) {
    _locked = state;
    if (_trainModel) _trainModel->SetLock(state);
}

void TrainPart::SetSelect(bool state) {
    _selected = state;
    if (_trainModel && _trainModel->highlightObject)
        ObjectHighlightManager::SetInSelection(_trainModel->highlightObject, state);
}

void TrainPart::OnLayerObjectRemove() {
    SetSelect(false);
    SetLock(false);
}

// Keeps the model's height in step with the block the car stands on. Over water it follows the
// block's float offset; elsewhere y goes back to 0, written only when it differs. CoupleTo reads
// the model's local position, so the coupling takes this shift into account.
void TrainPart::Update() {
    if (!_model) return;
    // The search starts at the parent and goes upwards; a car without a parent is treated as being
    // off water.
    LandBlock* block = transform()->parent()
                           ? transform()->parent()->gameObject()->GetComponentInParent<LandBlock>()
                           : nullptr;
    glm::vec3 p = _model->transform()->localPosition();
    if (block && block->IsWater()) {
        _model->transform()->SetLocalPosition({0.f, -block->floatOffset, 0.f});
    } else if (p.y != 0.f) {
        _model->transform()->SetLocalPosition({p.x, 0.f, p.z});
    }
}

}  // namespace TamselPuzzle
