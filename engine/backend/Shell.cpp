// Opening URLs through xdg-open, without a shell.
#include "engine/backend/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool Shell::OpenUrl(const std::string& url) {
    lastOpenedUrl = url;
    Engine* engine = Engine::Inst();
    if (!engine || engine->config().headless) return true;
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("cannot start xdg-open for " + url);
        return false;
    }
    // The opener forks its handler and exits at once; reap it so no zombie stays.
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace engine
