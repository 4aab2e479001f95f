// Shows the tool bar's tooltip with its term while the pointer is over its element.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace TamselPuzzle {

class ToolTipArea : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
  public:
    std::string term;
    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;
    void OnDisable() override;
};

}  // namespace TamselPuzzle
