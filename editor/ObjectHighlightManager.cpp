/*
 * Keeps one record per outlined target and decides what it shows; a record holds a single profile
 * beside two flags, so the last writer wins. UpdateExecutable, UpdateSelectionExecutable and
 * ContextSetSelection walk the map, turn objects into targets through HighlightOf and list them so
 * that a later clean can find them again. Update adds the mouse hover: it takes the last hover
 * outline back, asks OwnerOf what the new target belongs to, and paints it or falls back to the
 * block under the mouse. Context mode is simply a non-empty context list, and it holds back hover
 * outlines.
 */
#include "editor/ObjectHighlightManager.h"

#include <algorithm>
#include <stdexcept>

#include "editor/EditorCore.h"
#include "editor/SelectionBox.h"
#include "input/MouseUX.h"
#include "levels/LevelManager.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/TrackModel.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainModelObject.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/SoloObject.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {

using engine::GameObject;

namespace {
// The trigger at a cell, or none (the map's own lookup insists on one).
TriggerObject* triggerAt(const HexMapTools::HexCoordinates& c) {
    if (!Land::Inst) return nullptr;
    TriggerObject* const* t = Land::Inst->Triggers.Find(c);
    return t ? *t : nullptr;
}
}  // namespace

// Null is turned away first, because the emptied reference of a destroyed target would otherwise
// compare equal to it.
ObjectHighlightManager::Outline* ObjectHighlightManager::_find(const GameObject* obj) {
    if (!obj) return nullptr;
    for (Outline& o : _outlines)
        if (o.target.Get() == obj) return &o;
    return nullptr;
}

// Finds the target's record or makes one. The reference points into a vector, so it goes stale as
// soon as another call adds or erases a record; use it at once and do not keep it.
ObjectHighlightManager::Outline& ObjectHighlightManager::_get(GameObject* obj) {
    if (Outline* o = _find(obj)) return *o;
    // Destroyed targets leave with the next new one.
    std::erase_if(_outlines, [](const Outline& o) { return !o.target; });
    _outlines.push_back(Outline{engine::Ref<GameObject>(obj), std::nullopt, false, false});
    return _outlines.back();
}

// Overwrites whatever profile was there but leaves both flags alone. That is how a hover outline
// over an executable target can be turned back later: IsExecutable still tells what was below.
void ObjectHighlightManager::_outline(GameObject* obj, OutlineProfile profile) {
    if (obj) _get(obj).profile = profile;
}

// Takes away the drawing only. Both flags survive, and a target without a record gets none.
void ObjectHighlightManager::_clear(GameObject* obj) {
    if (Outline* o = _find(obj)) o->profile.reset();
}

// Lowers IsExecutable as well but keeps IsInSelection, so a selected target still counts as
// selected after CleanAllHighlight.
void ObjectHighlightManager::_cleanHighlight(GameObject* obj) {
    if (Outline* o = _find(obj)) {
        o->profile.reset();
        o->IsExecutable = false;
    }
}

// Paints and lists the target without raising IsExecutable: UpdateExecutable does that in its last
// pass, and UpdateSelectionExecutable leaves it down. A target listed twice costs just a repeated
// reset, since both entries lead to one record.
void ObjectHighlightManager::_addExecutable(GameObject* obj) {
    if (!obj) return;
    _outline(obj, OutlineProfile::Executable);
    _executableObjects.emplace_back(obj);
}

// A null target is not listed, so an object without a highlight object does not switch context
// mode on.
void ObjectHighlightManager::_addContext(GameObject* obj) {
    if (!obj) return;
    _outline(obj, OutlineProfile::ContextSelection);
    _currentContextObjects.emplace_back(obj);
}

// Deselecting resets the profile whatever it was; an Executable outline that lay under the
// selection is not brought back here.
void ObjectHighlightManager::SetInSelection(GameObject* highlightObject, bool state) {
    if (!highlightObject) return;
    Outline& o = _get(highlightObject);
    o.IsInSelection = state;
    if (state)
        o.profile = OutlineProfile::InSelection;
    else
        o.profile.reset();
}

bool ObjectHighlightManager::IsInSelection(const GameObject* highlightObject) {
    const Outline* o = _find(highlightObject);
    return o && o->IsInSelection;
}

