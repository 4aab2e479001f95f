// The warehouse's view.
#include "world/views/Warehouse.h"

#include "engine/core/Time.h"
#include "world/views/StationObject.h"
#include "world/views/ToyPart.h"

namespace TamselPuzzle {

int Warehouse::IsWorking() {
    static const int id = engine::Animator::StringToHash("isWorking");
    return id;
}

void Warehouse::_setWorking(bool state) {
    if (animator) animator->SetBool(IsWorking(), state);
}

// Runs its body once, from Start or from an earlier AddToy, whichever comes first. Without the
// flag, a Start that follows AddToy would clear "isWorking" again, and Update would then never
// hook the block.
void Warehouse::_ensureStarted() {
    if (_started) return;
    _started = true;
    StationObject::PlayAppearPunch(transform());
    _setWorking(false);
}

void Warehouse::Start() {
    _ensureStarted();
}

void Warehouse::AddToy(engine::GameObject* toyObject) {
    _ensureStarted();
    _setWorking(true);
    if (toyObject) toyObject->transform()->SetParent(transform(), true);
    _toyObject = toyObject;
    // Restarts the wait for this block, so that Update hooks it afresh even if an earlier one was
    // already hooked.
    _hookTime = 0.f;
    _toyHooked = false;
}

void Warehouse::Update() {
    if (!_toyObject || _toyHooked || !animator || !animator->GetBool(IsWorking())) return;
    _hookTime += engine::Time::deltaTime;
    // The comparison is strict: with ToyHookTime at 0, a frame of 0.02 s hooks the block at once,
    // but a frame with zero deltaTime leaves it waiting.
    if (_hookTime <= ToyHookTime) return;
    engine::Transform* t = _toyObject->transform();
    // A model without a hook point holds the block at its own root. The local pose is reset only
    // after reparenting, since it is relative to the new parent.
    t->SetParent(toyRoot ? toyRoot : transform(), false);
    t->SetLocalPosition(glm::vec3(0.f));
    t->SetLocalEulerAngles(glm::vec3(0.f));
    t->SetLocalScale(glm::vec3(1.f));
    _toyHooked = true;
}

engine::GameObject* Warehouse::TakeToy() {
    if (!_toyObject) return nullptr;
    _setWorking(false);
    // Kept in a local because the field is cleared before returning; from then on CleanToy can't
    // remove the block that the caller now holds.
    engine::GameObject* toy = _toyObject;
    _toyObject = nullptr;
    _toyHooked = false;
    return toy;
}

void Warehouse::PlayBalloonAnimation(float delay) {
    StartRoutine(_balloonLater(delay));
}

engine::Routine Warehouse::_balloonLater(float delay) {
    co_await engine::Seconds(delay);
    _setWorking(true);
}

void Warehouse::ResetAutomatonState() {
    _setWorking(false);
    CleanToy();
}

void Warehouse::CleanToy() {
    if (!_toyObject) return;
    ToyPart::Remove(_toyObject, false);
    _toyObject = nullptr;
    _toyHooked = false;
}

}  // namespace TamselPuzzle
