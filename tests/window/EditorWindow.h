// The desktop editor in a real 1280x720 window for the window tests: a scratch data folder, the game
// scene opened on an untitled map with its handbook closed, and the pointer moved and clicked through
// SDL events. Positions are screen pixels from the bottom left, as the camera gives them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ScratchDataDir.h"
#include "SdlEvents.h"
#include "SmallWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/io/Image.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/objects/LandBlock.h"

inline engine::EngineConfig EditorWindowConfig(const char* title) {
    engine::EngineConfig config = SmallWindow(title);
    config.screenWidth = 1280;
    config.screenHeight = 720;
    return config;
}

struct EditorWindow {
    engine::Engine& eng;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.f / 60.f);
    }
    static int SdlY(float y) { return engine::Screen::height - static_cast<int>(y); }
    void MoveTo(glm::vec2 p, int frames = 2) {
        SdlEvents::MouseMove(static_cast<int>(p.x), SdlY(p.y));
        Frames(frames);
    }
    void Button(glm::vec2 p, bool down, Uint8 button = SDL_BUTTON_LEFT) {
        SdlEvents::MouseButton(static_cast<int>(p.x), SdlY(p.y), down, button);
        Frames(2);
    }
    void Click(glm::vec2 p, Uint8 button = SDL_BUTTON_LEFT) {
        MoveTo(p);
        Button(p, true, button);
        Button(p, false, button);
    }
    // Left button down at `from`, carried over a few frames, up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to) {
        MoveTo(from);
        Button(from, true);
        for (int i = 1; i <= 8; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 8.f), 1);
        Button(to, false);
    }
    void Key(SDL_Keycode key) {
        SdlEvents::Key(key, true);
        Frames(2);
        SdlEvents::Key(key, false);
        Frames(2);
    }
    // The centre of a UI element, in screen pixels.
    static glm::vec2 UiCentre(const engine::GameObject* go) {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* canvas = engine::ui::Canvas::RootOf(go);
        return canvas->CanvasToScreen(go->GetComponent<engine::ui::RectTransform>()->canvasRect().center());
    }
    // The centre of the active widget of that name, or (-1, -1) when there is none.
    static glm::vec2 ScreenOfUi(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? UiCentre(go) : glm::vec2(-1.f);
    }
    // Clicks the centre of the active widget of that name.
    void ClickUi(const char* name) {
        const glm::vec2 p = ScreenOfUi(name);
        ASSERT_GE(p.x, 0.f) << name;
        Click(p);
    }
    static glm::vec2 ScreenOf(HexMapTools::HexCoordinates c) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(
            TamselPuzzle::Land::Inst->GetBlock(c)->transform()->position()));
    }
    static std::string EditorState() {
        engine::GameObject* go = engine::GameObject::Find("Mouse UX");
        return go ? go->GetComponent<engine::FsmRunner>()->CurrentState() : "(none)";
    }
    // The editor on an untitled map, idle, with the first visit's handbook closed and the camera settled.
    bool Open() {
        using namespace TamselPuzzle;
        SceneBuilders::RegisterAll(false);
        PlatformManager::Init();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 600 && EditorState() != "Idle"; ++i) Frames(1);
        if (EditorState() != "Idle") return false;
        EditorUIManager::HideHandbook();
        Frames(90);
        return true;
    }
};

// The mean colour of a square and how many of its pixels differ clearly from another read.
struct Square {
    glm::vec3 mean{0.f};
    int changed = 0;
};
inline Square Compare(const engine::Image& now, const engine::Image& before) {
    Square s;
    const auto& a = now.Pixels();
    const auto& b = before.Pixels();
    const std::size_t n = a.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        int d = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            s.mean[static_cast<int>(k)] += a[i * 4 + k] / 255.f / static_cast<float>(n);
            d += std::abs(a[i * 4 + k] - b[i * 4 + k]);
        }
        if (d > 30) ++s.changed;
    }
    return s;
}