// Drops every record, and with them the executable, context and hover outlines and their flags.
// The executable and context lists stay as they are, so IsInContextMode keeps its answer.
void ObjectHighlightManager::ClearSelection() {
    _outlines.clear();
}

std::optional<OutlineProfile> ObjectHighlightManager::GetOutline(const GameObject* highlightObject) {
    const Outline* o = _find(highlightObject);
    return o ? o->profile : std::nullopt;
}

bool ObjectHighlightManager::IsExecutable(const GameObject* highlightObject) {
    const Outline* o = _find(highlightObject);
    return o && o->IsExecutable;
}

// The overloads answer null for a null object, and _outline, _clear and the _add methods accept
// null, so callers chain them without checks.
GameObject* ObjectHighlightManager::HighlightOf(const TrackObject* track) {
    if (!track || !track->ModelObject) return nullptr;
    const TrackModel* model = track->ModelObject->GetComponent<TrackModel>();
    return model ? model->highlightObject : nullptr;
}
GameObject* ObjectHighlightManager::HighlightOf(const TriggerObject* trigger) {
    return trigger ? trigger->gameHighlightObject : nullptr;
}
GameObject* ObjectHighlightManager::HighlightOf(const TrainPart* part) {
    return part && part->_trainModel ? part->_trainModel->highlightObject : nullptr;
}
GameObject* ObjectHighlightManager::HighlightOf(const LandBlock* block) {
    return block ? block->highlightObject : nullptr;
}
GameObject* ObjectHighlightManager::HighlightOf(const Station* station) {
    if (!station || station->IsEmpty()) return nullptr;
    if (station->IsManufacture()) {
        const Manufacture* m = station->GetManufacture();
        if (!m) return nullptr;
        // A producer has two bodies, and the toy number picks the one to outline: 0 gives
        // prismObject, any other number pyramidObject.
        return m->_toyId != 0 ? m->pyramidObject : m->prismObject;
    }
    const StationObject* view = station->GetStationView();
    return view ? view->highlightObject : nullptr;
}
GameObject* ObjectHighlightManager::HighlightOf(const SoloObject* solo) {
    return solo ? solo->GetHighlight() : nullptr;
}

// Works from the list instead of the map, so targets whose objects have left the map are reset
// too. The reset does not ask which profile is showing: a selection outline painted over an
// executable one goes as well. Clean first, then paint.
void ObjectHighlightManager::CleanExecutable() {
    if (!Inst) return;
    for (const auto& ref : _executableObjects)
        if (Outline* o = _find(ref.Get())) {
            o->profile.reset();
            o->IsExecutable = false;
        }
    _executableObjects.clear();
}

namespace {
bool catalogIs(std::initializer_list<ToolCatalog> catalogs) {
    return std::find(catalogs.begin(), catalogs.end(), EditorCore::CurrToolCatalog) != catalogs.end();
}
}  // namespace

