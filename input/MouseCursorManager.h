// The pointer's cursor per editor state and tool: the system cursor's image, and under button control a
// software copy that follows the virtual cursor. Scene component of the desktop game scene.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/io/Image.h"
#include "input/CursorType.h"

namespace engine::ui {
class RectTransform;
}

namespace TamselPuzzle {

class CursorGraphic;

class MouseCursorManager : public engine::Component {
  public:
    static inline MouseCursorManager* Inst = nullptr;
    static inline CursorType _currType = CursorType::Normal;

    // The software cursor (a UI element with the cursor drawing).
    engine::Ref<CursorGraphic> cursorImage;

    // The software cursor on `canvas`, drawn above every panel, and the manager on `owner`.
    static MouseCursorManager* Build(engine::GameObject* owner, engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Throws std::out_of_range("cursorType") for a value outside the enumeration.
    static void _set(CursorType type);
    static void UpdateWithTool();
    static void UpdateInSelectionMode();
    static void SetDrag() { _set(CursorType::Move); }
    static void OnCameraPanStart() { _set(CursorType::CameraMove); }
    static void OnCameraRotateStart() { _set(CursorType::CameraRotate); }
    static void OnCameraPanEnd() { UpdateWithTool(); }
    static void OnCameraRotateEnd() { UpdateWithTool(); }
    // The cursor an editor state and tool get.
    static CursorType CursorForEditor();

  private:
    std::array<engine::Image, CursorTypeCount> _textures;
};

}  // namespace TamselPuzzle
