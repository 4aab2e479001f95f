// Writes every story level under tools/story/levels/ as its map record in assets/Maps/<name>.bytes, and
// its picture (the field as the player finds it) in assets/textures/story/<name>.png.
//
//   make_story_levels <levels folder> <assets folder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "StoryLevelText.h"
#include "engine/io/Files.h"
#include "levels/save/SaveFormat.h"
#include "ui/story/LevelPicture.h"

namespace fs = std::filesystem;
using namespace TamselPuzzle;

// Turns each .level file directly inside the first folder into two files under the second: an
// encoded map record and a PNG picture drawn from that same record. A level that fails to parse,
// or whose output cannot be written, is reported and counted, and the loop goes on, so one run
// names every such level. The exit code is 2 for a wrong argument count, 1 if any level failed,
// otherwise 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_story_levels <levels folder> <assets folder>\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".level") files.push_back(e.path());
    // directory_iterator gives no fixed order; sorting keeps the log the same from run to run.
    std::sort(files.begin(), files.end());
    int failed = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        try {
            const StoryTool::StoryLevel level = StoryTool::ParseLevelText(text.str());
            const fs::path out = fs::path(argv[2]) / "Maps" / (level.name + ".bytes");
            // The name may hold folders: d0/c0_01 goes to Maps/d0/c0_01.bytes, so Maps/d0 has to
            // exist before the write.
            fs::create_directories(out.parent_path());
            if (!engine::Files::WriteAtomic(out, SaveFormat::Encode(level.record))) {
                std::cerr << out.string() << ": cannot write\n";
                ++failed;
                continue;
            }
            const fs::path picture = fs::path(argv[2]) / LevelPicture::TextureName(level.name);
            fs::create_directories(picture.parent_path());
            // An empty encode result counts as a failure just like a failed write; the record
            // written above stays on disk.
            const auto png = LevelPicture::Draw(level.record).EncodePng();
            if (!png || !engine::Files::WriteAtomic(picture, *png)) {
                std::cerr << picture.string() << ": cannot write\n";
                ++failed;
                continue;
            }
            std::cout << file.filename().string() << " -> " << out.string() << ", " << picture.string()
                      << "\n";
        } catch (const StoryTool::LevelTextError& e) {
            std::cerr << file.string() << ": " << e.what() << "\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
