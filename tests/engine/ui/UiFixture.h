// A headless engine with an event system and one root canvas, and helpers that build UI elements.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UiTest : public EngineTest {
  protected:
    using RectTransform = engine::ui::RectTransform;
    using UiRect = engine::ui::UiRect;

    void SetUp() override {
        EngineTest::SetUp();
        SetScreen(1920, 1080);
        events = engine::GameObject::Create("Event System")->AddComponent<engine::EventSystem>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    }
    static void SetScreen(int w, int h) {
        engine::Screen::width = w;
        engine::Screen::height = h;
    }
    // An element with an image that takes hits, anchored at one point of its parent.
    static RectTransform* Box(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                              glm::vec2 size, glm::vec2 pos = {0.f, 0.f}) {
        auto* rt = RectTransform::Create(name, parent);
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        rt->gameObject()->AddComponent<engine::ui::Image>();
        return rt;
    }
    RectTransform* Box(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 pos = {0.f, 0.f}) {
        return Box(name, canvas->gameObject(), anchor, size, pos);
    }
    // The top-most element at a screen point, by name; "" when none.
    std::string TopAt(glm::vec2 screen) const {
        auto hits = events->RaycastAll(screen);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }
    // Equal up to float rounding (canvas units of a scaled screen are not whole).
    static ::testing::AssertionResult Near(const UiRect& got, const UiRect& want) {
        const float e = 1e-3f;
        if (std::abs(got.x - want.x) < e && std::abs(got.y - want.y) < e &&
            std::abs(got.width - want.width) < e && std::abs(got.height - want.height) < e)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "got (" << got.x << ", " << got.y << ", " << got.width << ", " << got.height << ") want ("
               << want.x << ", " << want.y << ", " << want.width << ", " << want.height << ")";
    }
    // A press at `from`, moves in `steps` to `to`, a release there; one frame each.
    void DragPointer(glm::vec2 from, glm::vec2 to, int steps = 4) {
        events->ProcessPointer({from, true, false, {}});
        for (int i = 1; i <= steps; ++i)
            events->ProcessPointer({from + (to - from) * (static_cast<float>(i) / steps), false, false, {}});
        events->ProcessPointer({to, false, true, {}});
    }

    engine::EventSystem* events = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};