// The old set goes before the early returns, so leaving the tool states or picking a tool outside
// the three groups also removes the outlines. In editor mode nothing is marked. The counter rises
// on every call, including those that end early.
void ObjectHighlightManager::UpdateExecutable() {
    ++UpdateExecutableCount;
    CleanExecutable();
    Land* land = Land::Inst;
    if (!land || !Inst) return;
    if (!EditorCore::IsInState(EditorState::Tool) && !EditorCore::IsInState(EditorState::Track)) return;
    if (LevelManager::IsEditorMode()) return;
    const bool onTrackTools =
        catalogIs({ToolCatalog::Train, ToolCatalog::Marker, ToolCatalog::Crane, ToolCatalog::Factory});
    const bool trackTools = catalogIs({ToolCatalog::TrackDraw, ToolCatalog::TrackAdd});
    const bool erase = EditorCore::CurrToolCatalog == ToolCatalog::Erase;
    // There is one current catalog, so the groups cannot overlap. Past this check, the last branch
    // of the loop below can only mean the eraser.
    if (!onTrackTools && !trackTools && !erase) return;
    auto addTrain = [](Train* train) {
        for (TrainPart* part : train->Parts) _addExecutable(HighlightOf(part));
    };
    for (const auto& entry : land->Blocks) {
        LandBlock* block = entry.second;
        if (!block) continue;
        Station* station = block->Station.get();
        Train* train = land->GetTrainAt(block->Coords);
        TriggerObject* trigger = triggerAt(block->Coords);
        TrackObject* track = block->GetTrack();
        if (onTrackTools) {
            // One kind is taken per cell, in the order station, train, trigger, turn block. A
            // station or train that may not be changed lets the search go on, but a trigger ends
            // it: a locked trigger on a turn block outlines nothing, while a locked station there
            // leaves the block as a candidate.
            if (station && !station->IsEmpty() && station->Removable && station->CanModify())
                _addExecutable(HighlightOf(station));
            else if (train && train->CanModify())
                addTrain(train);
            else if (trigger) {
                if (trigger->CanModify()) _addExecutable(HighlightOf(trigger));
            } else if (block->IsRotatable() && block->CanModifyRotatable())
                _addExecutable(HighlightOf(block));
        } else if (trackTools) {
            if (track && block->AttachObject->Removable &&
                !land->IsOnOtherSideOfSubtractShop(block->Coords) && track->CanModify())
                _addExecutable(HighlightOf(track));
        } else if (EditorCore::IsBlockErasable(block)) {
            // What stands on the cell goes before what lies under it: a trigger on a track
            // outlines the trigger, and the track shows when no train, trigger, station or turn
            // block claims the cell. The bare block is the last resort.
            if (train)
                addTrain(train);
            else if (trigger)
                _addExecutable(HighlightOf(trigger));
            else if (station && !station->IsEmpty())
                _addExecutable(HighlightOf(station));
            else if (block->IsRotatable())
                _addExecutable(HighlightOf(block));
            else if (track)
                _addExecutable(HighlightOf(track));
            else
                _addExecutable(HighlightOf(block));
        }
    }
    // From here on the hover code recognises these targets: _unHighlightLastHover paints them
    // Executable again, and _checkBlockHighlight does not cover them.
    for (const auto& ref : _executableObjects)
        if (Outline* o = _find(ref.Get())) o->IsExecutable = true;
}

// Goes over the map's objects, not over the records, and passes over trains that cannot be
// modified. _executableObjects stays filled until CleanExecutable.
void ObjectHighlightManager::CleanAllHighlight() {
    ++CleanAllHighlightCount;
    Land* land = Land::Inst;
    if (!land) return;
    for (const auto& cell : land->TracksFlag.Keys()) _cleanHighlight(HighlightOf(land->GetTrackAt(cell)));
    for (TriggerObject* trigger : land->Triggers.Values()) _cleanHighlight(HighlightOf(trigger));
    for (const auto& train : land->TrainList)
        if (train->CanModify())
            for (TrainPart* part : train->Parts) _cleanHighlight(HighlightOf(part));
    for (const auto& entry : land->Blocks) {
        LandBlock* block = entry.second;
        if (!block) continue;
        if (block->AttachObject && block->AttachObject->IsSolo())
            _cleanHighlight(HighlightOf(block->AttachObject->GetSoloObject()));
        if (block->IsRotatable()) _cleanHighlight(HighlightOf(block));
        if (block->Station) _cleanHighlight(HighlightOf(block->Station.get()));
    }
}

void ObjectHighlightManager::ContextSetSelection(GameObject* blockObject, ContextType contextType) {
    // The bounds admit fifteen values, as many as the switch has cases; a new kind needs both
    // changed. The throw comes before the cleaning, so a bad value leaves the present outlines in
    // place.
    if (static_cast<int>(contextType) < 0 || static_cast<int>(contextType) > 14)
        throw std::invalid_argument("contextType");
    // Both sets go even when no block is found, so a call with a null object works as a plain
    // clear.
    CleanExecutable();
    ContextCleanSelection();
    LandBlock* block = blockObject ? blockObject->GetComponent<LandBlock>() : nullptr;
    Land* land = Land::Inst;
    if (!block || !land) return;
    switch (contextType) {
        // These kinds get no outline, so the context list stays empty and IsInContextMode remains
        // false for them.
        case ContextType::None:
        case ContextType::Solo:
        case ContextType::Manufacture:
        case ContextType::Village:
            break;
        case ContextType::Track:
            _addContext(HighlightOf(block->GetTrack()));
            break;
        case ContextType::Trigger:
            _addContext(HighlightOf(triggerAt(block->Coords)));
            break;
        case ContextType::Train:
            if (Train* train = land->GetTrainAt(block->Coords))
                for (TrainPart* part : train->Parts) _addContext(HighlightOf(part));
            break;
        case ContextType::Rotator:
        case ContextType::Block:
            _addContext(HighlightOf(block));
            break;
        case ContextType::Portal:
        case ContextType::Gate:
        case ContextType::Store:
        case ContextType::ClockTower:
        case ContextType::Paint:
        case ContextType::Factory:
            _addContext(HighlightOf(block->Station.get()));
            break;
    }
}

