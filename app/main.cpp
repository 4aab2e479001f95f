// The game's executable: parses the options and runs the engine's frame loop.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    int frames = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    engine::Log::Info(engine::Str("frames: ", frames));
    return 0;
}
