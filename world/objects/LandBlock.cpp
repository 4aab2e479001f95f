// One cell of the map: its column of pieces, earth and water, visibility, turn flag and animations.
#include "world/objects/LandBlock.h"

#include <cmath>
#include <stdexcept>

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "input/MouseUX.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "ui/SolutionIcon.h"
#include "world/Land.h"
#include "world/Port.h"
#include "world/WorldModels.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TriggerObject.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {

namespace {
// Keeps one map cell's wooden column, kind, turn state and tweens in step. Level changes go
// through UpdateModel, which fills the active column with CheckLevel or trims it with RemoveModel,
// and pieces are taken from and returned to the model pool. Changes to pieces, level or kind are
// reported through _facesChanged, so the map's face pass looks at the cell again. Awake must find
// the named roots before InitOnce builds the first pieces, and Remove strips the block for reuse
// without undoing that set-up. Slots in the two columns are null where no piece stands, and much
// of the code relies on that.
const glm::vec3 kPieceAngles{90.f, 0.f, 180.f};
// Every piece of every column gets this turn: worked out once.
const glm::quat& PieceRotation() {
    static const glm::quat r = engine::Transform::Euler(kPieceAngles);
    return r;
}

// The column pieces' models, looked up once for all blocks.
ModelPool::Handle& staticPiece() {
    static ModelPool::Handle h(WorldModels::MainPool, LandBlock::PoolNameStaticBlock);
    return h;
}
ModelPool::Handle& lowerPiece() {
    static ModelPool::Handle h(WorldModels::MainPool, LandBlock::PoolNameLowerBlock);
    return h;
}
ModelPool::Handle& basePiece() {
    static ModelPool::Handle h(WorldModels::MainPool, LandBlock::PoolNameBaseBlock);
    return h;
}

void checkGroup(int groupIndex) {
    if (groupIndex < 1 || groupIndex > 5) throw ArgumentOutOfRangeError("groupIndex", "group outside 1..5");
}
}  // namespace

// The attachment slot exists from construction on, while Station is only made in InitOnce; methods
// that use Station need InitOnce to have run.
LandBlock::LandBlock() : AttachObject(std::make_unique<TamselPuzzle::AttachObject>(this)) {}
// Defaulted here and not in the header, because the unique_ptr members need the full AttachObject
// and Station types to delete them, and the header only forward-declares both.
LandBlock::~LandBlock() = default;

namespace {
// Maps bytes 0..255 to 0..1, so a green of 166 becomes about 0.65.
glm::vec4 toColor(const std::array<std::uint8_t, 4>& c) {
    return glm::vec4(c[0], c[1], c[2], c[3]) / 255.f;
}
}  // namespace

glm::vec4 LandBlock::LockedColor() {
    return toColor(_lockedColor);
}
glm::vec4 LandBlock::SelectedColor() {
    return toColor(_selectedColor);
}

// A child that is not found leaves its pointer null. InitOnce uses the model roots without a
// check, so the template must contain them.
void LandBlock::Awake() {
    // The template's named children.
    auto find = [this](const char* name) {
        engine::Transform* t = transform()->FindDeep(name);
        return t ? t->gameObject() : nullptr;
    };
    VisibleModelRoot = find("VisibleModelRoot");
    rotationObject = find("rotationObject");
    modelRootNormal = find("modelRootNormal");
    modelRootMovable = find("modelRootMovable");
    baseModelRoot = find("baseModelRoot");
}

// Runs its body once per object: _initialised stays set through Remove, so a block reused from the
// pool keeps its Station and its random turn.
void LandBlock::InitOnce() {
    if (_initialised) return;
    _initialised = true;
    Station = std::make_unique<TamselPuzzle::Station>(this);
    int k = engine::Random::Range(0, 6);
    // The column looks the same on the cell after any multiple of 60 degrees, so a random sixth of
    // a turn varies the look without leaving the hexagon. For k = 2 the angle is 210.
    modelRootNormal->transform()->SetLocalEulerAngles({0.f, 0.f, 60.f * k + 90.f});
    // Fills the active column for the current Level first; the kind-specific calls below then find
    // a top piece to keep or swap.
    _updateRotatable();
    SetLevelAndHeight(0);
    if (BlockTypeId == 1) {
        _makeWater();
    } else {
        _makeEarth();
    }
    SetVisible(Visible);
    UpdateRotatableSolutionIcon();
}

