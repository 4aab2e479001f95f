// A toy block in the scene: its model, its changes with their short animations, its removal.
#include "world/views/ToyPart.h"

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Pools.h"
#include "world/objects/ModelPool.h"
#include "world/views/ModelBounds.h"
#include "world/views/ViewPalette.h"

namespace TamselPuzzle {

const std::string ToyPart::PaintColor = "_PaintColor";

engine::GameObject* ToyPart::Create(ToySourceType type) {
    return Create(ToyCode(type));
}

// The _inPool mark is cleared first, since _removeNow ignores a block that still carries it. The
// block gets its own clone of the code, so the caller's copy stays independent.
engine::GameObject* ToyPart::Create(const ToyCode& newCode) {
    engine::GameObject* obj = ModelPool::Spawn(PoolName, ObjectName);
    ToyPart* toy = obj->GetComponent<ToyPart>();
    toy->_inPool = false;
    toy->Code = newCode.Clone();
    toy->UpdateModel(false);
    return obj;
}

bool ToyPart::ModelExist(const ToyCode& code) {
    return engine::Pools::HasModel(PoolName, code.GetPoolId());
}

// The model is looked up before anything is touched: with no model for the code, the block keeps
// the model it was showing and a warning is logged.
void ToyPart::UpdateModel(bool modelAddCollider) {
    const std::string id = Code.GetPoolId();
    if (!ModelExist(Code)) {
        engine::Log::Warning("Toy Model Not Exist : " + id);
        return;
    }
    CleanModel();
    _modelObject = ModelPool::Spawn(PoolName, id, anim);
    _modelObject->SetLayerRecursively(0);
    engine::Transform* t = _modelObject->transform();
    t->SetLocalPosition(glm::vec3(0.f));
    t->SetLocalEulerAngles(glm::vec3(0.f));
    // Full scale sits on the model, not on the block or the anim carrier, so resetting those two
    // to 1 does not lose it.
    t->SetLocalScale(glm::vec3(Code.FullScaled ? FullScaleValue : 1.f));
    _updateCollider(modelAddCollider);
    UpdatePaintColor();
    // The code reads as its model's name; the scale mark and the colour are not part of it.
    Code.SetByPoolId(id);
}

// An existing box is kept as it is when one is wanted. A new box takes the model's bounds: for a
// height of 0.2 from y 0, its centre lies at y 0.1.
void ToyPart::_updateCollider(bool add) {
    std::vector<engine::BoxCollider*> boxes = _modelObject->GetComponents<engine::BoxCollider>();
    if (!add) {
        // A pooled model keeps what an earlier user gave it.
        for (engine::BoxCollider* box : boxes) engine::GameObject::Destroy(box);
        return;
    }
    if (!boxes.empty()) return;
    engine::BoxCollider* box = _modelObject->AddComponent<engine::BoxCollider>();
    if (const ModelBounds* bounds = _modelObject->GetComponent<ModelBounds>()) {
        box->center = (bounds->min + bounds->max) * 0.5f;
        box->size = bounds->size();
    }
}

// The model goes back at scale 1, because a full-scaled block leaves it at 1.3 and the next user
// may not be. Without a model this comes down to resetting the carrier.
void ToyPart::CleanModel() {
    if (_modelObject) {
        _modelObject->transform()->SetLocalScale(glm::vec3(1.f));
        ModelPool::Despawn(_modelObject);
        _modelObject->SetLayerRecursively(0);
        _modelObject = nullptr;
    }
    ResetAnimation();
}

// A code whose colour has no palette entry leaves the renderers as they are.
void ToyPart::UpdatePaintColor() {
    if (!_modelObject) return;
    const auto color = ViewPalette::PaintColor(Code.Color);
    if (!color) return;
    for (auto* r : _modelObject->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->material()->SetColor(PaintColor, *color);
}

// The delay applies to an active block. An inactive one, or an object without a ToyPart, goes back
// at once even with delayRemove set.
void ToyPart::Remove(engine::GameObject* toyObject, bool delayRemove) {
    if (!toyObject) return;
    ToyPart* toy = toyObject->GetComponent<ToyPart>();
    if (delayRemove && toy && toyObject->activeInHierarchy()) {
        toy->StartRoutine(_delayedRemove(engine::Ref<ToyPart>(toy), toy->_useCount));
        return;
    }
    _removeNow(toyObject);
}

engine::Routine ToyPart::_delayedRemove(engine::Ref<ToyPart> self, int use) {
    self->PlayHide();
    co_await engine::Seconds(ChangeDelay);
    // If use was 4 at the start and the block went back meanwhile, _useCount is now 5 and this
    // late removal must not take the block from its new user.
    if (!self || self->_useCount != use) co_return;
    _removeNow(self->gameObject());
}

void ToyPart::_removeNow(engine::GameObject* toyObject) {
    ToyPart* toy = toyObject->GetComponent<ToyPart>();
    // Handing the same block back twice would let two users spawn it.
    if (toy && toy->_inPool) return;
    toyObject->transform()->SetParent(engine::Pools::Get(PoolName).group(), false);
    toyObject->transform()->SetLocalScale(glm::vec3(1.f));
    ModelPool::Despawn(toyObject);
    if (!toy) return;
    toy->_inPool = true;
    // Raising the count makes change and removal routines begun during the past use stale.
    ++toy->_useCount;
    toy->CleanModel();
    toy->Reset();
}

// Leaves the model attached and just straightens it; _removeNow calls CleanModel first, so there
// the model branch is skipped.
void ToyPart::Reset() {
    ResetAnimation();
    transform()->SetLocalScale(glm::vec3(1.f));
    Code.Reset();
    if (_modelObject) {
        engine::Transform* t = _modelObject->transform();
        t->SetLocalPosition(glm::vec3(0.f));
        t->SetLocalEulerAngles(glm::vec3(0.f));
        t->SetLocalScale(glm::vec3(1.f));
    }
}

// ---- changes ----

engine::Routine ToyPart::_changeRoutine(engine::Ref<ToyPart> self, int use, CodeChange atStart,
                                        CodeChange afterWait) {
    // With atStart the code already holds its new value during the wait, while the old model is
    // still shrinking. With afterWait it keeps the old value until the wait ends.
    if (atStart) atStart(self->Code);
    self->PlayHide();
    co_await engine::Seconds(ChangeDelay);
    if (!self || self->_useCount != use || !self->gameObject()->activeInHierarchy()) co_return;
    if (afterWait) afterWait(self->Code);
    self->UpdateModel(false);
    self->PlayShow();
}

// The use count is read now, which ties the change to the block's present use.
void ToyPart::_startChange(CodeChange atStart, CodeChange afterWait) {
    StartRoutine(
        _changeRoutine(engine::Ref<ToyPart>(this), _useCount, std::move(atStart), std::move(afterWait)));
}

void ToyPart::Squash() {
    if (!Code.NoSubtract1() || !Code.NoSubtract2() || !ModelExist(Code.TestSquash())) return;
    _startChange([](ToyCode& c) { c.Squash(); }, nullptr);
}

void ToyPart::Pull() {
    if (!Code.NoSubtract1() || !Code.NoSubtract2()) {
        engine::Log::Debug("Pull: a block with a hole is not changed: " + Code.GetPoolId());
        return;
    }
    const ToyCode trial = Code.TestPull();
    if (!ModelExist(trial)) {
        engine::Log::Debug("Pull: no model for " + trial.GetPoolId());
        return;
    }
    _startChange([](ToyCode& c) { c.Pull(); }, nullptr);
}

void ToyPart::Cut() {
    if (!ModelExist(Code.IfCut())) return;
    _startChange([](ToyCode& c) { c.SetCut(true); }, nullptr);
}

// Returns the routine unstarted, but takes the use count at the call, so ask for it during the use
// it is meant for.
engine::Routine ToyPart::PolishLater() {
    return _changeRoutine(
        engine::Ref<ToyPart>(this), _useCount, [](ToyCode& c) { c.Polished = true; }, nullptr);
}

// A polished toyB makes a hole of kind 2, otherwise kind 1. The first slot is filled before the
// second; with both filled, nothing changes. kind is captured by value, so toyB may change or
// leave during the wait.
void ToyPart::Subtract(const ToyPart& toyB) {
    const int kind = toyB.Code.Polished ? 2 : 1;
    if (Code.NoSubtract1()) {
        if (ModelExist(Code.IfSubtract1(kind))) {
            _startChange(nullptr, [kind](ToyCode& c) { c.SetSubtract1(kind); });
            return;
        }
    } else if (Code.NoSubtract2()) {
        if (ModelExist(Code.IfSubtract2(kind))) {
            _startChange(nullptr, [kind](ToyCode& c) { c.SetSubtract2(kind); });
            return;
        }
    }
    engine::Log::Debug("Subtract: no hole for " + Code.GetPoolId() + " with kind " + std::to_string(kind));
}

void ToyPart::SetFullScale() {
    Code.SetFullScale(true);
    if (_modelObject) _modelObject->transform()->SetLocalScale(glm::vec3(FullScaleValue));
}

// ---- views ----

void ToyPart::PlayShow() {
    if (!anim) return;
    anim->SetLocalPosition(glm::vec3(0.f));
    anim->SetLocalScale(glm::vec3(1.f));
    // The animator's listener, added where the pooled block is built, turns this name into a scale
    // tween of anim.
    if (_animation) _animation->Play("toy_show", 0, 0.f);
}

void ToyPart::PlayHide() {
    if (!anim) return;
    anim->SetLocalPosition(glm::vec3(0.f));
    anim->SetLocalScale(glm::vec3(1.f));
    if (_animation) _animation->Play("toy_hide", 0, 0.f);
}

void ToyPart::ResetAnimation() {
    if (!anim) return;
    engine::Tween::KillTarget(anim);
    anim->SetLocalPosition(glm::vec3(0.f));
    // The show and hide motions scale the carrier; a stopped one must not leave the block shrunk.
    anim->SetLocalScale(glm::vec3(1.f));
}

// The bounds are those of the unscaled model, so the scale is applied here: 0.2 becomes 0.26 at
// full scale. Without a model or bounds the result is 0.
float ToyPart::GetHeight() const {
    if (!_modelObject) return 0.f;
    const ModelBounds* bounds = _modelObject->GetComponent<ModelBounds>();
    const float h = bounds ? bounds->size().y : 0.f;
    return h * (Code.FullScaled ? FullScaleValue : 1.f);
}

void ToyPart::BeforeReleaseFromBalloon() {
    if (anim) _releasePoint = anim->position();
}

// ResetAnimation moves the carrier to its local origin, so the saved point has to be put back
// after it, not before.
void ToyPart::AfterReleaseFromBalloon() {
    ResetAnimation();
    if (anim) anim->SetPosition(_releasePoint);
}

// anim must be set before the block first wakes; otherwise _animation stays null and PlayShow and
// PlayHide just reset the carrier.
void ToyPart::Awake() {
    if (anim) _animation = anim->gameObject()->GetComponent<engine::Animator>();
}

void ToyPart::Start() {
    transform()->SetLocalScale(glm::vec3(1.f));
}

}  // namespace TamselPuzzle
