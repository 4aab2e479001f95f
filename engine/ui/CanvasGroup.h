// Alpha and interaction for a whole subtree: a panel fades, greys out or lets clicks through at once.
//
//   group->alpha = 0.5f;              // the subtree draws at half its alpha
//   group->interactable = false;      // its buttons, toggles and fields ignore the player
//   group->blocksRaycasts = false;    // the pointer passes through it to what lies below
//
// Settings are inherited: nested groups multiply their alphas, and a subtree is interactable (takes
// raycasts) only while every group above it, its own included, is; a group with `ignoreParentGroups`
// starts afresh. A disabled group counts as absent.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The inherited values at an object (the object's own group included).
    static float EffectiveAlpha(const GameObject* obj);
    static bool IsInteractable(const GameObject* obj);
    static bool BlocksRaycasts(const GameObject* obj);
};

}  // namespace engine::ui