// ---- pieces ----

engine::GameObject* LandBlock::_spawnPiece(ModelPool::Handle& model, engine::GameObject* root, float z,
                                           engine::MeshRenderer*& rendererSlot) {
    engine::GameObject* piece = WorldModels::Spawn(model, root->transform());
    piece->transform()->SetLocalPosition({0.f, 0.f, z});
    piece->transform()->SetLocalRotation(PieceRotation());
    // The slot is written before _setMat, which paints through this renderer and does no search of
    // its own.
    rendererSlot = piece->GetComponentInChildren<engine::MeshRenderer>(true);
    _setMat(piece, rendererSlot, _blockMaterials());
    // A pooled piece comes back with the faces its last block hid.
    _facesChanged();
    return piece;
}

// Takes the slot by reference and nulls it, since CheckLevel reads a null slot as a piece to
// spawn. The matching renderer slot is left as it was, which is why PieceRenderer tests the piece
// first.
void LandBlock::_despawnPiece(engine::GameObject*& piece) {
    if (!piece) return;
    WorldModels::Despawn(WorldModels::MainPool, piece);
    piece = nullptr;
    _facesChanged();
}

void LandBlock::_facesChanged() {
    // A change while it moves (a piece from the pool, say) is worked out once more.
    _facesSeenMoving = false;
    if (Land::Inst) Land::Inst->Faces.Changed(Coords);
}

// Counts the level tween too, unlike IsTweenPlaying, which looks at the whole-block move alone.
bool LandBlock::IsMovingForFaces() const {
    return IsTweenPlaying() || (_levelTween.IsActive() && _levelTween.IsPlaying());
}

// Depends on BlockTypeId, so the kind has to be set before pieces are spawned or repainted. A null
// result makes _setMat leave the piece's material as it is.
const LandBlock::Materials* LandBlock::_blockMaterials() const {
    if (!Global::Inst) return nullptr;
    const auto& names = IsWater() ? Global::Inst->assets.matBlockWater : Global::Inst->assets.matBlockEarth;
    if (names.empty()) return nullptr;
    return &Global::Inst->GetMaterials(names);
}

void LandBlock::_setMat(engine::GameObject* piece, engine::MeshRenderer* renderer,
                        const Materials* materials) {
    if (!piece || !materials) return;
    // Each piece draws its own index, and the member keeps the latest draw only.
    _materialIndex = engine::Random::Range(0, static_cast<int>(materials->size()));
    if (renderer) renderer->SetSharedMaterial((*materials)[_materialIndex]);
}

void LandBlock::_freshMaterials() {
    const Materials* materials = _blockMaterials();
    for (int k = 0; k < ColumnSlots; ++k) _setMat(_normalBlockList[k], _normalRenderers[k], materials);
    for (int k = 0; k < ColumnSlots; ++k) _setMat(_rotateBlockList[k], _rotateRenderers[k], materials);
    // The base is painted only when its model has a child; the child serves as the presence check,
    // while the material goes to _baseRenderer.
    if (_blockBase && _blockBase->transform()->childCount() > 0) {
        _setMat(_blockBase->transform()->GetChild(0)->gameObject(), _baseRenderer, materials);
    }
}

// Fills gaps in slots 0..toLevel of the active column and sets the base under it. Existing pieces
// are kept, so repeated calls are cheap, and pieces deeper than toLevel are not removed. At level
// 2 the pieces sit at z 0.4, 0.8 and 1.2, with the base at 1.2.
void LandBlock::CheckLevel(int toLevel) {
    if (toLevel < 0 || toLevel > MaxLevel)
        throw std::out_of_range("LandBlock.CheckLevel: level outside 0..9");
    Column& col = ActiveColumn();
    auto& renderers = _rotatable ? _rotateRenderers : _normalRenderers;
    engine::GameObject* root = _rotatable ? modelRootMovable : modelRootNormal;
    for (int k = 0; k <= toLevel; ++k) {
        if (col[k]) continue;
        // Water and turn blocks have the short top piece.
        bool lowerTop = k == 0 && (_rotatable || IsWater());
        col[k] = lowerTop ? _spawnPiece(lowerPiece(), root, 0.f, renderers[k])
                          : _spawnPiece(staticPiece(), root, PieceZ(k), renderers[k]);
    }
    float baseZ = PieceZ(toLevel);
    if (!_blockBase) {
        _blockBase = _spawnPiece(basePiece(), baseModelRoot, baseZ, _baseRenderer);
    } else {
        _blockBase->SetActive(true);
        _blockBase->transform()->SetLocalPosition({0.f, 0.f, baseZ});
    }
}