void ObjectHighlightManager::ContextCleanSelection() {
    for (const auto& ref : _currentContextObjects) _clear(ref.Get());
    _currentContextObjects.clear();
}

// Marks what a selection box may pick up. Unlike UpdateExecutable it can outline several things on
// one cell, say a track together with its station and its turn block. Stations and turn blocks are
// looked for on cells with a track only.
void ObjectHighlightManager::UpdateSelectionExecutable() {
    CleanExecutable();
    Land* land = Land::Inst;
    if (!land || !Inst) return;
    for (const auto& train : land->TrainList)
        if (train->CanModify())
            for (TrainPart* part : train->Parts) _addExecutable(HighlightOf(part));
    for (const auto& cell : land->Triggers.Keys()) {
        TriggerObject* trigger = triggerAt(cell);
        LandBlock* block = land->GetBlock(cell);
        if (trigger && block && block->AttachObject->Removable && trigger->CanModify())
            _addExecutable(HighlightOf(trigger));
    }
    for (const auto& cell : land->TracksFlag.Keys()) {
        LandBlock* block = land->GetBlock(cell);
        TrackObject* track = block ? block->GetTrack() : nullptr;
        if (!track) continue;
        if (track->CanModify()) _addExecutable(HighlightOf(track));
        Station* station = block->Station.get();
        if (station && !station->IsEmpty() && station->Removable && station->CanModify())
            _addExecutable(HighlightOf(station));
        if (block->IsRotatable() && block->AttachObject->Removable && block->CanModifyRotatable())
            _addExecutable(HighlightOf(block));
    }
}

void ObjectHighlightManager::EndSelectionExecutable() {
    if (!IsInContextMode()) CleanExecutable();
}

// The Set_Executable methods paint without adding to _executableObjects. SelectionBox calls them
// on each live scan to give objects outside the box their outline back; CleanExecutable later
// resets those that UpdateSelectionExecutable had listed.
void ObjectHighlightManager::Set_Executable_Track(TrackObject* track) {
    _outline(HighlightOf(track), OutlineProfile::Executable);
}
void ObjectHighlightManager::Set_Executable_Trigger(TriggerObject* trigger) {
    _outline(HighlightOf(trigger), OutlineProfile::Executable);
}
void ObjectHighlightManager::Set_Executable_TrainPart(TrainPart* part) {
    _outline(HighlightOf(part), OutlineProfile::Executable);
}
void ObjectHighlightManager::Set_Executable_Rotatable(LandBlock* block) {
    _outline(HighlightOf(block), OutlineProfile::Executable);
}
void ObjectHighlightManager::Set_Executable_Station(Station* station) {
    _outline(HighlightOf(station), OutlineProfile::Executable);
}
void ObjectHighlightManager::Set_Executable_Solo(SoloObject* solo) {
    _outline(HighlightOf(solo), OutlineProfile::Executable);
}

void ObjectHighlightManager::EnableMouseHoverHighlight() {
    if (Inst) Inst->_mouseHoverHighlightEnabled = true;
}
void ObjectHighlightManager::DisableMouseHoverHighlight() {
    if (Inst) Inst->_mouseHoverHighlightEnabled = false;
}

