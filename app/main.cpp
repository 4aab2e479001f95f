// The game's executable: parses the options and runs the engine's frame loop.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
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

bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            out.frames = std::atoi(argv[++i]);
        } else if (a == "--data-dir" && i + 1 < argc) {
            out.dataDir = argv[++i];
        } else if (a == "--scene" && i + 1 < argc) {
            out.scene = argv[++i];
        } else {
            engine::Log::Error("unknown option '" + a +
                               "'; options: --headless, --frames N, --data-dir DIR, --scene NAME");
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseOptions(argc, argv, opt)) return 2;
    if (!opt.headless) engine::Log::Info("this build has no window yet; running headless");
    if (!opt.dataDir.empty()) engine::Paths::SetDataDir(opt.dataDir);
    engine::Engine eng;
    const bool withWindow = false;  // the SDL audio device comes with the window
    TamselPuzzle::SceneBuilders::RegisterAll(withWindow);
    if (!engine::SceneManager::HasBuilder(opt.scene)) {
        engine::Log::Error("no scene '" + opt.scene + "'");
        return 2;
    }
    engine::SceneManager::LoadNow(opt.scene);
    eng.Run(opt.frames, 1.f / 60.f);
    engine::Log::Info(engine::Str("ran ", opt.frames, " frames"));
    return 0;
}
