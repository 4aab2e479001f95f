// Decides which arrows of the arrow cursor show around the head of a line.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

class LandBlock;
class TrackDrawerGroup;

class TrackDrawerCursor : public engine::Component {
  public:
    using Cell = HexMapTools::HexCoordinates;

    static inline TrackDrawerCursor* Inst = nullptr;

    std::array<bool, 6> _cursorCanCreateTrack{};
    std::array<bool, 6> _cursorCanConnectTrack{};
    std::array<LandBlock*, 6> _cursorNeighbourBlock{};

    void Awake() override;
    void OnDestroy() override;

    void Clean();
    void UpdateDraw();
    void CheckWith1TweakedTrack(const TrackDrawerGroup& drawerGroup, LandBlock* cursorCenterBlock,
                                bool isOnGrid, const Cell& floorCoords);
    void CheckWithChain(const TrackDrawerGroup& drawerGroup, LandBlock* cursorCenterBlock,
                        TrackType lastTrackType, int lastTrackDirection, int lastTrackEndPort, bool isOnGrid,
                        const Cell& floorCoords);
    bool _cursorIsSiblingPort(int p, int q) const;

  private:
    // Fills the neighbour array around the centre; false when the arrows must stay as they are.
    bool _lookAround(const TrackDrawerGroup& drawerGroup, LandBlock* center, bool isOnGrid,
                     const Cell& floorCoords, bool withoutCenter);
};

}  // namespace TamselPuzzle
