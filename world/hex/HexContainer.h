// Map from cell to the component standing on it, enumerated in the order cells were first inserted.
// The one owner of a map's raw cell storage.
//
//   HexContainer<LandBlock> blocks(grid, /*autoSetCorrectPosition=*/true, /*autoDestroySceneObject=*/false);
//   blocks.Insert(cell, block);         // moves block to the cell's centre
//   LandBlock* b = blocks.At(cell);     // null when the cell is empty
//   for (auto& [cell, block] : blocks) ...
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedDictionary.h"
#include "world/hex/HexCalculator.h"
#include "world/hex/HexCoordinates.h"
#include "world/hex/HexGrid.h"

namespace HexMapTools {

template <typename T>
class HexContainer {
  public:
    using Map = engine::OrderedDictionary<HexCoordinates, T*>;

    // The grid's calculator is taken now; build the container after the grid has one.
    HexContainer(HexGrid* hexGrid, bool autoSetCorrectPosition, bool autoDestroySceneObject)
        : hexGrid(hexGrid),
          hexCalculator(hexGrid ? hexGrid->hexCalculator : nullptr),
          autoSetCorrectPosition(autoSetCorrectPosition),
          autoDestroySceneObject(autoDestroySceneObject) {}

    // The object at the cell, or null.
    T* At(const HexCoordinates& coords) const {
        T* const* found = hexes.Find(coords);
        return found ? *found : nullptr;
    }

    void Reserve(std::size_t n) { hexes.Reserve(n); }

    // Puts newHex at the cell; a cell already present keeps its place in the enumeration order.
    void Insert(const HexCoordinates& coords, T* newHex) {
        if (autoDestroySceneObject) {
            T* old = At(coords);
            // Re-inserting the same object must not destroy it.
            if (old && old != newHex) engine::GameObject::Destroy(old->gameObject());
        }
        hexes[coords] = newHex;
        if (autoSetCorrectPosition && newHex) {
            if (hexCalculator) {
                newHex->transform()->SetLocalPosition(hexCalculator->HexToLocalPosition(coords));
            } else {
                engine::Log::Error("[HexContainer] the grid had no calculator; " + coords.ToString() +
                                   " not placed");
            }
        }
    }

    // container[cell] reads through At and writes through Insert.
    class Slot {
      public:
        operator T*() const { return owner_.At(coords_); }
        Slot& operator=(T* value) {
            owner_.Insert(coords_, value);
            return *this;
        }

      private:
        friend class HexContainer;
        Slot(HexContainer& owner, const HexCoordinates& coords) : owner_(owner), coords_(coords) {}
        HexContainer& owner_;
        HexCoordinates coords_;
    };
    Slot operator[](const HexCoordinates& coords) { return Slot(*this, coords); }
    T* operator[](const HexCoordinates& coords) const { return At(coords); }

    int Count() const { return hexes.Count(); }

    // (cell, object) pairs in first-insertion order.
    typename Map::const_iterator begin() const { return hexes.begin(); }
    typename Map::const_iterator end() const { return hexes.end(); }

    HexGrid* hexGrid;
    std::shared_ptr<HexCalculator> hexCalculator;
    bool autoSetCorrectPosition;
    bool autoDestroySceneObject;

  private:
    Map hexes;
};

}  // namespace HexMapTools