// The reverse of HighlightOf, done by comparing the target with those of the map's objects until
// one matches, so the cost grows with the map. Null has to be refused at the top: HighlightOf
// gives null for an object without a view, and the first such object would match.
ObjectHighlightManager::HighlightOwner ObjectHighlightManager::OwnerOf(const GameObject* h) {
    HighlightOwner o;
    Land* land = Land::Inst;
    if (!h || !land) return o;
    for (const auto& train : land->TrainList)
        for (TrainPart* part : train->Parts)
            if (HighlightOf(part) == h) {
                o.type = HighlightObjectType::Train;
                o.part = part;
                // A train owner can come without a block, when the part has no start track. The
                // other types found below carry one.
                o.block = part->StartTrack ? part->StartTrack->OnBlock : nullptr;
                return o;
            }
    for (const auto& entry : land->Blocks) {
        LandBlock* b = entry.second;
        if (!b) continue;
        // Set ahead of the tests so that each return in the loop carries it. The reset after the
        // loop keeps a failed search from reporting the last block visited.
        o.block = b;
        if (HighlightOf(b) == h) {
            o.type = HighlightObjectType::Block;
            return o;
        }
        if (b->Station && HighlightOf(b->Station.get()) == h) {
            const Station* s = b->Station.get();
            const bool crane = s->IsPortal() || s->IsGate() || s->IsClockTower() || s->IsWareHouse();
            o.type = crane ? HighlightObjectType::Crane : HighlightObjectType::Factory;
            return o;
        }
        if (b->AttachObject && b->AttachObject->IsSolo() &&
            HighlightOf(b->AttachObject->GetSoloObject()) == h) {
            o.type =
                b->AttachObject->IsCreature() ? HighlightObjectType::Creature : HighlightObjectType::Village;
            return o;
        }
        if (HighlightOf(triggerAt(b->Coords)) == h) {
            o.type = HighlightObjectType::Trigger;
            return o;
        }
        if (TrackObject* t = b->GetTrack(); t && HighlightOf(t) == h) {
            o.type = HighlightObjectType::Track;
            return o;
        }
    }
    o.block = nullptr;
    return o;
}

bool ObjectHighlightManager::_inContext(const GameObject* obj) {
    return obj && std::any_of(_currentContextObjects.begin(), _currentContextObjects.end(),
                              [&](const auto& r) { return r.Get() == obj; });
}

// Puts the last hovered targets back to Executable if their flag is up, and otherwise takes the
// outline off unless context or selection holds it. The references stay set; emptying or replacing
// them is up to the caller.
void ObjectHighlightManager::_unHighlightLastHover() {
    if (GameObject* h = _currentMouseHoverObject.Get()) {
        if (IsExecutable(h)) {
            _outline(h, OutlineProfile::Executable);
        } else if (!_inContext(MouseUX::HighlightCom)) {
            const HighlightOwner o = OwnerOf(h);
            const bool onTrack = o.type == HighlightObjectType::Crane ||
                                 o.type == HighlightObjectType::Factory ||
                                 o.type == HighlightObjectType::Trigger;
            // Hovering a station or trigger also lit the track below it, so both have to lose the
            // outline.
            if (onTrack && o.block) _clear(HighlightOf(o.block->GetTrack()));
            _clear(h);
        }
    }
    if (GameObject* b = _currentMouseHoverLandBlock.Get()) {
        if (IsExecutable(b))
            _outline(b, OutlineProfile::Executable);
        else if (!_inContext(b))
            _clear(b);
    }
    // Update empties this reference at the start of each frame, so it is set here only when Update
    // has just rejected a hover target and gone on to _checkBlockHighlight. A selected track must
    // keep its outline then.
    if (GameObject* t = _currentMouseHoverTrack.Get()) {
        if (IsExecutable(t))
            _outline(t, OutlineProfile::Executable);
        else if (!_inContext(t) && !IsInSelection(t))
            _clear(t);
    }
}