// Raising or staying level fills the column. Lowering removes only down to toLevel + 2, so one
// piece below the new bottom stays: from 5 to 2 slots 5 and 4 go and slot 3 remains, and a single
// step down removes nothing. The base is not moved on the way down.
void LandBlock::UpdateModel(int fromLevel, int toLevel) {
    if (toLevel >= fromLevel) {
        CheckLevel(toLevel);
        return;
    }
    for (int k = fromLevel; k >= toLevel + 2; --k) RemoveModel(k);
}

void LandBlock::RemoveModel(int level) {
    if (level < 0 || level >= ColumnSlots)
        throw std::out_of_range("LandBlock.RemoveModel: level outside 0..9");
    // Takes back the offset Update gives floating water.
    VisibleModelRoot->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    _despawnPiece(ActiveColumn()[level]);
}

// Sets the level at once, without animation. UpdateModel needs the old Level as its start, so
// Level is assigned after it; the neighbours are rechecked last, when the new height is in place.
// Level 3 gives a local z of -1.2.
void LandBlock::SetLevelAndHeight(int toLevel) {
    if (toLevel < 0 || toLevel > MaxLevel)
        throw std::out_of_range("LandBlock.SetLevelAndHeight: level outside 0..9");
    bool lowered = toLevel < Level;
    UpdateModel(Level, toLevel);
    Level = toLevel;
    glm::vec3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, toLevel * -LevelHeight});
    _facesChanged();
    if (lowered) _recheckNeighbours();
}

// Refills neighbours after this block went down, because their sides may now be in view.
void LandBlock::_recheckNeighbours() {
    // Optimize may have dropped side pieces of a neighbour that this block used to hide.
    Land* land = Land::Inst;
    if (!land) return;
    for (const auto& n : HexMapTools::HexUtility::GetNeighbours(Coords)) {
        LandBlock* b = land->GetBlock(n);
        if (!b || b == this || !b->_initialised) continue;
        // Only a side that lost pieces; a complete column keeps its base where its last raise put it.
        const Column& col = b->ActiveColumn();
        for (int k = 0; k <= b->Level; ++k) {
            if (!col[k]) {
                b->CheckLevel(b->Level);
                break;
            }
        }
    }
}

// Changes pieces and Level but not the transform; AnimateLevelChange does the move. The click
// frame is stored even when the block is already at MaxLevel, so one click counts once per block,
// for Raise and Lower together. A stored 0 means no click yet and blocks nothing.
bool LandBlock::Raise() {
    if (_modifyClickedFrame > 0 && _modifyClickedFrame == MouseUX::LeftClickFrame) return false;
    _modifyClickedFrame = MouseUX::LeftClickFrame;
    if (Level >= MaxLevel) return false;
    UpdateModel(Level, Level + 1);
    Level += 1;
    _facesChanged();
    // Both branches keep the kind; they run to put the right top piece in place and draw new
    // materials for the taller column.
    if (IsWater()) {
        _makeWater();
    } else {
        _makeEarth();
    }
    return true;
}

bool LandBlock::Lower() {
    if (_modifyClickedFrame > 0 && _modifyClickedFrame == MouseUX::LeftClickFrame) return false;
    _modifyClickedFrame = MouseUX::LeftClickFrame;
    if (Level <= 0) return false;
    UpdateModel(Level, Level - 1);
    Level -= 1;
    _facesChanged();
    // Runs after Level has dropped, so the neighbours are checked against the new state.
    _recheckNeighbours();
    return true;
}

