// One toy block picture of the toy maker and the goal list, drawn in code from its text code: a prism as
// a box (flat when squashed, tall when stretched), a pyramid as a triangle, cut blocks halved, holes as
// dark marks; tinted with its palette colour. Catalog entries drag into the toy maker's stack; stack
// entries are picked out of it with a press.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace TamselPuzzle {

class ToyBlockImage : public engine::ui::Graphic,
                      public engine::IPointerDownHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
  public:
    enum class Type { ListButton = 0, InStack = 1, Goal = 2 };

    Type type = Type::ListButton;
    int _colorGroup = 0;
    // The block's text code ("prism_100").
    std::string poolId;
    // Drawn larger while hovered in the catalog.
    float scale = 1.f;

    // The picture height of a block by text code; 0 for any text that is not a valid code.
    static float GetToyHeight(std::string_view toyName);

    void SetAsGoal() { _apply(Type::Goal); }
    void SetAsStack() { _apply(Type::InStack); }
    void SetAsList() { _apply(Type::ListButton); }
    void SetGroupColor(int group) { _colorGroup = group; }

    void Draw(const DrawContext& ctx, const engine::ui::UiRect& rect, float alpha) const override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;

  private:
    void _apply(Type t);
};

}  // namespace TamselPuzzle
