// The limit panel of the editor ("Limit Edit Panel"): sets whether a resource is offered and how many of
// it the player may place, never below the number of solution-marked objects of that resource.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "world/objects/ResType.h"

namespace engine::ui {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine::ui

namespace TamselPuzzle {

class ResourceNumberButton;

class NumLimitPanel : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
  public:
    static constexpr const char* kViewName = "Limit Edit Panel";
    static inline NumLimitPanel* _inst = nullptr;

    engine::Ref<engine::ui::Text> numberLabel;
    engine::Ref<engine::ui::Toggle> toggleDisable, toggleNumber, toggleInfinite;
    engine::Ref<engine::ui::RectTransform> panelTransform;
    bool _visible = false;
    bool _hover = false;
    engine::Ref<ResourceNumberButton> _lastButton;
    int _actionFrame = -1;

    static NumLimitPanel* Build(engine::GameObject* canvas);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerEnter(const engine::PointerEventData&) override { OnPointerEnterPanel(); }
    void OnPointerExit(const engine::PointerEventData&) override { OnPointerExitPanel(); }

    static void Show(ResourceNumberButton* resBtn);
    static void Hide();
    static bool IsVisible();

    void OnToggleDisable(bool state);
    void OnToggleNumber(bool state);
    void OnToggleInfinite(bool state);
    void OnClickNumPlus();
    void OnClickNumMinus();
    void OnPointerEnterPanel() { _hover = true; }
    void OnPointerExitPanel() { _hover = false; }

  private:
    ResType _type() const;
    int _marked() const;
    void _refresh();
};

}  // namespace TamselPuzzle