// Moves the block to the height of its current Level. Any earlier level tween is killed first, so
// quick clicks do not leave two tweens pulling on z, and the completion step sets the exact value.
void LandBlock::AnimateLevelChange() {
    _levelTween.Kill();
    _facesChanged();
    float z = Level * -LevelHeight;
    engine::Transform* t = transform();
    _levelTween = engine::Tween::LocalMoveZ(t, z, 0.2f).SetEase(engine::Ease::InBack).OnComplete([t, z] {
        glm::vec3 p = t->localPosition();
        t->SetLocalPosition({p.x, p.y, z});
    });
}

// Restores side pieces that Optimize dropped while the neighbour still hid them.
void LandBlock::OnNeighbourBlockRemoveByTool() {
    CheckLevel(Level);
}

// Drops the lower pieces that all neighbours hide. With Level 5 and a lowest neighbour of 3, m is
// 3 and slots 5, 4 and 3 go, leaving 0..2. A missing neighbour or one at level 0 leaves the column
// whole, as that side is open to its foot. Level itself does not change, so CheckLevel(Level) can
// rebuild the column.
bool LandBlock::Optimize() {
    if (Level == 0) return false;
    Land* land = Land::Inst;
    if (!land) return false;
    int m = Level;
    for (const auto& n : HexMapTools::HexUtility::GetNeighbours(Coords)) {
        LandBlock* b = land->GetBlock(n);
        if (!b) return false;
        m = std::min(m, b->Level);
    }
    if (m == 0) return false;
    for (int k = Level; k >= Level - m + 1; --k) RemoveModel(k);
    return true;
}

// Reports single steps only: 0 covers equal levels and also gaps of two or more, so it does not
// prove that the blocks are level.
int LandBlock::GetLevelDiff(const LandBlock& main, const LandBlock& other) {
    if (other.Level == main.Level + 1) return 1;
    if (other.Level == main.Level - 1) return -1;
    return 0;
}

// Adds the block's height to the port's own: a port level of 1 on a block at level 3 gives 4.
// Without a track the answer is -1.
int LandBlock::GetTrackPortLevel(int port) const {
    TrackObject* t = GetTrack();
    if (!t) return -1;
    return t->GetPortLevel(port) + Level;
}

// ---- earth and water ----

void LandBlock::_replaceTopPiece(ModelPool::Handle& model, float z) {
    engine::GameObject*& top = _normalBlockList[0];
    // The pool would hand the same kind of piece straight back; keep it in place instead.
    if (top && top->name() == model.modelId()) {
        top->transform()->SetLocalPosition({0.f, 0.f, z});
        top->transform()->SetLocalRotation(PieceRotation());
        return;
    }
    _despawnPiece(top);
    top = _spawnPiece(model, modelRootNormal, z, _normalRenderers[0]);
}

// Sets BlockTypeId before the piece and the materials, because the material choice reads it; in
// the other order the block would be painted as its former kind.
void LandBlock::_makeEarth() {
    VisibleModelRoot->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    BlockTypeId = 0;
    _facesChanged();
    _replaceTopPiece(staticPiece(), PieceZ(0));
    _freshMaterials();
}

void LandBlock::_makeWater() {
    BlockTypeId = 1;
    _facesChanged();
    _replaceTopPiece(lowerPiece(), 0.f);
    _freshMaterials();
}

// Hiding also flattens the block to level 0, so its former height is not restored when it is shown
// again.
void LandBlock::SetVisible(bool state) {
    Visible = state;
    VisibleModelRoot->SetActive(state);
    _facesChanged();
    if (!state) {
        SetLevelAndHeight(0);
    } else if (transform()->localPosition().z > 0.05f) {
        engine::Log::Info("<color=red>FixZPosition</color>");
        SetLevelAndHeight(0);
    }
}

// ---- content ----

bool LandBlock::HasTrack() const {
    return AttachObject->IsTrack();
}

TrackObject* LandBlock::GetTrack() const {
    return AttachObject->GetTrack();
}

bool LandBlock::HasSoloObject() const {
    return AttachObject->IsSolo();
}

