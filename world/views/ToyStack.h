// A pile of toy blocks, bottom first, with their codes kept equal to the blocks' codes index for index.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/ToyCodeStack.h"

namespace TamselPuzzle {

class ToyStack : public engine::Component {
  public:
    std::vector<engine::GameObject*> _objectList;
    ToyCodeStack CodeStack;

    // Parents the block to the stack and puts it on top.
    void AddToyObjectOnTop(engine::GameObject* toyObject);
    // Every block back to pool "Toy" at once.
    void Clear();
    // Shows exactly these codes; nothing changes when the stack already equals them. New blocks never get
    // a collider, whatever modelAddCollider says.
    void SetFullStack(const ToyCodeStack& toCodeStack, bool modelAddCollider);
    // Block i at the summed heights of the blocks below it.
    void UpdateStackObjects();
};

}  // namespace TamselPuzzle
