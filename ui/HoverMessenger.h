// The tooltip of map objects: after the pointer has rested on an object for `appearTime` outside the UI,
// the object's hover text shows beside the pointer ("Mouse Hover Message View"); it goes as soon as the
// pointer leaves the objects or enters the UI. Moving straight to another object keeps it up with the
// new text.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "levels/HoverMessageData.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace TamselPuzzle {

class HoverMessenger : public engine::Component {
  public:
    static constexpr const char* kViewName = "Mouse Hover Message View";
    static constexpr float ViewWeight = 1920.f;
    static constexpr float ViewHeight = 1080.f;

    float appearTime = 0.5f;
    engine::Ref<engine::GameObject> viewObject;
    engine::Ref<engine::GameObject> mainTextObject;

    float _timeCounter = 0.f;
    engine::Ref<engine::ui::RectTransform> _viewTm;
    engine::Ref<engine::ui::RectTransform> _rectTm;
    engine::Ref<engine::ui::Text> _mainTextCom;
    const HoverMessageData* _lastInfo = nullptr;

    // The anchor and its view under `canvas`, bound to the view.
    static HoverMessenger* Build(engine::GameObject* canvas);

    void Update() override;
    void OnDestroy() override;

    // Sets the tooltip's text (a term).
    void SetHoverMessage(const std::string& text);

    // Where the anchor goes for a pointer (pixels from the bottom left) on a screen of that size: beside
    // the pointer, moved to its left in the right part of the screen and below it in the upper part.
    static glm::vec2 PlaceFor(glm::vec2 pointer, glm::vec2 screen, glm::vec2 viewSize);

  private:
    void _fitView();
};

}  // namespace TamselPuzzle
