/*
 * Turns a base shape, a port direction and two height steps into a pooled model placed on a block.
 * The constructor runs the chain in a fixed order: PoolTypeFor picks the shown shape, _createModel
 * looks up its id and rotation and spawns it, and only then can the colour be set. Remove ends the
 * preview by returning the model, and the destructor calls it again without harm.
 */
#include "editor/TrackPreview.h"

#include "engine/core/Transform.h"
#include "engine/scene3d/LayerMask.h"
#include "engine/scene3d/MeshRenderer.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelPool.h"

namespace TamselPuzzle {

namespace {

// Colour belongs to the renderer on the model's first child; null comes back when there is no
// model or no child.
engine::MeshRenderer* firstChildRenderer(engine::GameObject* model) {
    if (!model || model->transform()->childCount() == 0) return nullptr;
    return model->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
}

}  // namespace

TrackPreview::TrackPreview(LandBlock* landBlock, TrackType type, int direction, engine::Transform* parent,
                           int levelDiffStart, int levelDiffEnd)
    : OnBlock(landBlock),
      BaseType(type),
      Direction(direction),
      LevelDiffStart(levelDiffStart),
      LevelDiffEnd(levelDiffEnd) {
    // Thrown before anything is spawned: a constructor that throws does not run the destructor, so
    // a model taken earlier would not be returned.
    if (type != TrackType::Straight && type != TrackType::Conner)
        throw ArgumentOutOfRangeError("type", "a preview is a straight or a corner");
    _poolType = PoolTypeFor(type, levelDiffStart, levelDiffEnd);
    _createModel(parent);
    SetColor(SemiColor);
}

TrackPreview::~TrackPreview() {
    Remove();
}

TrackType TrackPreview::PoolTypeFor(TrackType baseType, int levelDiffStart, int levelDiffEnd) {
    // Steps (1,0) and (0,1) both show a slope, while equal steps such as (1,1) show a flat
    // straight.
    if (baseType == TrackType::Straight)
        return levelDiffStart != levelDiffEnd && (levelDiffStart > 0 || levelDiffEnd > 0)
                   ? TrackType::Slope
                   : TrackType::Straight;
    // For corners the side of the step matters: (1,0) gives SlopeConner, (0,1) gives
    // SlopeConnerCounter and (1,1) a flat corner.
    if (levelDiffStart >= 1 && levelDiffEnd == 0) return TrackType::SlopeConner;
    if (levelDiffStart == 0 && levelDiffEnd >= 1) return TrackType::SlopeConnerCounter;
    return TrackType::Conner;
}

std::string TrackPreview::ModelId(TrackType poolType) {
    switch (poolType) {
        case TrackType::Straight:
            return "track_draw_straight";
        case TrackType::Conner:
            return "track_draw_conner";
        case TrackType::Slope:
            return "track_draw_slope";
        case TrackType::SlopeConner:
            return "track_draw_slope_conner";
        case TrackType::SlopeConnerCounter:
            return "track_draw_slope_conner_counter";
    }
    throw ArgumentOutOfRangeError("poolType", "not a track shape");
}

// The result is a count of 60 degree turns and may be negative, which is fine for an angle but not
// for an array index. Direction 4 on a straight gives -3, or -180 degrees.
int TrackPreview::RotationIndex(TrackType poolType, int direction, int levelDiffStart, int levelDiffEnd) {
    switch (poolType) {
        case TrackType::Straight:
        case TrackType::Conner:
            return 1 - direction;
        case TrackType::Slope:
            // The slope is turned half round when its start is the higher side: direction 1 gives
            // 0 for steps (0,1) and 3 for (1,0).
            return levelDiffEnd < levelDiffStart ? (1 - direction + 3) % 6 : 1 - direction;
        case TrackType::SlopeConner:
            return (1 - direction + 3) % 6;
        case TrackType::SlopeConnerCounter:
            return (-direction) % 6;
    }
    throw ArgumentOutOfRangeError("poolType", "not a track shape");
}

void TrackPreview::_createModel(engine::Transform* parent) {
    const std::string id = ModelId(_poolType);
    const int r = RotationIndex(_poolType, Direction, LevelDiffStart, LevelDiffEnd);
    engine::GameObject* model = ModelPool::Spawn(PoolName, id, parent);
    if (OnBlock) model->transform()->SetPosition(OnBlock->transform()->position());
    model->transform()->SetLocalEulerAngles({90.f, 0.f, static_cast<float>(r) * 60.f});
    const int layer = engine::LayerMask::NameToLayer(OverlayLayer);
    // A negative layer means the name is not defined, and the model then keeps the layer it came
    // with.
    if (layer >= 0) {
        model->SetLayer(layer);
        if (model->transform()->childCount() > 0)
            model->transform()->GetChild(0)->gameObject()->SetLayer(layer);
    }
    _trackModel = model;
}

// The ports wrap round at 6: from Direction 5 a corner leaves at port 1 and a straight at port 2.
int TrackPreview::GetExitPort() const {
    return BaseType == TrackType::Conner ? (Direction + 2) % 6 : (Direction + 3) % 6;
}

void TrackPreview::ShowModel() {
    if (engine::GameObject* m = _trackModel.Get()) m->SetActive(true);
}

void TrackPreview::HideModel() {
    if (engine::GameObject* m = _trackModel.Get()) m->SetActive(false);
}

void TrackPreview::SetColor(const glm::vec4& color) {
    if (engine::MeshRenderer* r = firstChildRenderer(_trackModel.Get()))
        r->material()->SetColor(ColorProp, color);
}

// May be called repeatedly, since the reference is reset. OnBlock becomes null too, so read the
// cell beforehand if it is still needed.
void TrackPreview::Remove() {
    if (engine::GameObject* m = _trackModel.Get()) {
        // The pool hands the model out again, so the tint of this preview must not stay on it.
        SetColor(glm::vec4(1.f));
        ModelPool::Despawn(m);
    }
    _trackModel.Reset();
    OnBlock = nullptr;
}

}  // namespace TamselPuzzle
