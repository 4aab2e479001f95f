// The root of a UI tree: a canvas 1080 units high whatever the screen, as wide as the screen's aspect
// makes it, drawn over the scene and hit-tested by the event system.
//
//   auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
//   auto* panel = RectTransform::Create("Panel", canvas->gameObject());
//   panel->StretchToParent();
//   panel->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
//
// Elements draw and take hits in tree order: a later sibling lies over an earlier one and a child over
// its parent; a canvas with a higher `sortingOrder` lies over one with a lower order (equal orders: the
// one enabled later on top). Inactive objects, disabled graphics and subtrees under a group that does not
// block raycasts take no hits. A ScrollRect's viewport clips what lies in it, for hits and drawing.
// A canvas under another canvas is part of that canvas's tree. Main thread only.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UiRaycaster.h"

namespace engine::ui {

class Canvas : public UiRaycaster {
  public:
    static constexpr float kReferenceHeight = 1080.f;

    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units: (screen width / scaleFactor, 1080).
    glm::vec2 size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 units) const { return units * scaleFactor(); }

    // No canvas above this one.
    bool isRootCanvas() const;
    // The root canvas an object belongs to; null outside every canvas.
    static Canvas* RootOf(const GameObject* obj);
    // Enabled root canvases on active objects, bottom first.
    static std::vector<Canvas*> RootCanvases();

    void Raycast(const glm::vec2& screenPos, std::vector<UiRaycastResult>& results) const override;

    // Lays out every layout group under the enabled canvases, parents before children. The canvases
    // do it before drawing; call it to read positions in the frame a tree changed.
    static void ForceUpdateCanvases();
    // Draws every root canvas into ImGui's background draw list (needs an ImGui frame). The engine runs
    // it as its first Render hook when it has a window. An element whose Transform is turned about z
    // draws turned about its pivot, and its children with it (hits ignore the turn).
    static void DrawAll();
    // The screen-point map of a turn by `degrees` (counter-clockwise on the canvas) about `pivot`.
    static glm::mat3 TurnAbout(glm::vec2 pivot, float degrees);
};

}  // namespace engine::ui
