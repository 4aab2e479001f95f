// A block's attachment slot: track, village or creature.
#include "world/objects/AttachObject.h"

#include <map>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/scene3d/Pools.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/Def.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelPool.h"
#include "world/objects/ObjectModels.h"
#include "world/objects/TrackObject.h"
#include "world/views/SoloObject.h"

namespace TamselPuzzle {
namespace {

using Mask = std::array<bool, 6>;

// Base masks of the villages that cover neighbours; every other tool covers nothing.
const std::map<ToolType, Mask>& BaseMasks() {
    // Masks are for direction 0, indexed by direction; TurnMask turns them for other directions.
    // The table is built on the first call and then shared.
    static const std::map<ToolType, Mask> masks = {
        {ToolType::Village05, {false, false, false, false, true, false}},
        {ToolType::Village07, {false, false, false, false, true, false}},
        {ToolType::Village11, {true, true, false, false, false, true}},
        {ToolType::Village14, {true, true, true, true, true, true}},
        {ToolType::Village15, {true, true, true, true, true, true}},
        {ToolType::Village16, {false, true, false, false, false, false}},
        {ToolType::Village17, {false, true, false, false, false, false}},
        {ToolType::Village18, {true, false, false, false, false, true}},
        {ToolType::Village19, {true, false, false, false, false, true}},
        {ToolType::Village20, {true, false, false, false, false, true}},
    };
    return masks;
}

}  // namespace

AttachObject::AttachObject(LandBlock* parent) : _parentBlock(parent) {}

TrackObject* AttachObject::GetTrack() const {
    // IsTrack also checks for a model, since Type alone may be left over from a removed track.
    return IsTrack() ? _sceneObject->GetComponent<TrackObject>() : nullptr;
}

engine::GameObject* AttachObject::GetSoloSceneObject() const {
    return IsSolo() ? _sceneObject.Get() : nullptr;
}

SoloObject* AttachObject::GetSoloObject() const {
    engine::GameObject* model = GetSoloSceneObject();
    return model ? model->GetComponent<SoloObject>() : nullptr;
}

void AttachObject::Rotate(int offset) {
    if (IsEmpty()) return;
    if (Type == AttachObjectType::Track) {
        // The track works out its own turn, and the slot copies the direction it returns.
        if (TrackObject* track = GetTrack()) Direction = track->Rotate(offset);
        return;
    }
    // Truncating remainder on purpose: stored maps hold village directions from -5 to 5.
    Direction = (Direction + offset) % 6;
    // The angle is set from Direction, not added to the present one, so Rotate(0) simply reapplies
    // it. From -5, an offset of -2 gives -7 % 6 = -1, which is -60 degrees.
    _sceneObject->transform()->SetLocalEulerAngles({0.f, 0.f, 60.f * static_cast<float>(Direction)});
}

void AttachObject::OffsetDirectionNotRotate(int offset) {
    // Adding 6 wraps small negative sums: direction 0 with offset -1 becomes 5. Only the number
    // changes here; a village or creature model is not turned.
    Direction = (offset + Direction + 6) % 6;
    if (TrackObject* track = GetTrack()) track->OffsetDirectionNotRotate(offset);
}

void AttachObject::ResetRotation(int offset) {
    OffsetDirectionNotRotate(offset);
}

void AttachObject::RotateTrackStartToPort(int port) {
    if (TrackObject* track = GetTrack()) Direction = track->RotateStartTo(port);
}

void AttachObject::_newSolo(const char* pool, AttachObjectType type, const std::string& poolId,
                            int direction) {
    // An id outside the pool fails before the present model is removed.
    if (!engine::Pools::HasModel(pool, poolId)) {
        throw std::invalid_argument(std::string("pool '") + pool + "' has no model '" + poolId + "'");
    }
    // Must run before Type and the model are replaced, because it uses both to find the old view
    // and model. It also sets Removable back to true.
    RemoveSolo();
    engine::GameObject* model = ModelPool::Spawn(pool, poolId, _parentBlock->transform());
    model->transform()->SetLocalPosition(glm::vec3(0.f));
    model->transform()->SetLocalEulerAngles(glm::vec3(0.f));
    _sceneObject = model;
    Type = type;
    PoolId = poolId;
    Direction = direction;
    // Needs the model, Type and Direction set above: Rotate returns early on an empty slot and
    // branches on Type. It also reduces the direction, so 7 is stored as 1.
    Rotate(0);
}

void AttachObject::NewVillage(const std::string& villageType, int direction) {
    _newSolo("Village", AttachObjectType::Village, villageType, direction);
}

void AttachObject::NewCreature(const std::string& poolId, int direction) {
    _newSolo("Creature", AttachObjectType::Creature, poolId, direction);
}

void AttachObject::RemoveSolo() {
    // Set before the check, so the flag is reset even when the slot is empty or holds track.
    Removable = true;
    if (!IsSolo()) return;
    // The view is unselected and unlocked while the slot still holds its model.
    if (SoloObject* view = GetSoloObject()) view->OnLayerObjectRemove();
    engine::GameObject* model = _sceneObject.Get();
    ModelPool::Despawn(model);
    // Disappear may have shrunk the model, and _newSolo resets only position and rotation when it
    // spawns one.
    model->transform()->SetLocalScale(glm::vec3(1.f));
    _sceneObject.Reset();
}

TrackObject* AttachObject::CreateAndOverwriteTrack(TrackType id) {
    // Checked before anything is removed, so a bad id leaves the slot as it was.
    TrackObject::Shape(id);
    ForceRemoveTrack();
    TrackObject* track = TrackObject::Create(id, _parentBlock);
    Type = AttachObjectType::Track;
    _sceneObject = track->gameObject();
    // The slot and its track each keep a direction; copying it here makes them start out equal.
    Direction = track->Direction;
    track->UpdateToBlock();
    return track;
}

void AttachObject::ForceRemoveTrack() {
    TrackObject* track = GetTrack();
    // An empty slot, or one with a village or creature, is left untouched.
    if (!track) return;
    track->Remove();
    _sceneObject.Reset();
}

void AttachObject::Disappear(float duration, float delay) {
    // The slot keeps its reference, so it does not count as empty merely because the model has
    // shrunk.
    if (engine::GameObject* model = _sceneObject.Get()) ObjectModels::ShrinkAway(model, duration, delay);
}

Mask AttachObject::TurnMask(const Mask& base, int dir) {
    // With dir in -5..5, i - dir + 6 stays within 1..16, so the remainder below is a valid index.
    // For dir 1, base index 4 moves to (4 - 1 + 6) % 6 = 3; for dir -1 it moves to 5.
    if (dir < -5 || dir > 5)
        throw ArgumentOutOfRangeError("dir", "direction " + std::to_string(dir) + " is not in -5..5");
    Mask r{};
    for (int i = 0; i < 6; ++i) r[(i - dir + 6) % 6] = base[i];
    return r;
}

Mask AttachObject::GetOccupyByEditorTool(ToolType tool, int dir) {
    const auto& masks = BaseMasks();
    auto it = masks.find(tool);
    // A tool without an entry gets an all-false mask, yet its dir is still range-checked.
    return TurnMask(it == masks.end() ? Mask{} : it->second, dir);
}

Mask AttachObject::GetOccupyByPoolId(std::string_view poolId, int dir) {
    // An id missing from the tool table throws KeyNotFoundError instead of giving an empty mask.
    return GetOccupyByEditorTool(Def::Name2ToolType(poolId), dir);
}

}  // namespace TamselPuzzle
