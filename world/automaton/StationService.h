// What the buildings do to the trains during a run: cabin service at block centres, the heads' gate and
// paint-shop steps, subtract shops, gate pairs, clock towers, releases and early work animations.
// The automaton calls these from its turn start and turn end in a fixed order.
#pragma once

namespace TamselPuzzle {

class Land;
class LandBlock;
class Station;
class ToyStackList;
class Train;

class StationService {
  public:
    // Turn start, first: a subtract shop pairs a cutting block on its block with a receiving block of
    // another train on its far cell.
    static void ServeSubtractShops(Land& land);
    // Turn start, second: gates of one group open together when trains wait at two of them.
    static void OpenGatePairs(Land& land);
    // Turn start at block centres: every cabin is served by the building under it.
    static void ServeCabins(Train& train, ToyStackList& goals);
    // Turn start at block centres, after the cabin service: buildings ahead start their work early.
    static void PlayEarlyAnimations(Land& land, Train& train);
    // Turn end, after the triggers.
    static void CountClockTowers();
    // Turn end, after the clock towers: buildings whose train has left serve no train any more.
    static void ReleaseStations(Land& land);

    // The train's head is one piece before the gate's block.
    static bool IsTrainNearGate(const Train& train, const LandBlock& gateBlock);
};

}  // namespace TamselPuzzle
