// Rectangles of UI elements from their anchors.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Finds where an element lies by climbing to the root canvas, or to the scene root when there is
// none, and applying ChildSpace once per level on the way back. RectIn does the anchor arithmetic
// without scales; those gather in Space and take effect in ToCanvas. Nothing is cached, so each
// size() or canvasRect() call repeats the climb.
RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* obj = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    return obj->AddComponent<RectTransform>();
}

void RectTransform::StretchToParent() {
    anchorMin = glm::vec2(0.f);
    anchorMax = glm::vec2(1.f);
    sizeDelta = glm::vec2(0.f);
    anchoredPosition = glm::vec2(0.f);
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    const glm::vec2 lo = parentRect.min() + anchorMin * parentRect.size();
    const glm::vec2 hi = parentRect.min() + anchorMax * parentRect.size();
    const glm::vec2 size = hi - lo + sizeDelta;
    // In a parent 800 wide at 0, with anchors and pivot at 1, sizeDelta 200 and position -20, the
    // pivot lands at 780 and the left edge at 580.
    const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - pivot * size;
    return {min.x, min.y, size.x, size.y};
}

UiRect RectTransform::canvasRect() const {
    const Space s = Resolve(gameObject());
    return s.ToCanvas(s.rect);
}

RectTransform::Space RectTransform::ChildSpace(const Space& parent, const GameObject* child) {
    const auto* rt = child->GetComponent<RectTransform>();
    if (!rt) return parent;
    Space s;
    s.rect = rt->RectIn(parent.rect);
    const glm::vec2 scale(child->transform()->localScale());
    const glm::vec2 pivotAt = s.rect.min() + rt->pivot * s.rect.size();
    // Scaling about the pivot: p -> pivot + (p - pivot) * scale, then the parent's map.
    s.offset = parent.offset + parent.scale * pivotAt * (glm::vec2(1.f) - scale);
    // With an unscaled parent, pivot 100 and scale 2 the offset is -100, so point 100 stays put
    // and 150 maps to 200.
    s.scale = parent.scale * scale;
    return s;
}

RectTransform::Space RectTransform::Resolve(const GameObject* obj) {
    // A canvas that is not a root falls through and is placed by its anchors like other elements.
    if (const auto* canvas = obj->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const glm::vec2 size = canvas->size();
        return {{0.f, 0.f, size.x, size.y}};
    }
    const Transform* parent = obj->transform()->parent();
    if (!parent) {
        // Outside any canvas, the screen in pixels.
        const Space screen{{0.f, 0.f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}};
        return ChildSpace(screen, obj);
    }
    return ChildSpace(Resolve(parent->gameObject()), obj);
}

}  // namespace engine::ui