void LandBlock::RotateRouteStartToPort(int port) {
    // A stored port outside 0..5 would otherwise wrap into a valid one.
    if (port < 0 || port > 5) throw ArgumentOutOfRangeError("port", "port outside 0..5");
    // Turns a map port into a port of the block's own frame. Port 1 with Direction 4 gives (1 - 4
    // + 6) % 6 = 3; adding 6 keeps the remainder from going negative.
    AttachObject->RotateTrackStartToPort((port - Direction + 6) % 6);
}

// With a track the direction is used as given; without one it is reflected. The four builders
// below reflect it in both cases.
void LandBlock::BuildStation(StationType id, int buildDirection) {
    Station->Add(id);
    Station->SetDirection(HasTrack() ? buildDirection : Port::GetReflect(buildDirection));
}

namespace {
// The buildings below refuse a block with a curved track and return false with nothing changed; an
// empty block passes.
bool curvedTrack(const LandBlock& b) {
    return b.HasTrack() && !b.GetTrack()->IsStraight();
}
}  // namespace

bool LandBlock::BuildGate(int buildDirection) {
    if (curvedTrack(*this)) return false;
    Station->AddGate(Port::GetReflect(buildDirection));
    return true;
}

bool LandBlock::BuildClockTower(int buildDirection) {
    if (curvedTrack(*this)) return false;
    Station->AddClockTower(Port::GetReflect(buildDirection));
    return true;
}

bool LandBlock::BuildWarehouse(int buildDirection) {
    if (curvedTrack(*this)) return false;
    Station->AddWarehouse(Port::GetReflect(buildDirection));
    return true;
}

bool LandBlock::BuildPortal(int buildDirection) {
    if (curvedTrack(*this)) return false;
    Station->AddPortal(Port::GetReflect(buildDirection));
    return true;
}

// ---- turn blocks ----

void LandBlock::_updateRotatable() {
    _facesChanged();
    modelRootMovable->SetActive(_rotatable);
    modelRootNormal->SetActive(!_rotatable);
    CheckLevel(Level);
    _applyGroupColor();
}

void LandBlock::SetRotatable(int groupIndex) {
    checkGroup(groupIndex);
    // The marker is spawned once and reused, so calling this again only changes the group.
    if (!_rotateTransform) {
        _rotateTransform =
            WorldModels::Spawn(WorldModels::MainPool, PoolNameRotator, rotationObject->transform());
        _rotateTransform->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        _rotateTransform->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});
    }
    // Both fields go before _updateRotatable, which picks the column by _rotatable and the marker
    // colour by LogicGroup.
    _rotatable = true;
    LogicGroup = groupIndex;
    _updateRotatable();
    if (TrackObject* t = GetTrack()) t->UpdateToBlock();
}

void LandBlock::SetNotRotatable() {
    // Nulls the marker pointer as well, so the colour step in _updateRotatable returns early.
    if (_rotateTransform) _despawnPiece(_rotateTransform);
    _rotatable = false;
    LogicGroup = 1;
    _updateRotatable();
    if (TrackObject* t = GetTrack()) {
        t->UpdateToBlock();
        _rotatableInSolution = false;
        UpdateRotatableSolutionIcon();
    }
}

// While editing, outside test mode, every turn block may be changed; otherwise those loaded with
// the map are fixed.
bool LandBlock::CanModifyRotatable() const {
    if (LevelManager::IsEditorMode() && !EditorCore::TestMode) return true;
    return !RotatableLoadedFromMap;
}

void LandBlock::SetRotatableInSolution(bool state) {
    _rotatableInSolution = state;
    UpdateRotatableSolutionIcon();
}

void LandBlock::UpdateRotatableSolutionIcon() {
    TrackObject* t = GetTrack();
    if (!t || !t->rotatableSolutionIcon) return;
    t->rotatableSolutionIcon->SetVisible(_rotatableInSolution && LevelManager::IsEditorMode());
}

// Changes the stored direction of the block and its attachment without turning the model. From
// Direction 0 an offset of -1 gives 5; offsets below -6 would leave the 0..5 range.
void LandBlock::OffsetDirectionNotRotate(int offset) {
    Direction = (Direction + offset + 6) % 6;
    if (!AttachObject->IsEmpty()) AttachObject->OffsetDirectionNotRotate(offset);
}

