/*
 * Keeps one pooled piece at the pointer, turned by the shared Direction and coloured as valid or
 * not valid. The static methods reach the piece through _inst and change nothing on screen while
 * there is none. Start resets the direction and then spawns the straight model, so colour calls
 * before it have no effect.
 */
#include "editor/TrackDrawerHoverModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/Global.h"
#include "world/objects/ModelPool.h"

namespace TamselPuzzle {

void TrackDrawerHoverModel::Awake() {
    _inst = this;
}

void TrackDrawerHoverModel::Start() {
    SetDirection(0);
    _setModel(TrackType::Straight);
}

void TrackDrawerHoverModel::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

void TrackDrawerHoverModel::_setModel(TrackType type) {
    // The current model goes back to the pool before its pointer is overwritten.
    if (_model) ModelPool::Despawn(_model);
    _model = ModelPool::Spawn(PoolName, type == TrackType::Conner ? PoolIDConnerTrack : PoolIDNormalTrack,
                              transform());
    _model->transform()->SetLocalPosition(glm::vec3(0.f));
    _applyDirection();
    SetColorValid();
}

void TrackDrawerHoverModel::_applyDirection() {
    if (_model) _model->transform()->SetLocalEulerAngles({90.f, 0.f, static_cast<float>(Direction) * 60.f});
}

// Direction is stored even when no instance exists to turn.
void TrackDrawerHoverModel::SetDirection(int dir) {
    Direction = dir;
    if (_inst) _inst->_applyDirection();
}

void TrackDrawerHoverModel::OffsetDirection(int offset) {
    // Adding 6 keeps a step back in range: from 0, an offset of -1 gives 5. Offsets below -6 could
    // go negative.
    SetDirection((offset + Direction + 6) % 6);
}

void TrackDrawerHoverModel::SetPosition(const glm::vec3& pos) {
    if (_inst) _inst->transform()->SetPosition(pos);
}

void TrackDrawerHoverModel::SetColorValid() {
    if (_inst && _inst->_model) Global::TrackSetPreviewMaterialValid(_inst->_model);
}

void TrackDrawerHoverModel::SetColorNotValid() {
    if (_inst && _inst->_model) Global::TrackSetPreviewMaterialNotValid(_inst->_model);
}

}  // namespace TamselPuzzle
