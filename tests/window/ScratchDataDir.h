// The game's data folder for one window test, in the temporary folder under the test's name and process
// id (runs may overlap), empty at the start and gone afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/data/Paths.h"

struct ScratchDataDir {
    std::filesystem::path dir;
    explicit ScratchDataDir(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        engine::Paths::SetDataDir(dir);
    }
    ~ScratchDataDir() {
        engine::Paths::SetDataDir({});
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};
