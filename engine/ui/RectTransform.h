// A UI element's rectangle: where it sits in its parent's rectangle (anchors, pivot, size, position).
//
//   auto* rt = RectTransform::Create("Play", canvasObject);
//   rt->anchorMin = rt->anchorMax = {1.f, 0.f};      // bottom-right corner of the parent
//   rt->pivot = {1.f, 0.f};
//   rt->sizeDelta = {200.f, 80.f};
//   rt->anchoredPosition = {-20.f, 20.f};
//   UiRect r = rt->canvasRect();                     // canvas units, from the canvas's bottom-left
//
// The anchors are fractions of the parent's rectangle; with both anchors equal the element has the size
// `sizeDelta`, otherwise `sizeDelta` is added to the span between them (0 with anchors 0..1 fills the
// parent). `anchoredPosition` moves the pivot from the point the anchors give. The Transform's local
// scale (x, y) scales the element and its children about the pivot; its turn about z turns what they
// draw about the pivot (Canvas::DrawAll); the Transform's position is not used by the UI. A child without a
// RectTransform is a plain container with its parent's rectangle. A root Canvas's rectangle is the whole
// canvas, whatever its fields say.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.f};
    glm::vec2 anchoredPosition{0.f};

    // A new active UI element under `parent` (null: a scene root).
    static RectTransform* Create(std::string name, GameObject* parent = nullptr);

    // Anchors 0..1, no size delta, no offset: the element covers its parent.
    void StretchToParent();
    // The rectangle in the parent's frame, given the parent's rectangle (canvas units, before scales).
    UiRect RectIn(const UiRect& parentRect) const;
    // The laid-out size (before scales).
    glm::vec2 size() const { return Resolve(gameObject()).rect.size(); }
    // The rectangle as drawn and hit, in canvas units.
    UiRect canvasRect() const;

    // A laid-out rectangle and the map from its frame to canvas units (offset + scale * point).
    struct Space {
        UiRect rect;
        glm::vec2 offset{0.f};
        glm::vec2 scale{1.f};
        glm::vec2 ToCanvas(glm::vec2 p) const { return offset + scale * p; }
        UiRect ToCanvas(const UiRect& r) const {
            return UiRect::FromMinMax(ToCanvas(r.min()), ToCanvas(r.max()));
        }
        glm::vec2 FromCanvas(glm::vec2 p) const { return (p - offset) / scale; }
    };
    // The space of an object in the UI tree (its rectangle and its frame's map).
    static Space Resolve(const GameObject* obj);
    // The space of `child` given its parent's.
    static Space ChildSpace(const Space& parent, const GameObject* child);
};

}  // namespace engine::ui
