// The full field that the speed figures are measured on: every block of the 20 rings, 300 straight tracks
// from ring 1 outward, 40 buildings on them (the kinds taken in turn) and 10 trains.
#pragma once

#include <initializer_list>
#include <vector>

#include "world/Land.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/LandBlock.h"
#include "world/objects/StationType.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

struct FullFieldMade {
    int buildings = 0, trains = 0;
};

inline FullFieldMade BuildFullField(Land& land,
                                    std::initializer_list<StationType> kinds = {StationType::Scale}) {
    const std::vector<StationType> cycle(kinds);
    land.InitLandBlocks(false);
    int tracks = 0;
    for (const auto& [cell, b] : land.Blocks) {
        if (cell == HexMapTools::HexCoordinates::Zero) continue;
        if (tracks++ == 300) break;
        land.OverwriteTrack(b, TrackType::Straight, false, false);
    }
    int buildings = 0, trains = 0;
    for (const auto& [cell, flag] : land.TracksFlag) {
        LandBlock* b = land.GetBlock(cell);
        if (buildings < 40) {
            land.AddStation(b, cycle[static_cast<std::size_t>(buildings) % cycle.size()], 0, false, false);
            ++buildings;
        } else if (trains < 10) {
            land.AddTrain(b->GetTrack(), true, false);
            ++trains;
        }
    }
    return {buildings, trains};
}

}  // namespace TamselPuzzle
