// The application sent to the background pauses running trains; coming back resumes only those.
#include <gtest/gtest.h>

#include "engine/backend/Input.h"
#include "world/automaton/RunMapBuilder.h"

namespace {

TEST_F(RunTest, BackgroundPausesARunningSimulationAndForegroundResumesOnlyIt) {
    auto* platform = engine::GameObject::Create("Platform")->AddComponent<TamselPuzzle::PlatformManager>();
    Row(0, "=>=======");
    AutomatonSystem::OnUiPlay();
    Frames(2);
    // As the window reports it: delivered to the scene's components at the next frame.
    engine::Input::Queue(engine::InputEvent::ApplicationPause(true));
    Frames(1);
    EXPECT_TRUE(AutomatonSystem::IsPaused());
    Frames(5);
    engine::Input::Queue(engine::InputEvent::ApplicationPause(false));
    Frames(1);
    EXPECT_TRUE(AutomatonSystem::IsRunning());
    EXPECT_TRUE(log.Contains("离开程序进入到后台状态"));
    EXPECT_TRUE(log.Contains("进入程序状态更改为前台"));

    // Paused by the player: it stays paused.
    AutomatonSystem::OnUiPause();
    platform->OnApplicationPause(true);
    platform->OnApplicationPause(false);
    EXPECT_TRUE(AutomatonSystem::IsPaused());
}

}  // namespace
