// The arrows around the head block of a line: six drag arrows towards cells the line can grow into and six
// connect arrows towards tracks it can join. Statics act on the instance and do nothing without one.
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class LandBlock;

class ActionCursor : public engine::Component {
  public:
    static inline ActionCursor* _inst = nullptr;

    engine::GameObject* dragCursorRootObject = nullptr;
    engine::GameObject* connectCursorRootObject = nullptr;
    std::array<engine::GameObject*, 6> connectCursorList{};
    std::array<engine::GameObject*, 6> dragCursorList{};

    void Awake() override;
    void OnDestroy() override;

    static void Hide();
    static void Show();
    static void SnapToBlock(const LandBlock* block);
    static void SetAllDragVisible(bool state);
    static void SetAllConnectVisible(bool state);
    static void SetDragVisible(int idx, bool state);
    static void SetConnectVisible(int idx, bool state);

  private:
    void _buildArrows();
};

}  // namespace TamselPuzzle
