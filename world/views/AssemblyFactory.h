// The assembly building's view: the stack of blocks it is building and the finished-toy match.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class ToyStack;

class AssemblyFactory : public engine::Component {
  public:
    engine::GameObject* animatorObject = nullptr;
    engine::GameObject* toyStackObject = nullptr;  // carries the ToyStack
    ToyStack* _toyStack = nullptr;

    // Puts the block on top of the stack and shows it arriving.
    void AddToy(engine::GameObject* toyObject);
    // The last goal (target above 0) that the stack equals, or -1; plays the finish effect one unit above
    // the building and empties the stack either way.
    int FinishAndFindMatch();
    void PlayActiveAnimation();
    void ResetAutomatonState();

    ToyStack* GetToyStack();

    void Start() override;

  private:
    void _ensureStarted();
    bool _started = false;
};

}  // namespace TamselPuzzle
