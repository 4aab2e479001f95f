// Watches the keyboard for a fixed key sequence, then asks the scene graph to unlock the next level
// (game-scene component).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class KeyCommander : public engine::Component {
  public:
    enum class Key { Up = 0, Down = 1, Left = 2, Right = 3, B = 4, A = 5 };

    static constexpr std::array<Key, 10> _secretCodeSeq{Key::Left, Key::B,    Key::Up,   Key::Right, Key::A,
                                                        Key::Down, Key::Down, Key::Left, Key::Up,    Key::B};
    std::vector<Key> _currentSeq;

    void Update() override;
    // One key into the window of the last keys; the full sequence fires and starts over.
    void CheckKey(Key key);
};

}  // namespace TamselPuzzle
