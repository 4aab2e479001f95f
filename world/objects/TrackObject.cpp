// One piece of track on a block.
#include "world/objects/TrackObject.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "editor/EditorCore.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/LevelManager.h"
#include "ui/SolutionIcon.h"
#include "world/Port.h"
#include "world/Utils.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelPool.h"
#include "world/objects/ObjectModels.h"
#include "world/objects/TrackModel.h"

namespace TamselPuzzle {
namespace {

// Models a piece of track as a shape row plus a Direction, from which both exit ports are derived,
// and supplies poses along its curve. Create takes a piece from the pool, SetModel resets its
// shape, curve and base ports, and the rotation calls then turn ports and model. Pose reads go
// through a cached table of world samples, rebuilt when the curve or its world matrix changes.
// Remove clears the editor looks and the map flag before the piece goes back to the pool.
const std::array<TrackObject::ShapeRow, TrackObject::TypeCount>& Shapes() {
    static const std::array<TrackObject::ShapeRow, TrackObject::TypeCount> rows = {{
        {TrackType::Straight, "RouteStraight", 1, 4, 0, 0},
        {TrackType::Conner, "RouteConner", 1, 3, 0, 0},
        {TrackType::Slope, "RouteSlope", 1, 4, 1, 0},
        {TrackType::SlopeConner, "RouteSlopeConner", 0, 4, 1, 0},
        {TrackType::SlopeConnerCounter, "RouteSlopeConnerCounter", 0, 2, 1, 0},
    }};
    return rows;
}

// One outcome of moving an end by a level. When changes is false the shape has no such move and
// the other fields mean nothing; offset is the turn that keeps the exits where they were.
struct LevelChange {
    bool changes;
    TrackType to;
    int offset;
};

// Per type: (Start, Up), (Start, Down), (End, Up), (End, Down).
LevelChange LevelChangeOf(TrackType type, TrackSide side, TrackLevelChange dir) {
    constexpr LevelChange none{false, TrackType::Straight, 0};
    using T = TrackType;
    // Example: a Conner at Direction 0 has ports 1 and 3. Raising its start gives
    // SlopeConnerCounter with offset -1, so Direction 5, and its base ports 0 and 2 land on 1 and
    // 3 again.
    static const std::array<std::array<LevelChange, 4>, TrackObject::TypeCount> table = {{
        {{{true, T::Slope, 0}, none, {true, T::Slope, 3}, none}},
        {{{true, T::SlopeConnerCounter, -1}, none, {true, T::SlopeConner, 3}, none}},
        {{none, {true, T::Straight, 0}, {true, T::Straight, 0}, none}},
        {{none, {true, T::Conner, 3}, {true, T::Conner, 3}, none}},
        {{none, {true, T::Conner, 1}, {true, T::Conner, 1}, none}},
    }};
    // Rows go by the type's integer value and columns by side * 2 + dir, so End with Up must land
    // on column 2. Nothing is range-checked here; the caller does that first.
    return table[static_cast<int>(type)][static_cast<int>(side) * 2 + static_cast<int>(dir)];
}

// Keeping ports and directions in 0..5 is what lets the port formulas add 6 once and never go
// negative.
void CheckPort(int port, const char* name) {
    if (port < 0 || port > 5)
        throw ArgumentOutOfRangeError(name, "port " + std::to_string(port) + " is not in 0..5");
}

void CheckSide(TrackSide side) {
    // An enum can hold a number cast from elsewhere; without this check such a value would be
    // treated as End.
    if (side != TrackSide::Start && side != TrackSide::End) {
        throw ArgumentOutOfRangeError("side", "track side " + std::to_string(static_cast<int>(side)));
    }
}

// A rotation whose forward (+z) looks along dir with up as near to up as it can.
glm::quat LookRotation(const glm::vec3& dir, const glm::vec3& up) {
    // dir must not have zero length; callers test the tangent before coming here.
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(up, f);
    // With up parallel to the direction the cross product vanishes and can't be normalised, so the
    // x axis stands in for up.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(1.f, 0.f, 0.f), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are perpendicular unit vectors with r x u = f, which makes the matrix a pure
    // rotation, as quat_cast requires.
    return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace

const TrackObject::ShapeRow& TrackObject::Shape(TrackType type) {
    const int i = static_cast<int>(type);
    // The integer value is also the row index, so the rows in Shapes() must stay in the order of
    // the enum.
    if (i < 0 || i >= TypeCount) throw ArgumentOutOfRangeError("type", "track type " + std::to_string(i));
    return Shapes()[i];
}

const std::string& TrackObject::GetPoolId(TrackType type) {
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const std::array<std::string, TypeCount> ids = [] {
        std::array<std::string, TypeCount> out;
        for (int i = 0; i < TypeCount; ++i) out[i] = Shapes()[i].poolId;
        return out;
    }();
    // Called only for its range check, since the array access below has none.
    Shape(type);
    return ids[static_cast<int>(type)];
}

TrackType TrackObject::GetType(std::string_view poolId) {
    for (const ShapeRow& row : Shapes()) {
        if (poolId == row.poolId) return row.type;
    }
    throw ArgumentOutOfRangeError("poolId", "no track type has the pool id '" + std::string(poolId) + "'");
}

namespace {
// The track holder's and each shape's model, looked up once: a map spawns hundreds.
ModelPool::Handle& routeModel() {
    static ModelPool::Handle h("Main", "Route");
    return h;
}
ModelPool::Handle& shapeModel(TrackType type) {
    // The handles below are listed by hand; a new shape stops the build here until its handle is
    // added.
    static_assert(TrackObject::TypeCount == 5, "one handle per track shape");
    static std::array<ModelPool::Handle, TrackObject::TypeCount> handles = [] {
        auto make = [](int i) { return ModelPool::Handle("Main", Shapes()[i].poolId); };
        return std::array<ModelPool::Handle, TrackObject::TypeCount>{make(0), make(1), make(2), make(3),
                                                                     make(4)};
    }();
    return handles[static_cast<int>(type)];
}
}  // namespace

TrackObject* TrackObject::Create(TrackType id, LandBlock* parentBlock) {
    Shape(id);  // a bad type spawns nothing
    // Under the rotation object, when the block has one, the piece turns along with it.
    engine::Transform* parent =
        parentBlock->rotationObject ? parentBlock->rotationObject->transform() : parentBlock->transform();
    engine::GameObject* go = routeModel().Spawn(parent);
    go->transform()->SetLocalPosition(glm::vec3(0.f));
    go->transform()->SetLocalEulerAngles(glm::vec3(0.f));
    // The "Route" model must carry a TrackObject; the result is used without a test.
    auto* track = go->GetComponent<TrackObject>();
    track->SetModel(id);
    track->OnBlock = parentBlock;
    track->Coords = parentBlock->Coords;
    track->UpdateRotation();
    // A reused piece may still hold a solution mark from its last use.
    track->CleanSolutionWhenRemove();
    if (track->rotatableSolutionIcon) track->rotatableSolutionIcon->Hide();
    return track;
}

void TrackObject::SetModel(TrackType type) {
    const ShapeRow& shape = Shape(type);
    // A piece taken again from the pool still holds its last shape's model: the same shape keeps it.
    const bool keep = ModelObject && type == Type && ModelObject->transform()->parent() == transform();
    // Must come before Type and ModelObject are overwritten, or the old model would never go back
    // to the pool.
    if (ModelObject && !keep) ModelPool::Despawn(ModelObject);
    Direction = 0;
    Type = type;
    if (!keep) ModelObject = shapeModel(type).Spawn(transform());
    ModelObject->transform()->SetLocalPosition(glm::vec3(0.f));
    ModelObject->transform()->SetLocalEulerAngles(glm::vec3(0.f));
    const TrackModel* model = ModelObject->GetComponent<TrackModel>();
    // Without a TrackModel the path is null, and the pose methods fall back to the piece's own
    // transform.
    _path = model ? model->path : nullptr;
    _initStartPort = shape.startPort;
    _initEndPort = shape.endPort;
    // Direction is 0 by now, so the ports come out as the shape's base ports.
    _updatePorts();
    UpdateRotation();
}

void TrackObject::_updatePorts() {
    // In C++ % keeps the sign of the dividend, hence the + 6. Base ports 1 and 4 at Direction 3
    // give 4 and 7 % 6 = 1.
    StartPort = (_initStartPort - Direction + 6) % 6;
    EndPort = (_initEndPort - Direction + 6) % 6;
}

void TrackObject::UpdateRotation() {
    if (ModelObject)
        ModelObject->transform()->SetLocalEulerAngles({0.f, 0.f, Utils::DirectionToDegree(Direction)});
}

void TrackObject::SetDirection(int newDirection) {
    CheckPort(newDirection, "newDirection");
    Direction = newDirection;
    _updatePorts();
    UpdateRotation();
}

int TrackObject::Rotate(int offset) {
    OffsetDirectionNotRotate(offset);
    UpdateRotation();
    return Direction;
}

// Moves Direction and the ports but leaves the model as it stands; Rotate adds the visible turn.
void TrackObject::OffsetDirectionNotRotate(int offset) {
    const int next = Port::Offset(Direction, offset);
    // Checked before it is stored, so a bad offset leaves the piece unchanged.
    CheckPort(next, "offset");
    Direction = next;
    _updatePorts();
}

int TrackObject::RotateStartTo(int port) {
    CheckPort(port, "port");
    // The port formula solved for Direction: base 1 to port 4 gives (1 - 4 + 6) % 6 = 3, and
    // _updatePorts then yields StartPort 4.
    Direction = (_initStartPort - port + 6) % 6;
    _updatePorts();
    UpdateRotation();
    return Direction;
}

HexMapTools::HexCoordinates TrackObject::GetNeighbourCoordsFromPort(int port) const {
    return HexMapTools::HexUtility::GetNeighbour(Coords, port);
}

int TrackObject::GetLocalLevel(TrackSide side) const {
    const ShapeRow& shape = Shape(Type);
    CheckSide(side);
    return side == TrackSide::Start ? shape.startLevel : shape.endLevel;
}

// A port the track doesn't use also gives 0, the same as a low exit; IsConnectedToPort tells them
// apart. An unrotated Slope gives 1 at port 1 and 0 at port 4.
int TrackObject::GetPortLevel(int port) const {
    if (port == StartPort) return GetLocalLevel(TrackSide::Start);
    if (port == EndPort) return GetLocalLevel(TrackSide::End);
    return 0;
}

int TrackObject::ChangeLevelAndGetRotateOffset(TrackSide side, TrackLevelChange dir) {
    Shape(Type);
    CheckSide(side);
    if (dir != TrackLevelChange::Up && dir != TrackLevelChange::Down) {
        throw ArgumentOutOfRangeError("dir", "level change " + std::to_string(static_cast<int>(dir)));
    }
    const LevelChange change = LevelChangeOf(Type, side, dir);
    // 0 doesn't prove that nothing changed: raising the start of a Straight makes it a Slope and
    // also returns 0.
    if (!change.changes) return 0;
    // SetModel sets Direction back to 0, so it is saved here and restored, with the ports worked
    // out again.
    const int keep = Direction;
    SetModel(change.to);
    Direction = keep;
    _updatePorts();
    UpdateRotation();
    // The turn is left to the caller. A Straight raised at end port 4 becomes a Slope whose high
    // start is at port 1; Direction 3 brings that start to (1 - 3 + 6) % 6 = 4.
    return change.offset;
}

glm::vec3 TrackObject::GetPathPos(float progress, bool forward) const {
    if (!_path) return transform()->position();
    // Progress is a share of the arc length: each half mirrors the other, so 0.5 is the centre.
    return _path->EvaluatePosition(_path->ParameterAtFraction(forward ? progress : 1.f - progress));
}

glm::quat TrackObject::GetPathRot(float progress, bool forward) const {
    glm::vec3 pos;
    glm::quat rot;
    GetPathPose(progress, forward, pos, rot);
    return rot;
}

void TrackObject::GetPathPose(float progress, bool forward, glm::vec3& pos, glm::quat& rot) const {
    if (!_path) {
        GetCurvePose(progress, forward, pos, rot);
        return;
    }
    const engine::Transform* pathTransform = _path->transform();
    if (pathTransform) pathTransform->localToWorldMatrix();  // brings the version up to date
    const std::uint64_t version = pathTransform ? pathTransform->worldVersion() : 0;
    // The table holds world poses, so a moved transform outdates it just as edited points do.
    // _posePath starts null, which forces the first build.
    if (_posePath != _path || _poseVersion != version || _posePoints != _path->pointsRevision()) {
        // The key is stored even if sampling fails below, so a curve without a usable direction
        // isn't sampled again on every call.
        _posePath = _path;
        _poseVersion = version;
        _posePoints = _path->pointsRevision();
        _poseTable.clear();
        constexpr int n = PathSampleSpans;
        // 64 spans need 65 samples: rows 0 to 64 run forward and rows 65 to 129 backward.
        std::vector<PathSample> table(2 * (n + 1));
        bool usable = _path->points().size() >= 2 && _path->Length() > 0.f;
        for (int i = 0; i <= n && usable; ++i) {
            const float t = _path->ParameterAtFraction(static_cast<float>(i) / n);
            glm::vec3 tangent;
            _path->EvaluatePose(t, table[i].pos, tangent);
            // A near-zero tangent gives no facing. One such sample drops the whole table, and
            // poses then come from GetCurvePose.
            usable = glm::length(tangent) >= 1e-6f;
            if (!usable) break;
            if (pathTransform) {
                _pathUp =
                    pathTransform->TransformDirection({0.f, 0.f, -1.f});  // the map's up is its local -z
                _pathUpVersion = version;
            }
            table[i].rot = LookRotation(tangent, _pathUp);
            // Backward, the same point at the mirrored share, facing the other way.
            table[2 * n + 1 - i].pos = table[i].pos;
            // Sample 0 mirrors to row 129 and sample 64 to row 65, so a backward trip starts at
            // the forward end.
            table[2 * n + 1 - i].rot = LookRotation(-tangent, _pathUp);
        }
        if (usable) _poseTable = std::move(table);
    }
    if (_poseTable.empty()) {
        GetCurvePose(progress, forward, pos, rot);
        return;
    }
    constexpr int n = PathSampleSpans;
    const float x = std::clamp(progress, 0.f, 1.f) * static_cast<float>(n);
    // The cap keeps row[i + 1] within its half of the table: progress 1 gives x = 64, i = 63 and u
    // = 1. Progress 0.3 gives x = 19.2, so i = 19 and u = 0.2.
    const int i = std::min(static_cast<int>(x), n - 1);
    const float u = x - static_cast<float>(i);
    const PathSample* row = _poseTable.data() + (forward ? 0 : n + 1);
    const PathSample& a = row[i];
    const PathSample& b = row[i + 1];
    if (u == 0.f) {
        pos = a.pos;
        rot = a.rot;
        return;
    }
    pos = glm::mix(a.pos, b.pos, u);
    // Neighbouring samples differ by a small turn: a normalised blend stays on the arc.
    const glm::quat to = glm::dot(a.rot, b.rot) < 0.f ? -b.rot : b.rot;
    // A quaternion and its negative are the same rotation; the sign chosen above makes the blend
    // take the short way. The weighted sum can be shorter than unit length, hence the normalise.
    rot = glm::normalize(a.rot * (1.f - u) + to * u);
}

void TrackObject::GetCurvePose(float progress, bool forward, glm::vec3& pos, glm::quat& rot) const {
    if (!_path) {
        pos = transform()->position();
        rot = transform()->rotation();
        return;
    }
    const float t = _path->ParameterAtFraction(forward ? progress : 1.f - progress);
    glm::vec3 tangent;
    _path->EvaluatePose(t, pos, tangent);
    // The position still comes from the curve; only the facing falls back to the piece's own
    // rotation.
    if (glm::length(tangent) < 1e-6f) {
        rot = transform()->rotation();
        return;
    }
    // The mirrored share has already placed the point; the flip makes the pose face the way of
    // travel.
    if (!forward) tangent = -tangent;
    const engine::Transform* pathTransform = _path->transform();
    pathTransform->localToWorldMatrix();  // brings the version up to date
    if (pathTransform->worldVersion() != _pathUpVersion) {
        _pathUp = pathTransform->TransformDirection({0.f, 0.f, -1.f});  // the map's up is its local -z
        _pathUpVersion = pathTransform->worldVersion();
    }
    rot = LookRotation(tangent, _pathUp);
}

void TrackObject::_removeFloaters() {
    if (!floaterRootObject) return;
    // A copy of the child list, so a despawn that detaches a child can't upset the loop.
    const std::vector<engine::Transform*> floaters = floaterRootObject->transform()->children();
    for (engine::Transform* f : floaters) ModelPool::Despawn(f->gameObject());
}

int TrackObject::FloaterCount() const {
    return floaterRootObject ? floaterRootObject->transform()->childCount() : 0;
}

void TrackObject::UpdateToBlock() {
    if (!OnBlock) return;
    if (OnBlock->IsEarth() || OnBlock->IsRotatable()) {
        _removeFloaters();
        return;
    }
    // An existing floater is kept, so repeated calls never add a second one.
    if (!floaterRootObject || FloaterCount() > 0) return;
    engine::GameObject* floater = ModelPool::Spawn("Main", "floater", floaterRootObject->transform());
    floater->transform()->SetLocalPosition(glm::vec3(0.f));
}

void TrackObject::Remove() {
    if (solutionIcon) solutionIcon->Hide();
    if (rotatableSolutionIcon) rotatableSolutionIcon->Hide();
    CleanSolutionWhenRemove();
    SetSelect(false);
    // The model stays with the piece, and SetModel may keep it for the same shape without touching
    // its material, so a locked look would otherwise return on reuse.
    SetLock(false);
    _loadedFromMap = false;
    _removeFloaters();
    ModelPool::Despawn(gameObject());
    // Runs after the despawn, so it relies on the pool keeping the object alive.
    transform()->SetLocalScale(glm::vec3(1.f));
}

bool TrackObject::CanModify() const {
    // Outside editing, which includes test mode, pieces loaded from the map are fixed and only the
    // others can be changed.
    if (LevelManager::IsEditorMode() && !EditorCore::TestMode) return true;
    return !_loadedFromMap;
}

const TrackModel* TrackObject::_trackModel() const {
    return ModelObject ? ModelObject->GetComponent<TrackModel>() : nullptr;
}

void TrackObject::SetLock(bool state) {
    const TrackModel* model = _trackModel();
    // A model without the needed parts keeps its look; no error is raised.
    if (!model || !model->finalModelObject) return;
    auto* renderer = model->finalModelObject->GetComponent<engine::MeshRenderer>();
    auto material = ObjectModels::Material(state ? "matLocked" : "matTrack");
    if (!renderer || !material) return;
    renderer->SetSharedMaterial(std::move(material));
}

void TrackObject::SetSelect(bool state) {
    _selected = state;
}

void TrackObject::OnLayerObjectRemove() {
    SetSelect(false);
    SetLock(false);
}

void TrackObject::ToolMarkSolution() {
    _isInSolution = true;
    UpdateSolutionIcon();
}

void TrackObject::ToolUnMarkSolution() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

void TrackObject::UpdateSolutionIcon() {
    // The icon needs both the mark and editor mode. SetInSolution changes only the flag, so the
    // icon follows at the next call here.
    if (solutionIcon) solutionIcon->SetVisible(_isInSolution && LevelManager::IsEditorMode());
}

void TrackObject::CleanSolutionWhenRemove() {
    _isInSolution = false;
    UpdateSolutionIcon();
}

void TrackObject::Start() {
    UpdateSolutionIcon();
}

}  // namespace TamselPuzzle
