// A save from the map dialog killed at every step of every file it writes: the player's folder then holds
// the old map or the new one, whole (map file, side file, thumbnail, title cache), and the next start
// removes the temporary files the killed save left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../levels/SceneFixture.h"
#include "engine/io/Files.h"
#include "levels/EditorUIManager.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "levels/save/PlayerProgressData.h"
#include "levels/save/SaveFileStore.h"
#include "ui/MainMenuMap.h"
#include "ui/MainMenuPanel.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

// The write step at which the child process dies, and how many it has passed.
int g_killAtStep = 0;
int g_stepsSeen = 0;

void KillAtStep(const fs::path&, engine::Files::WriteStep) {
    if (++g_stepsSeen == g_killAtStep) ::raise(SIGKILL);
}

// What a reader finds of one map in the folder.
struct MapOnDisk {
    bool present = false;
    std::string plain;  // the record bytes, decrypted
    std::string title;
    std::optional<engine::Bytes> thumbnail;
    std::string cachedTitle;
};

class SaveKilledMidwayTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        StartGame(LevelEditorMode::Editor);
        EditorUIManager::HideHandbook();
    }

    static std::vector<std::string> MapNames() {
        std::vector<std::string> names;
        for (const fs::path& p :
             engine::Files::List(SystemTool::PlayerMapDir(), SystemTool::MapFileExtension))
            names.push_back(p.stem().string());
        return names;
    }
    // Reads the map as the game would after a start; a damaged file fails the test.
    static MapOnDisk Read(const std::string& name) {
        MapOnDisk m;
        const fs::path path = SystemTool::PlayerMapPath(name);
        if (!fs::exists(path)) return m;
        m.present = true;
        try {
            const auto bytes = SaveFileStore(SaveFileStoreSettings{}).ReadBytes(path);
            if (bytes) m.plain.assign(bytes->begin(), bytes->end());
            const auto record = MultiPlatformTool::Load<GameSaveData>(path.string());
            if (record) m.title = record->info_title;
            const auto progress = MultiPlatformTool::Load<PlayerProgressData>(
                SystemTool::PlayerProgressPath().string(), PlayerProgressData{});
            if (progress && progress->mapFileTitleCaches.ContainsKey(name))
                m.cachedTitle = progress->mapFileTitleCaches.At(name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << " is damaged: " << e.what();
        }
        m.thumbnail = engine::Files::ReadAll(SystemTool::GetScreenShotPath(name));
        return m;
    }
    static int Temporaries(const fs::path& root) {
        int n = 0;
        for (const auto& e : fs::recursive_directory_iterator(root))
            n += e.path().filename().string().find(".tmp-") != std::string::npos;
        return n;
    }
    void Restore(const fs::path& from) {
        fs::remove_all(dataDir);
        fs::copy(from, dataDir, fs::copy_options::recursive);
    }

    // Runs the dialog's save in a child process that dies at write step `step`; the child's exit: -1 when
    // killed, else the number of write steps the whole save passed.
    int SaveInChild(int step, const std::string& overwrite) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            g_killAtStep = step;
            g_stepsSeen = 0;
            engine::Files::SetWriteStepHook(&KillAtStep);
            SystemTool::SetCurrentSceneTitle("New");
            MainMenuPanel::ClickSave();
            if (overwrite.empty()) {
                MainMenuMap::Inst->OnSaveNewButton();
                MainMenuMap::Inst->OnSaveButton();
            } else {
                MainMenuMap::OnSelectMap(overwrite, true);
                MainMenuMap::Inst->OnSaveButton();
                MainMenuMap::Inst->ConfirmOverwrite();
            }
            Frames(10);
            ::_exit(std::min(g_stepsSeen, 250));
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "the save at step " << step << " did not end";
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
        EXPECT_TRUE(WIFEXITED(status)) << "step " << step;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
};

TEST_F(SaveKilledMidwayTest, EveryStepLeavesTheOldOrTheNewMapAndTheNextStartSweepsTheTemporaries) {
    SystemTool::SetCurrentSceneTitle("Old");
    MainMenuPanel::ClickSave();
    MainMenuMap::Inst->OnSaveNewButton();
    MainMenuMap::Inst->OnSaveButton();
    Frames(10);
    ASSERT_EQ(MapNames().size(), 1u);
    const std::string name = MapNames().front();
    const MapOnDisk old = Read(name);
    ASSERT_EQ(old.title, "Old");
    ASSERT_EQ(old.cachedTitle, "Old");
    ASSERT_TRUE(old.thumbnail);
    const fs::path before = dataDir.string() + "_before";
    fs::remove_all(before);
    fs::copy(dataDir, before, fs::copy_options::recursive);

    for (const bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "overwriting the map" : "saving a new map");
        // Every outcome seen, checked once the whole save's result is known.
        std::vector<MapOnDisk> killed;
        int swept = 0;
        int steps = 0;
        for (int step = 1; step < 250; ++step) {
            Restore(before);
            const int result = SaveInChild(step, overwrite ? name : std::string());
            if (result >= 0) {
                steps = result;
                break;
            }
            if (!overwrite) {
                EXPECT_TRUE(Read(name).plain == old.plain) << "a new map leaves the old one alone";
            }
            std::string other;
            for (const std::string& n : MapNames())
                if (n != name) other = n;
            killed.push_back(Read(overwrite ? name : other));
            const int left = Temporaries(dataDir);
            // A start of the game sweeps the player's folders.
            EXPECT_EQ(SystemTool::RemoveStaleTemporaryFiles(), left) << "step " << step;
            EXPECT_EQ(Temporaries(dataDir), 0) << "step " << step;
            swept += left;
        }
        ASSERT_GE(steps, 10) << "the map, its side file and its thumbnail each pass their steps";
        EXPECT_EQ(static_cast<int>(killed.size()), steps);
        EXPECT_GT(swept, 0);
        EXPECT_EQ(Temporaries(dataDir), 0) << "a save that ends leaves no temporary";

        std::string newName = name;
        if (!overwrite)
            for (const std::string& n : MapNames())
                if (n != name) newName = n;
        const MapOnDisk fresh = Read(newName);
        ASSERT_EQ(fresh.title, "New");
        ASSERT_FALSE(fresh.plain == old.plain);
        for (std::size_t i = 0; i < killed.size(); ++i) {
            SCOPED_TRACE("killed at step " + std::to_string(i + 1));
            const MapOnDisk& m = killed[i];
            if (!overwrite && !m.present) continue;  // killed before the new map's file was in place
            EXPECT_TRUE(m.plain == old.plain || m.plain == fresh.plain) << "the map file is neither";
            EXPECT_TRUE(m.title == "Old" || m.title == "New") << m.title;
            EXPECT_TRUE(!m.thumbnail || m.thumbnail == old.thumbnail || m.thumbnail == fresh.thumbnail)
                << "a thumbnail is whole";
            if (overwrite) {
                EXPECT_TRUE(m.cachedTitle == "Old" || m.cachedTitle == "New") << m.cachedTitle;
            }
        }
    }
    fs::remove_all(before);
}

}  // namespace
}  // namespace TamselPuzzle
