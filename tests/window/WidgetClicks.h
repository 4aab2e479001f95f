// Finding a widget by name and clicking its centre with pushed SDL mouse events, for the window tests
// that walk the game's panels as a player would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace WidgetClicks {

// The object of that name below the named root (the first found), active or not.
inline engine::GameObject* Under(const char* root, const std::string& name) {
    engine::GameObject* r = engine::GameObject::Find(root);
    if (!r) return nullptr;
    engine::Transform* t = r->transform()->FindDeep(name);
    return t ? t->gameObject() : nullptr;
}

// A point of the widget, as a fraction of its rectangle, in SDL's window pixels (y from the top).
inline glm::ivec2 At(const engine::GameObject* widget, glm::vec2 fraction = {0.5f, 0.5f}) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::UiRect r = widget->GetComponent<engine::ui::RectTransform>()->canvasRect();
    const glm::vec2 p = engine::ui::Canvas::RootOf(widget)->CanvasToScreen(
        {r.x + r.width * fraction.x, r.y + r.height * fraction.y});
    return {static_cast<int>(p.x), engine::Screen::height - static_cast<int>(p.y)};
}

// Moves to the widget's centre, presses and releases, running `frames(step)` between the events and
// one frame more after the release.
template <class Frames>
void Click(const engine::GameObject* widget, Frames&& frames, int step = 1) {
    ASSERT_NE(widget, nullptr);
    const glm::ivec2 p = At(widget);
    SdlEvents::MouseMove(p.x, p.y);
    frames(step);
    SdlEvents::MouseButton(p.x, p.y, true);
    frames(step);
    SdlEvents::MouseButton(p.x, p.y, false);
    frames(step + 1);
}

}  // namespace WidgetClicks
