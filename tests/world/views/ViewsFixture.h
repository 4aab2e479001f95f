// Fixture of the view tests: a headless engine with the toy pool, the palettes and the goal list.
#pragma once

#include <string>

#include "EngineFixture.h"
#include "editor/ObjectHighlightManager.h"
#include "engine/scene3d/Pools.h"
#include "levels/AudioManager.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "platform/PlatformManager.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/views/ToyPart.h"
#include "world/views/ViewModels.h"

namespace TamselPuzzle {

inline const glm::vec4 kPaint[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
inline const glm::vec4 kGroup[5] = {
    {.9f, .1f, .1f, 1}, {.1f, .9f, .1f, 1}, {.1f, .1f, .9f, 1}, {.9f, .9f, .1f, 1}, {.9f, .1f, .9f, 1}};

class ViewsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WorldModels::RegisterAll();
        ObjectHighlightManager::ClearSelection();
        LevelManager::Mode = LevelEditorMode::Editor;
        PlatformManager::LastVibrationMs = 0;
        engine::GameObject* sys = engine::GameObject::Create("System");
        global = sys->AddComponent<Global>();
        global->settings.paintColorList.assign(std::begin(kPaint), std::end(kPaint));
        global->settings.groupColorList.assign(std::begin(kGroup), std::end(kGroup));
        automaton = sys->AddComponent<AutomatonSystem>();
        audio = sys->AddComponent<AudioManager>();
    }
    void TearDown() override { EngineTest::TearDown(); }

    // A block of this text code, as a producer or the toy maker would make it.
    static ToyPart* NewToy(const std::string& code, int color = 0) {
        return ToyPart::Create(ToyCode::FromPoolId(code, color))->GetComponent<ToyPart>();
    }
    // Game time in whole frames, a little more than `seconds`.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 2); }

    Global* global = nullptr;
    AutomatonSystem* automaton = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace TamselPuzzle
