// The line being drawn: one preview per cell, the cells in drawing order, and the stack of previews a
// crossing displaced. Commit order is the dictionary's slot order, so a cell re-entered after a crossing
// is laid where the preview it displaced stood.
#pragma once

#include <memory>
#include <vector>

#include "editor/TrackPreview.h"
#include "engine/core/OrderedDictionary.h"
#include "world/hex/HexCoordinates.h"

namespace TamselPuzzle {

class TrackDrawerGroup {
  public:
    using Cell = HexMapTools::HexCoordinates;

    engine::OrderedDictionary<Cell, std::unique_ptr<TrackPreview>> PaintedTracks;
    std::vector<Cell> PaintedTracksList;
    std::vector<std::unique_ptr<TrackPreview>> _overwriteTracks;
    std::vector<int> _overwriteIndex;

    int Count() const { return PaintedTracks.Count(); }
    bool HasPreviewTrackOnCoord(const Cell& cell) const { return PaintedTracks.ContainsKey(cell); }
    TrackPreview* GetPreview(const Cell& cell) const;

    // Callers make sure the line is long enough.
    Cell GetFirstCoords() const { return PaintedTracksList.front(); }
    Cell GetLastCoords() const { return PaintedTracksList.back(); }
    Cell GetBeforeLastCoords() const { return PaintedTracksList[PaintedTracksList.size() - 2]; }
    TrackPreview* GetFirstPaintedTrack() const { return GetPreview(GetFirstCoords()); }
    TrackPreview* GetLastPaintedTrack() const { return GetPreview(GetLastCoords()); }
    TrackPreview* GetBeforeLastPaintedTrack() const { return GetPreview(GetBeforeLastCoords()); }

    TrackPreview* NewTrack(LandBlock* block, TrackType type, int direction, engine::Transform* parent);
    TrackPreview* NewTrack(const Cell& cell, TrackType type, int direction, engine::Transform* parent);
    TrackPreview* ChangeTrack(const Cell& cell, TrackType type, int direction, engine::Transform* parent);
    void RemoveLastTrack();
    void OverwriteInsert(TrackPreview* preview);
    void OverwritePop();
    bool IsOverwrite(const Cell& cell) const;
    int GetFirstTrackNotConnectPort() const;
    void Clean();
};

}  // namespace TamselPuzzle
