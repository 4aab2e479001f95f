// The game scene with the desktop pointer control, driven by mouse and key events through the engine's
// input queue, as the window would feed them.
#pragma once

#include <glm/glm.hpp>

#include "../levels/SceneFixture.h"
#include "editor/EditorCore.h"
#include "engine/backend/Input.h"
#include "engine/backend/InputEvent.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/MouseUX.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

class MouseTest : public SceneTest {
  protected:
    using Cell = HexMapTools::HexCoordinates;

    void SetUp() override {
        SceneTest::SetUp();
        StartGame(LevelEditorMode::Editor);
        Frames(90);  // the camera settles on the map
        ASSERT_EQ(EditorState(), "Idle");
    }

    static engine::FsmRunner* EditorGraph() { return Graph("Mouse UX"); }
    static std::string EditorState() { return State(EditorGraph()); }
    static LandBlock* Block(Cell c) { return Land::Inst->GetBlock(c); }
    static glm::vec2 ScreenOf(Cell c) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(Block(c)->transform()->position()));
    }
    void MoveTo(glm::vec2 p, int frames = 1) {
        engine::Input::Queue(engine::InputEvent::MouseMove(p));
        Frames(frames);
    }
    void Button(int button, bool down) {
        engine::Input::Queue(engine::InputEvent::MouseButton(button, down));
        Frames(1);
    }
    void ClickAt(glm::vec2 p, int button = 0) {
        MoveTo(p);
        Button(button, true);
        Button(button, false);
    }
    void Key(engine::KeyCode key) {
        engine::Input::Queue(engine::InputEvent::Key(key, true));
        Frames(1);
        engine::Input::Queue(engine::InputEvent::Key(key, false));
        Frames(1);
    }
    // The centre of a UI element on the screen.
    static glm::vec2 UiCentre(const engine::GameObject* obj) {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* canvas = engine::ui::Canvas::RootOf(obj);
        return canvas->CanvasToScreen(obj->GetComponent<engine::ui::RectTransform>()->canvasRect().center());
    }
    // Left button down at `from`, carried over a few frames, up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to) {
        MoveTo(from);
        Button(0, true);
        for (int i = 1; i <= 8; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 8.f));
        Button(0, false);
    }
    // A tool button's name, clicked as the tool bar would send it.
    void Tool(const std::string& name) {
        Click(name);
        Frames(1);
    }
};

}  // namespace TamselPuzzle
