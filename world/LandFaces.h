// Leaves out the faces of block columns that their neighbours hide.
//
// On a full field most of a column's sides stand against the next column; drawing them costs the
// rasteriser as much as the faces a player sees. Blocks report changes (level, kind, visibility, a move
// starting) with Changed(); once a frame Update() works out the faces of the changed blocks and their
// neighbours and swaps their pieces to the meshes without the hidden faces. Only blocks standing still
// in their cell hide their neighbours' sides: a block that moves, bobs (water) or turns shows all of
// its sides and hides none, so no gap opens while it moves.
#pragma once

#include <vector>

#include "world/hex/HexCoordinates.h"

namespace TamselPuzzle {

class Land;
class LandBlock;

class LandFaces {
  public:
    void Changed(const HexMapTools::HexCoordinates& cell) { _pending.push_back(cell); }
    void Update(const Land& land);

    // The faces of the block's pieces that its neighbours hide now (bits as ModelMeshes::WithHiddenFaces).
    static unsigned HiddenFaces(const Land& land, const LandBlock& block, int depthIndex);
    static unsigned HiddenBaseFaces(const Land& land, const LandBlock& block);

  private:
    static void _apply(const Land& land, LandBlock& block);

    std::vector<HexMapTools::HexCoordinates> _pending, _next;
    std::vector<LandBlock*> _work;
    int _stamp = 0;
};

}  // namespace TamselPuzzle