// Hover for the block tools; returns true while a block is lit. The range test relies on
// BlockLower to BlockShow standing together in ToolType. Since the object reference is emptied
// first, the unhighlight calls in here deal with the block and the track only.
bool ObjectHighlightManager::_checkBlockHighlight() {
    _currentMouseHoverObject = {};
    LandBlock* block = MouseUX::HoveringBlock ? MouseUX::HoveringBlock->GetComponent<LandBlock>() : nullptr;
    if (!block) return false;
    _unHighlightLastHover();
    const int tool = static_cast<int>(EditorCore::CurrToolType);
    GameObject* h = HighlightOf(block);
    if (EditorCore::IsInState(EditorState::Tool) && EditorCore::CurrToolCatalog == ToolCatalog::Block &&
        tool >= static_cast<int>(ToolType::BlockLower) && tool <= static_cast<int>(ToolType::BlockShow) &&
        !IsInContextMode() && h && !IsExecutable(h)) {
        _outline(h, OutlineProfile::MouseHover);
        _currentMouseHoverLandBlock = engine::Ref<GameObject>(h);
        return true;
    }
    _unHighlightLastHover();
    _currentMouseHoverLandBlock = {};
    return false;
}

// One hover step per frame. Object hover gives way to block hover while a box is drawn, the hover
// is disabled or the automaton runs, and likewise in context mode, during a move and with nothing
// under the mouse.
void ObjectHighlightManager::Update() {
    _currentMouseHoverTrack = {};
    if (SelectionBox::Selecting || !_mouseHoverHighlightEnabled || !AutomatonSystem::IsStopped()) {
        if (_checkBlockHighlight()) return;
        _unHighlightLastHover();
        _currentMouseHoverObject = {};
        _currentMouseHoverLandBlock = {};
        return;
    }
    if (!MouseUX::HighlightingObject || IsInContextMode() || EditorCore::IsInState(EditorState::Move)) {
        _unHighlightLastHover();
        _checkBlockHighlight();
        return;
    }
    GameObject* h = MouseUX::HighlightCom;
    // The target of the last frame needs no new search of the map. Rejected targets are not
    // stored, so they pass through OwnerOf again every frame. The null test matters because an
    // empty reference also yields null.
    if (h && h == _currentMouseHoverObject.Get()) return;
    _unHighlightLastHover();
    if (!h) {
        _checkBlockHighlight();
        return;
    }
    const HighlightOwner o = OwnerOf(h);
    bool eligible = !IsInSelection(h) && o.type != HighlightObjectType::Village &&
                    o.type != HighlightObjectType::Creature;
    const bool inContext = _inContext(h);
    GameObject* track = nullptr;
    switch (o.type) {
        case HighlightObjectType::Train:
            if (o.part && o.part->MasterTrain) eligible = eligible && o.part->MasterTrain->CanModify();
            break;
        case HighlightObjectType::Crane:
        case HighlightObjectType::Factory:
            if (!o.block->Station->CanModify() || !o.block->Station->Removable) {
                _checkBlockHighlight();
                return;
            }
            track = HighlightOf(o.block->GetTrack());
            break;
        case HighlightObjectType::Trigger:
            // The trigger exists here: OwnerOf reports this type only after the same lookup led to
            // the hovered target.
            if (!triggerAt(o.block->Coords)->CanModify()) {
                _checkBlockHighlight();
                return;
            }
            track = HighlightOf(o.block->GetTrack());
            break;
        case HighlightObjectType::Track:
            track = h;
            eligible = eligible && o.block->GetTrack()->CanModify();
            break;
        // Nothing more to check: a plain block or a target without an owner stays eligible, while
        // villages and creatures were ruled out above.
        case HighlightObjectType::NotSet:
        case HighlightObjectType::Block:
        case HighlightObjectType::Village:
        case HighlightObjectType::Creature:
            break;
    }
    _currentMouseHoverTrack = engine::Ref<GameObject>(track);
    if (eligible && !inContext) {
        _currentMouseHoverObject = engine::Ref<GameObject>(h);
        _outline(h, OutlineProfile::MouseHover);
        if (track) _outline(track, OutlineProfile::MouseHover);
    } else {
        _checkBlockHighlight();
    }
}

void ObjectHighlightManager::Awake() {
    Inst = this;
}
void ObjectHighlightManager::OnDestroy() {
    // A newer instance may already have taken over Inst, hence the test. The two lists are static
    // and would otherwise carry their references beyond this component.
    if (Inst == this) Inst = nullptr;
    _currentContextObjects.clear();
    _executableObjects.clear();
}

}  // namespace TamselPuzzle
