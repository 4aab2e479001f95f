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

// Moves to the widget's centre, presses and releases, running `frames(n)` between the events.
template <class Frames>
void Click(engine::GameObject* widget, Frames&& frames) {
    ASSERT_NE(widget, nullptr);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::UiRect r = widget->GetComponent<engine::ui::RectTransform>()->canvasRect();
    const glm::vec2 centre = engine::ui::Canvas::RootCanvases().front()->CanvasToScreen(
        {r.x + r.width / 2.f, r.y + r.height / 2.f});
    const int x = static_cast<int>(centre.x), y = engine::Screen::height - static_cast<int>(centre.y);
    SdlEvents::MouseMove(x, y);
    frames(1);
    SdlEvents::MouseButton(x, y, true);
    frames(1);
    SdlEvents::MouseButton(x, y, false);
    frames(2);
}

}  // namespace WidgetClicks