void LandBlock::ResetRotation() {
    // Must come before Direction is cleared, since it takes the block's turn back out of the
    // attachment.
    if (!AttachObject->IsEmpty()) AttachObject->OffsetDirectionNotRotate(-Direction);
    Direction = 0;
    // A turn still running would overwrite the angle set next.
    engine::Tween::KillTarget(rotationObject->transform());
    rotationObject->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
}

// Turns the model to the stored direction, 60 degrees a step, so Direction 2 ends at 120.
void LandBlock::AnimateRotateToCurrent() {
    engine::Transform* t = rotationObject->transform();
    engine::Tween::KillTarget(t);
    engine::Tween::LocalRotate(t, {0.f, 0.f, Direction * 60.f}, 0.15f).SetEase(engine::Ease::OutBack);
}

// ---- layer objects ----

void LandBlock::_setMarkerColor(const glm::vec4& color) {
    if (!_rotateTransform) return;
    auto* r = _rotateTransform->GetComponentInChildren<engine::MeshRenderer>(true);
    if (r) r->material()->SetColor(PaintColor, color);
}

void LandBlock::_applyGroupColor() {
    if (!_rotateTransform || !Global::Inst) return;
    const auto& colors = Global::Inst->settings.groupColorList;
    // Groups count from 1 and the colour list from 0: group 3 takes entry 2. A group beyond the
    // list leaves the marker as it is.
    int i = LogicGroup - 1;
    if (i < 0 || i >= static_cast<int>(colors.size())) return;
    _setMarkerColor(colors[i]);
}

// Lock and selection paint the same marker, so the latest call decides; ending either one brings
// back the group colour, even if the other was still on.
void LandBlock::SetLock(bool state) {
    if (!_rotateTransform) return;
    if (state) {
        _setMarkerColor(LockedColor());
    } else {
        _applyGroupColor();
    }
}

void LandBlock::SetSelect(bool state) {
    if (!_rotateTransform) return;
    if (state) {
        _setMarkerColor(SelectedColor());
    } else {
        _applyGroupColor();
    }
}

void LandBlock::OnLayerObjectRemove() {
    SetSelect(false);
    SetLock(false);
}

// ---- whole-map animations ----

glm::vec3 LandBlock::_restWorldPosition() const {
    // The cell's place in the map, not wherever a move left the block.
    Land* land = Land::Inst;
    glm::vec3 local = land && land->HexCalculator ? land->HexCalculator->HexToLocalPosition(Coords)
                                                  : transform()->localPosition();
    local.z = Level * -LevelHeight;
    engine::Transform* parent = transform()->parent();
    return parent ? parent->TransformPoint(local) : local;
}

// Puts the block 6 units below its resting place at once, so it already waits there during the
// delay, then moves it up.
void LandBlock::Appear(float duration, float delay) {
    _moveTween.Kill();
    // Towards the resting place, whatever an earlier, cut-off move left behind.
    glm::vec3 rest = _restWorldPosition();
    transform()->SetPosition(rest - glm::vec3(0.f, BlockAppearDistance, 0.f));
    _moveTween =
        engine::Tween::MoveY(transform(), rest.y, duration).SetDelay(delay).SetEase(engine::Ease::InSine);
    _facesChanged();
}

void LandBlock::Disappear(float duration, float delay) {
    if (TrackObject* t = GetTrack()) {
        if (t->rotatableSolutionIcon) t->rotatableSolutionIcon->Hide();
        t->ToolUnMarkSolution();
    }
    // Solution marks are cleared before the tween is made, so they do not wait for the delay.
    if (Land* land = Land::Inst) {
        if (Train* train = land->GetTrainAt(Coords)) train->ToolUnMarkSolution();
        if (land->HasTrigger(this)) land->GetTrigger(Coords)->ToolUnMarkSolution();
    }
    if (StationObject* view = Station->GetStationView()) view->ToolUnMarkSolution();
    _moveTween.Kill();
    glm::vec3 rest = _restWorldPosition();
    // The sink grows with the column's height: at level 2 it is 3 * 0.4 + 3 = 4.2 below the
    // resting place.
    float end = rest.y - ((Level + 1) * LevelHeight + BlockDisappearDistance);
    _moveTween =
        engine::Tween::MoveY(transform(), end, duration).SetDelay(delay).SetEase(engine::Ease::InSine);
    _facesChanged();
}

