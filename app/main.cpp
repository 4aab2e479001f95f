// The game's executable: parses the options and runs the engine's frame loop.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"

namespace {
struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::string scene = TamselPuzzle::PlatformManager::GetTitleSceneName();
};

constexpr float kFixedFrame = 1.f / 60.f;
// A stall (a drag of the window, a breakpoint) must not turn into one huge step of the game.
constexpr float kMaxFrame = 0.1f;

// Frames with the real time between them, paced by the display settings, until the window closes or
// `frames` frames ran.
void RunRealTime(engine::Engine& eng, int frames) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    float dt = kFixedFrame;
    engine::FramePacer pacer;
    for (int i = 0; (frames < 0 || i < frames) && !eng.QuitRequested(); ++i) {
        eng.Step(dt);
        pacer.Wait();
        Clock::time_point now = Clock::now();
        dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrame);
        last = now;
    }
}

bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            out.frames = std::atoi(argv[++i]);
        } else if (a == "--data-dir" && i + 1 < argc) {
            out.dataDir = argv[++i];
        } else if (a == "--touch") {
            TamselPuzzle::SceneBuilders::CommandLineUiType = TamselPuzzle::EditorUIType::Touch;
        } else if (a == "--scene" && i + 1 < argc) {
            out.scene = argv[++i];
        } else {
            engine::Log::Error("unknown option '" + a +
                               "'; options: --headless, --frames N, --data-dir DIR, --scene NAME, --touch");
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseOptions(argc, argv, opt)) return 2;
    if (!opt.dataDir.empty()) engine::Paths::SetDataDir(opt.dataDir);
    engine::EngineConfig config;
    config.headless = opt.headless;
    config.windowTitle = "Tamsel Puzzle";
    engine::Engine eng(config);
    const bool withWindow = !eng.config().headless;  // the SDL audio device comes with the window
    TamselPuzzle::SceneBuilders::RegisterAll(withWindow);
    if (!engine::SceneManager::HasBuilder(opt.scene)) {
        engine::Log::Error("no scene '" + opt.scene + "'");
        return 2;
    }
    // The level a first start records in its default settings; it must be one the settings panel
    // names, or none of its quality toggles would be lit.
    const auto& levels = engine::QualitySettings::names;
    engine::QualitySettings::level =
        static_cast<int>(std::find(levels.begin(), levels.end(), "High") - levels.begin());
    // Once per process, before the first scene.
    TamselPuzzle::PlatformManager::Init();
    engine::SceneManager::LoadNow(opt.scene);
    if (withWindow)
        RunRealTime(eng, opt.frames);
    else
        eng.Run(opt.frames, kFixedFrame);
    engine::Log::Info(engine::Str("ran ", engine::Time::frameCount, " frames"));
    return 0;
}
