/*
 * Shows a toy stack as block pictures, rebuilding them all from a clone of the stack on each call.
 */
#include "ui/ToyStack2D.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "ui/PanelLayout.h"
#include "ui/ToyBlockImage.h"
#include "world/objects/ToyCode.h"

namespace TamselPuzzle {

float ToyStack2D::SetToyStack(const ToyCodeStack& newStack) {
    CodeStack = newStack.Clone();
    // The list is copied first, so destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> old = transform()->children();
    for (engine::Transform* child : old) engine::GameObject::Destroy(child->gameObject());
    float y = 0.f;
    for (int i = 0; i < CodeStack.Count(); ++i) {
        const ToyCode& code = CodeStack.GetCode(i);
        const float h = ToyBlockImage::GetToyHeight(code.GetPoolId());
        auto* image = PanelLayout::Element(gameObject(), "Goal Block", {0.5f, 0.f}, {0.f, y}, {120.f, h})
                          ->gameObject()
                          ->AddComponent<ToyBlockImage>();
        image->poolId = code.GetPoolId();
        image->SetAsGoal();
        image->SetGroupColor(code.Color);
        // Heights of 40, 40 and 60 put the pictures at 0, 40 and 80 and return 140; an empty stack
        // returns 0.
        y += h;
    }
    return y;
}

}  // namespace TamselPuzzle