bool LandBlock::IsTweenPlaying() const {
    return _moveTween.IsActive() && !_moveTween.IsComplete() && _moveTween.IsPlaying();
}

void LandBlock::_killTweens() {
    _moveTween.Kill();
    _levelTween.Kill();
    // The turn tween has no stored handle, so it is found by its target.
    if (rotationObject) engine::Tween::KillTarget(rotationObject->transform());
}

// ---- looks ----

void LandBlock::ChangeTextureWithEnv(int textIndex, const std::string& texture) {
    if (!IsEarth() || textIndex != _materialIndex) return;
    for (const Column* col : {&_normalBlockList, &_rotateBlockList}) {
        for (engine::GameObject* piece : *col) {
            if (!piece) continue;
            if (auto* r = piece->GetComponentInChildren<engine::MeshRenderer>(true))
                r->material()->mainTexture = texture;
        }
    }
}

void LandBlock::BlockShortShine(engine::GameObject* blockObject) {
    if (!blockObject) return;
    auto* block = blockObject->GetComponent<LandBlock>();
    if (!block || !block->_normalBlockList[0]) return;
    auto* r = block->_normalBlockList[0]->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!r) return;
    // The shine is registered on blockObject, so this ends one still running before a new one
    // starts from the glow it left.
    engine::Tween::KillTarget(blockObject);
    // The tween may outlast the renderer; the Ref lets its callbacks test for that.
    engine::Ref<engine::MeshRenderer> ref(r);
    const glm::vec4 dark(0.f, 0.f, 0.f, 1.f);
    engine::Tween::Color(
        [ref, dark] { return ref ? ref->material()->FindColor(EmissionColor).value_or(dark) : dark; },
        [ref](const glm::vec4& c) {
            if (ref) ref->material()->SetColor(EmissionColor, c);
        },
        block->shineColor, 0.3f)
        .SetEase(block->shineAnimationCurve)
        .SetTarget(blockObject)
        .OnComplete([ref, dark] {
            if (ref) ref->material()->SetColor(EmissionColor, dark);
        });
}

// ---- per frame ----

void LandBlock::Update() {
    if (!IsWater() || IsTweenPlaying() || !VisibleModelRoot) return;
    float x = transform()->position().x;
    // The sine term lies in -2..0, so the offset runs from 0 to 0.1, and with local -z up the
    // water only dips below its resting height. Adding x shifts the phase from cell to cell, so
    // the water moves as a wave.
    floatOffset = (std::sin(WaveSpeed * engine::Time::time + x) - 1.f) * WaveHeight + 0.1f;
    VisibleModelRoot->transform()->SetLocalPosition({0.f, 0.f, floatOffset});
}

void LandBlock::OnDisable() {}

// ---- reset ----

void LandBlock::Remove() {
    _facesChanged();
    // Comes first so that no tween goes on moving a block that lies in the pool.
    _killTweens();
    _makeEarth();
    _modifyClickedFrame = 0;
    _rotatableInSolution = false;
    SetSelect(false);
    SetLock(false);
    _rotatable = false;
    // The roots are switched directly; _updateRotatable would also run CheckLevel and refill the
    // column at the old Level.
    modelRootMovable->SetActive(false);
    modelRootNormal->SetActive(true);
    Level = 0;
    // Every block has a top piece and a base: they stay on the block in the pool, so the next map finds
    // them in place instead of taking them from the pool again.
    for (int k = 1; k < ColumnSlots; ++k) _despawnPiece(_normalBlockList[k]);
    // The turn column is emptied from slot 0, since a block leaves here as a plain one.
    for (engine::GameObject*& p : _rotateBlockList) _despawnPiece(p);
    SetVisible(true);
    WorldModels::Despawn(WorldModels::MainPool, gameObject());
    VisibleModelRoot->transform()->SetLocalPosition({0.f, 0.f, 0.f});
}

}  // namespace TamselPuzzle
