// A rectangle in canvas units, x and y of its bottom-left corner (y grows upwards, as on the screen).
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace engine::ui {

struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of two elements hits both and the top one wins.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap; empty (zero size) when there is none.
    UiRect Intersect(const UiRect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min());
        const glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine::ui
