// A headless engine with the UI event system, the virtual-cursor override and the button layer, plus a
// UI stand-in of rectangles that take clicks.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "EngineFixture.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UiRaycaster.h"
#include "input/BaseInputMouseModle.h"
#include "input/ControlManager.h"
#include "input/KeyCode.h"

// UI elements as screen rectangles (x, y, width, height).
class RectRaycaster : public engine::UiRaycaster {
  public:
    // The object is only borrowed; the rectangle has to be kept in step with it by the test.
    struct Item {
        engine::GameObject* obj;
        glm::vec4 rect;
        float depth;
    };
    std::vector<Item> items;
    // All four edges count as inside, so a rectangle of (10, 20, 100, 50) takes x from 10 to 110
    // and y from 20 to 70, and a point on a shared border hits both neighbours. Hits are appended
    // in item order, unsorted, each with its depth for the caller to rank.
    void Raycast(const glm::vec2& p, std::vector<engine::UiRaycastResult>& out) const override {
        for (const Item& i : items) {
            if (p.x >= i.rect.x && p.x <= i.rect.x + i.rect.z && p.y >= i.rect.y &&
                p.y <= i.rect.y + i.rect.w)
                out.push_back({i.obj, i.depth});
        }
    }
};

class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
  public:
    int clicks = 0;
    void OnPointerClick() override { ++clicks; }
};

class InputTest : public EngineTest {
  protected:
    using KeyCode = TamselPuzzle::KeyCode;
    using Pad = engine::GamepadButton;

    // The screen size is set before the cursor component is added, because a new override takes
    // its start from the screen centre, here (640, 360).
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        TamselPuzzle::ControlManager::UsingButtonControl = false;
        auto* go = engine::GameObject::Create("Event System");
        events = go->AddComponent<engine::EventSystem>();
        cursor = go->AddComponent<TamselPuzzle::InputControl::BaseInputMouseModle>();
        control = go->AddComponent<TamselPuzzle::ControlManager>();
        ui = engine::GameObject::Create("Canvas")->AddComponent<RectRaycaster>();
    }
    // The flag is static and outlives the objects, so it is cleared here as well as in SetUp;
    // otherwise later tests would read the virtual cursor.
    void TearDown() override {
        TamselPuzzle::ControlManager::UsingButtonControl = false;
        EngineTest::TearDown();
    }

    // Converts by number alone, so both enums must give a key the same value.
    static engine::KeyCode Engine(KeyCode k) { return static_cast<engine::KeyCode>(static_cast<int>(k)); }
    // Like the helpers below, this only queues the event; a frame has to run before a query can
    // see it.
    static void Key(KeyCode k, bool down) { engine::Input::Queue(engine::InputEvent::Key(Engine(k), down)); }
    static void PadButton(Pad b, bool down, int pad = 0) {
        engine::Input::Queue(engine::InputEvent::Gamepad(pad, b, down));
    }
    static void PadAxis(engine::GamepadAxis a, float v, int pad = 0) {
        engine::Input::Queue(engine::InputEvent::GamepadAxisValue(pad, a, v));
    }
    static void MouseButton(int b, bool down) {
        engine::Input::Queue(engine::InputEvent::MouseButton(b, down));
    }
    static void MouseTo(glm::vec2 p) { engine::Input::Queue(engine::InputEvent::MouseMove(p)); }
    static void Wheel(float notches) { engine::Input::Queue(engine::InputEvent::Wheel({0.f, notches})); }
    glm::vec2 Cursor() const { return {cursor->_cursor_x, cursor->_cursor_y}; }

    // Set by SetUp and owned by their game objects. The first three share one object, so
    // destroying it ends all of them.
    engine::EventSystem* events = nullptr;
    TamselPuzzle::InputControl::BaseInputMouseModle* cursor = nullptr;
    TamselPuzzle::ControlManager* control = nullptr;
    RectRaycaster* ui = nullptr;
};
