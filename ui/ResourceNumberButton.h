// The badge on a resource tool button: whether the level offers the resource (a struck-out face when not)
// and how many may still be placed (a number, or the infinite face for no limit). In the editor a click
// opens the limit panel for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/objects/ResType.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace TamselPuzzle {

class ResourceNumberButton : public engine::Component {
  public:
    ResType resourceType = ResType::None;
    engine::Ref<engine::GameObject> imageDisableObject, imageInfiniteObject, imageNumberObject;
    engine::Ref<engine::ui::Text> numberLabel;
    engine::Ref<engine::GameObject> toolButton;
    engine::Ref<engine::ui::Button> _btn;
    bool InScrollView = true;

    // The badge and its faces on `toolButton`'s top-right corner.
    static ResourceNumberButton* Build(engine::GameObject* toolButton, ResType type);

    void Start() override;
    void Update() override;

    void UpdateState();
    void Show();
    void Hide();
    void SnapToToolButtonPos();
    void OnClick();
    // The text the number face shows now.
    static int ShownNumber(ResType type);
};

}  // namespace TamselPuzzle
