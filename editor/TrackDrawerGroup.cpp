/*
 * Stores the previews of one line by cell and keeps a second list of the same cells in drawing
 * order, so every change has to touch both. When NewTrack meets an occupied cell, the old preview
 * is hidden and parked on a stack together with its list position. OverwritePop brings back the
 * one parked last. The dictionary and the stack own the previews, so the raw pointers handed out
 * last only until the preview is removed or replaced.
 */
#include "editor/TrackDrawerGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "world/Land.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

TrackPreview* TrackDrawerGroup::GetPreview(const Cell& cell) const {
    const std::unique_ptr<TrackPreview>* p = PaintedTracks.Find(cell);
    return p ? p->get() : nullptr;
}

TrackPreview* TrackDrawerGroup::NewTrack(LandBlock* block, TrackType type, int direction,
                                         engine::Transform* parent) {
    if (!block) {
        engine::Log::Debug("block is null");
        return nullptr;
    }
    // Parking comes before the last preview is read, because it can take the last cell off the
    // list.
    if (TrackPreview* existing = GetPreview(block->Coords)) OverwriteInsert(existing);
    int levelDiffStart = 0;
    if (!PaintedTracksList.empty()) {
        const TrackPreview* last = GetLastPaintedTrack();
        // Only a drop of exactly one level counts: from level 3 to 2 the start step is 1, from 2
        // to 3 it stays 0.
        if (last && last->OnBlock && last->OnBlock->Level == block->Level + 1) levelDiffStart = 1;
    }
    auto preview = std::make_unique<TrackPreview>(block, type, direction, parent, levelDiffStart, 0);
    TrackPreview* raw = preview.get();
    PaintedTracks.Add(block->Coords, std::move(preview));
    PaintedTracksList.push_back(block->Coords);
    return raw;
}

TrackPreview* TrackDrawerGroup::NewTrack(const Cell& cell, TrackType type, int direction,
                                         engine::Transform* parent) {
    return NewTrack(Land::Inst ? Land::Inst->GetBlock(cell) : nullptr, type, direction, parent);
}

TrackPreview* TrackDrawerGroup::ChangeTrack(const Cell& cell, TrackType type, int direction,
                                            engine::Transform* parent) {
    std::unique_ptr<TrackPreview>* old = PaintedTracks.Find(cell);
    LandBlock* block = Land::Inst ? Land::Inst->GetBlock(cell) : nullptr;
    if (!old || !*old || !block) return nullptr;
    // The replacement goes into the same dictionary slot and leaves the list alone, so the piece
    // keeps its place in both orders. The height steps are carried over from the old preview.
    auto preview = std::make_unique<TrackPreview>(block, type, direction, parent, (*old)->LevelDiffStart,
                                                  (*old)->LevelDiffEnd);
    TrackPreview* raw = preview.get();
    (*old)->Remove();
    *old = std::move(preview);
    return raw;
}

// Does not bring back a preview parked for the same cell; that takes a separate OverwritePop.
void TrackDrawerGroup::RemoveLastTrack() {
    if (PaintedTracksList.empty()) return;
    const Cell cell = PaintedTracksList.back();
    PaintedTracksList.pop_back();
    if (TrackPreview* p = GetPreview(cell)) p->Remove();
    PaintedTracks.Remove(cell);
}

void TrackDrawerGroup::OverwriteInsert(TrackPreview* preview) {
    if (!preview || !preview->OnBlock) return;
    const Cell cell = preview->OnBlock->Coords;
    std::unique_ptr<TrackPreview>* slot = PaintedTracks.Find(cell);
    // Only the preview that currently holds the cell may be parked, not one already displaced.
    if (!slot || slot->get() != preview) return;
    const auto at = std::find(PaintedTracksList.begin(), PaintedTracksList.end(), cell);
    // The position is taken before the erase, and both stacks are pushed once per call so that
    // their tops belong together.
    _overwriteIndex.push_back(static_cast<int>(at - PaintedTracksList.begin()));
    // Ownership leaves the slot first; removing the entry would otherwise destroy the preview.
    std::unique_ptr<TrackPreview> owned = std::move(*slot);
    PaintedTracks.Remove(cell);
    if (at != PaintedTracksList.end()) PaintedTracksList.erase(at);
    // Hiding rather than removing keeps OnBlock set, which IsOverwrite and OverwritePop need to
    // find the cell.
    owned->HideModel();
    _overwriteTracks.push_back(std::move(owned));
}

// Call it after the crossing preview has been removed: the cell is inserted into the list without
// a test for a duplicate.
void TrackDrawerGroup::OverwritePop() {
    if (_overwriteTracks.empty()) return;
    std::unique_ptr<TrackPreview> p = std::move(_overwriteTracks.back());
    _overwriteTracks.pop_back();
    const int index = _overwriteIndex.back();
    _overwriteIndex.pop_back();
    if (!p->OnBlock) return;
    const Cell cell = p->OnBlock->Coords;
    p->ShowModel();
    PaintedTracks.Set(cell, std::move(p));
    // The list may have shrunk since the parking: index 5 in a list of 3 becomes 3, which appends.
    const int at = std::clamp(index, 0, static_cast<int>(PaintedTracksList.size()));
    PaintedTracksList.insert(PaintedTracksList.begin() + at, cell);
}

bool TrackDrawerGroup::IsOverwrite(const Cell& cell) const {
    return !_overwriteTracks.empty() && _overwriteTracks.back()->OnBlock &&
           _overwriteTracks.back()->OnBlock->Coords == cell;
}

// Needs at least two cells, as the second tells which port is taken. With the second cell at port
// 2, a straight of Direction 2 gives 5 and a corner of Direction 2 gives 4; a piece whose
// Direction is not 2 has that Direction as its free port.
int TrackDrawerGroup::GetFirstTrackNotConnectPort() const {
    const TrackPreview* first = GetFirstPaintedTrack();
    const int p = HexMapTools::HexUtility::NeighbourToDirection(PaintedTracksList[0], PaintedTracksList[1]);
    const int d = first->Direction;
    if (d != p) return d;
    return first->BaseType == TrackType::Conner ? (p + 2) % 6 : (p + 3) % 6;
}

void TrackDrawerGroup::Clean() {
    for (auto& kv : PaintedTracks)
        if (kv.second) kv.second->Remove();
    PaintedTracks.Clear();
    PaintedTracksList.clear();
    for (auto& p : _overwriteTracks) p->Remove();
    _overwriteTracks.clear();
    _overwriteIndex.clear();
}

}  // namespace TamselPuzzle
