// A trigger on a track piece.
#include "world/objects/TriggerObject.h"

#include "editor/EditorCore.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/LevelManager.h"
#include "ui/SolutionIcon.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/AttachObject.h"
#include "world/objects/KeyNotFoundError.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelPool.h"
#include "world/objects/ObjectModels.h"
#include "world/objects/TrackObject.h"

namespace TamselPuzzle {
namespace {

// Both slope corner types share one word and so one set of models; UpdateModel tells them apart by
// scale. A value outside the enum throws, so no code is ever built from it.
const char* TypeWord(TrackType type) {
    switch (type) {
        case TrackType::Straight:
            return "straight";
        case TrackType::Conner:
            return "conner";
        case TrackType::Slope:
            return "slope";
        case TrackType::SlopeConner:
        case TrackType::SlopeConnerCounter:
            return "slopeconner";
    }
    throw ArgumentOutOfRangeError("type", "track type " + std::to_string(static_cast<int>(type)));
}

// For log lines only: an unknown type gives "?" instead of throwing, so logging cannot stop the
// caller before its own checks.
const char* TrackTypeName(TrackType type) {
    switch (type) {
        case TrackType::Straight:
            return "Straight";
        case TrackType::Conner:
            return "Conner";
        case TrackType::Slope:
            return "Slope";
        case TrackType::SlopeConner:
            return "SlopeConner";
        case TrackType::SlopeConnerCounter:
            return "SlopeConnerCounter";
    }
    return "?";
}

// Also serves as the validity check: callers run it and drop the result before they change any
// state. "trigger_conner4" is not in the table and throws. The returned reference points into the
// static map, so it stays valid.
const std::string& PoolNameOf(const std::string& code) {
    auto it = TriggerObject::CodeName2PoolName.find(code);
    if (it == TriggerObject::CodeName2PoolName.end()) {
        throw KeyNotFoundError("no trigger model has the code '" + code + "'");
    }
    return it->second;
}

// The material sits on the model's first child. No model, no child or no renderer there gives
// null, which callers take as nothing to paint.
engine::MeshRenderer* FirstChildRenderer(engine::GameObject* model) {
    if (!model || model->transform()->childCount() == 0) return nullptr;
    return model->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
}

}  // namespace

// Keys must match what ModelCode builds, with steps 1 to 3. Straight has no "_r" entries; for the
// other shapes "_r" maps to the names ending in 1 and the plain code to those ending in 2.
const std::map<std::string, std::string> TriggerObject::CodeName2PoolName = {
    {"trigger_straight1", "Trigger_001_A"},       {"trigger_straight2", "Trigger_001_B"},
    {"trigger_straight3", "Trigger_001_C"},       {"trigger_conner1", "Trigger_002_A2"},
    {"trigger_conner2", "Trigger_002_B2"},        {"trigger_conner3", "Trigger_002_C2"},
    {"trigger_conner_r1", "Trigger_002_A1"},      {"trigger_conner_r2", "Trigger_002_B1"},
    {"trigger_conner_r3", "Trigger_002_C1"},      {"trigger_slope_r1", "Trigger_003_A1"},
    {"trigger_slope_r2", "Trigger_003_B1"},       {"trigger_slope_r3", "Trigger_003_C1"},
    {"trigger_slope1", "Trigger_003_A2"},         {"trigger_slope2", "Trigger_003_B2"},
    {"trigger_slope3", "Trigger_003_C2"},         {"trigger_slopeconner1", "Trigger_004_A2"},
    {"trigger_slopeconner2", "Trigger_004_B2"},   {"trigger_slopeconner3", "Trigger_004_C2"},
    {"trigger_slopeconner_r1", "Trigger_004_A1"}, {"trigger_slopeconner_r2", "Trigger_004_B1"},
    {"trigger_slopeconner_r3", "Trigger_004_C1"},
};

// Conner, forward, step 2 gives "trigger_conner_r2". Straight at step 2 gives "trigger_straight2"
// in both senses, because its direction is shown by the rotation set in UpdateModel.
std::string TriggerObject::ModelCode(TrackType type, bool forward, int step) {
    std::string code = std::string("trigger_") + TypeWord(type);
    if (forward && type != TrackType::Straight) code += "_r";
    return code + std::to_string(step);
}

// A null block, an empty one or one holding something other than a track gives a warning and null.
// A step without a model throws instead, before anything is taken from the pool.
TriggerObject* TriggerObject::Create(LandBlock* block, int step, bool forward) {
    TrackObject* track = block && block->AttachObject ? block->AttachObject->GetTrack() : nullptr;
    if (!track) {
        engine::Log::Warning("TriggerObject.Create: the block holds no track");
        return nullptr;
    }
    PoolNameOf(ModelCode(track->Type, forward, step));  // a bad step spawns nothing
    engine::GameObject* go = ModelPool::Spawn("Main", "Trigger", nullptr);
    auto* trigger = go->GetComponent<TriggerObject>();
    trigger->AttachToTrack(track);
    trigger->ParentBlock = block;
    trigger->Forward = forward;
    trigger->TurnStep = step;
    // UpdateModel reads Forward, TurnStep and _trackType, so all three must be set before it runs.
    trigger->_trackType = track->Type;
    trigger->UpdateModel();
    // Remove does not reset the group, so a trigger reused from the pool could still carry its
    // last one. The reset has to come before the painting, which reads it.
    trigger->LogicGroup = 1;
    trigger->UpdatePaintColor();
    return trigger;
}

// Zeroing the local angles and position puts the trigger at the origin of the track's model, so it
// moves and turns with the piece. Without a track or a model the present parent stays.
void TriggerObject::AttachToTrack(TrackObject* track) {
    if (!track || !track->ModelObject) return;
    transform()->SetParent(track->ModelObject->transform(), false);
    transform()->SetLocalEulerAngles(glm::vec3(0.f));
    transform()->SetLocalPosition(glm::vec3(0.f));
}

// ParentBlock and the other fields are kept; AttachToTrack gives the trigger a parent again.
void TriggerObject::TempDetach() {
    transform()->SetParent(nullptr, true);
}

// Swaps the model for the one that fits the present shape, sense and step. The new model is not
// painted here, so callers follow up with UpdatePaintColor.
void TriggerObject::UpdateModel() {
    const std::string code = ModelCode(_trackType, Forward, TurnStep);
    const std::string& poolName = PoolNameOf(code);  // before anything changes

    // A value left empty keeps what the placeholder gives: Slope sets neither, Straight sets only
    // the rotation.
    std::optional<glm::vec3> rotation;
    std::optional<glm::vec3> scale;
    switch (_trackType) {
        case TrackType::Straight:
            // Both senses use the same straight model, so they are told apart by a half turn: -90
            // against 90 degrees.
            rotation = glm::vec3(0.f, Forward ? -90.f : 90.f, 0.f);
            _modelRootRotateCorrection = Rotate2;
            break;
        case TrackType::Conner:
            scale = glm::vec3(1.f);
            rotation = glm::vec3(0.f, 90.f, 0.f);
            _modelRootRotateCorrection = Rotate1;
            break;
        case TrackType::Slope:
            _modelRootRotateCorrection = Rotate1;
            break;
        case TrackType::SlopeConner:
            // The negative x mirrors the model. SlopeConner and SlopeConnerCounter get the same
            // model code and rotation, so this sign is their only difference.
            scale = glm::vec3(-1.f, 1.f, 1.f);
            rotation = glm::vec3(0.f, 30.f, 0.f);
            _modelRootRotateCorrection = Rotate1;
            break;
        case TrackType::SlopeConnerCounter:
            scale = glm::vec3(1.f);
            rotation = glm::vec3(0.f, 30.f, 0.f);
            _modelRootRotateCorrection = Rotate1;
            break;
    }

    // The pointer is cleared along with the despawn, so it never refers to a model already given
    // back if the next spawn fails.
    if (_triggerModelObject) {
        ModelPool::Despawn(_triggerModelObject);
        _triggerModelObject = nullptr;
    }
    _triggerModelObject = ModelPool::Spawn("Trigger", poolName, modelRoot->transform());
    engine::Transform* t = _triggerModelObject->transform();
    // The placeholder is looked up by the model code, not by the pool name. Without one, the model
    // keeps its spawned pose apart from the overrides below.
    if (const engine::Transform* holder = modelRoot->transform()->Find(code)) {
        t->SetLocalPosition(holder->localPosition());
        t->SetLocalRotation(holder->localRotation());
        t->SetLocalScale(holder->localScale());
    }
    // These come after the placeholder's pose because they replace it. A scale of 1 is therefore
    // not idle: it overrides the placeholder's own scale.
    if (scale) t->SetLocalScale(*scale);
    if (rotation) t->SetLocalEulerAngles(*rotation);
    // Set on every update, since a change between Straight and another shape also changes the
    // root's rotation.
    modelRoot->transform()->SetLocalEulerAngles(_modelRootRotateCorrection);
}

// The flip is relative to the present sense, so two flips cancel out.
void TriggerObject::UpdateOnTrackChanged(TrackType type, bool flipDirection) {
    engine::Log::Info(std::string("UpdateOnTrackChanged:") + TrackTypeName(type));
    // Checks the code the trigger is about to have, so a throw leaves it unchanged. A forward
    // trigger with step 2 flipped on a Conner is checked as "trigger_conner2".
    PoolNameOf(ModelCode(type, flipDirection ? !Forward : Forward, TurnStep));
    if (flipDirection) Forward = !Forward;
    _trackType = type;
    UpdateModel();
    UpdatePaintColor();
}

// Despite its name, turnAngle is the turn step, 1 to 3, not degrees. A 4 throws here while
// TurnStep still holds the old value.
void TriggerObject::ChangeAngle(int turnAngle) {
    PoolNameOf(ModelCode(_trackType, Forward, turnAngle));
    TurnStep = turnAngle;
    UpdateModel();
    UpdatePaintColor();
}

void TriggerObject::SetGroup(int index) {
    if (index < 1 || index > 5)
        throw ArgumentOutOfRangeError("index", "group " + std::to_string(index) + " is not in 1..5");
    LogicGroup = index;
    UpdatePaintColor();
}

// Groups count from 1 and the colours from 0, so group 5 reads index 4. If there is no renderer or
// no colour, the look stays as it is.
void TriggerObject::UpdatePaintColor() {
    engine::MeshRenderer* renderer = FirstChildRenderer(_triggerModelObject);
    if (!renderer) return;
    if (auto color = ObjectModels::GroupColor(LogicGroup - 1))
        renderer->material()->SetColor(PaintColor, *color);
}

// Clears the marks while the model is still there to take its normal material back, and despawns
// last. The model pointer is kept; the next UpdateModel replaces that model.
void TriggerObject::Remove() {
    CleanSolutionWhenRemove();
    SetSelect(false);
    SetLock(false);
    ServingTrain = nullptr;
    _loadedFromMap = false;
    ModelPool::Despawn(gameObject());
}

// While editing outside test mode everything may be changed. In test mode and in play, only
// triggers that did not come with the map may be.
bool TriggerObject::CanModify() const {
    switch (LevelManager::Mode) {
        case LevelEditorMode::Editor:
            if (!EditorCore::TestMode) return true;
            return !_loadedFromMap;
        case LevelEditorMode::Level:
        case LevelEditorMode::Free:
            return !_loadedFromMap;
    }
    throw ArgumentOutOfRangeError("Mode",
                                  "play mode " + std::to_string(static_cast<int>(LevelManager::Mode)));
}

// If the renderer or the material is missing, _locked keeps its old value too. The swap replaces
// the painted material, so unlocking has to paint the group colour again.
void TriggerObject::SetLock(bool state) {
    engine::MeshRenderer* renderer = FirstChildRenderer(_triggerModelObject);
    auto material = ObjectModels::Material(state ? "matLocked" : "matTrigger");
    if (!renderer || !material) return;
    _locked = state;
    renderer->SetSharedMaterial(std::move(material));
    if (!state) UpdatePaintColor();
}

// Uses the same material slot as SetLock, so the later of the two calls decides the look.
void TriggerObject::SetSelect(bool state) {
    engine::MeshRenderer* renderer = FirstChildRenderer(_triggerModelObject);
    auto material = ObjectModels::Material(state ? "matSelected" : "matTrigger");
    if (!renderer || !material) return;
    _selected = state;
    renderer->SetSharedMaterial(std::move(material));
    if (!state) UpdatePaintColor();
}

void TriggerObject::OnLayerObjectRemove() {
    SetSelect(false);
    SetLock(false);
}

// Refreshes the icon as well, whereas SetInSolution changes only the flag.
void TriggerObject::ToolMarkSolution() {
    _isInSolution = true;
    UpdateSolutionIcon();
}

void TriggerObject::ToolUnMarkSolution() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

void TriggerObject::UpdateSolutionIcon() {
    // The mode is read only at this moment, so a change of mode shows on the icon at the next
    // call.
    if (solutionIcon) solutionIcon->SetVisible(_isInSolution && LevelManager::IsEditorMode());
}

void TriggerObject::CleanSolutionWhenRemove() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

void TriggerObject::Start() {
    UpdateSolutionIcon();
}

}  // namespace TamselPuzzle
