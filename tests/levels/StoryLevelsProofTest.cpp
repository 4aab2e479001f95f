// Every shipped story level: its text builds the bytes that ship, and played from its asset it reaches its
// goal within the turn limit with the solution built, and never without it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../world/automaton/RunMapBuilder.h"
#include "StoryLevelText.h"
#include "engine/data/Assets.h"
#include "engine/data/Paths.h"
#include "engine/io/Files.h"
#include "levels/Environment.h"
#include "levels/SystemTool.h"
#include "levels/save/SaveFormat.h"
#include "world/automaton/GoalManager.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

// Counted in turns, not frames. RunsToGoal turns it into 2 * 400 + 2 = 802 frames, and it bounds
// the unsolved runs too, which may otherwise circle without end.
constexpr int kTurnLimit = 400;

fs::path LevelTextDir() {
    return fs::path(TP_SOURCE_DIR) / "tools" / "story" / "levels";
}

std::vector<fs::path> LevelTexts() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(LevelTextDir()))
        if (e.path().extension() == ".level") files.push_back(e.path());
    // directory_iterator gives its entries in no specified order; sorting keeps the order of the
    // test cases the same on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

StoryTool::StoryLevel ReadLevel(const fs::path& file) {
    // A file that cannot be read becomes an empty text, which is left to the parser to judge.
    return StoryTool::ParseLevelText(engine::Files::ReadText(file).value_or(""));
}

// One run of one level. Each level file appears in two of these, once with its solution built and
// once as the player finds it.
struct ProofCase {
    fs::path file;
    bool withSolution;
};

// GoogleTest finds this by argument-dependent lookup and uses it for the parameter in failure
// reports, in place of a dump of the struct's bytes.
void PrintTo(const ProofCase& c, std::ostream* os) {
    *os << c.file.stem().string() << (c.withSolution ? " with its solution" : " as the player starts it");
}

// Plays a level in the world that RunTest builds. A test calls Load first, then the limit check if
// it wants it, then RunsToGoal; the last two work on the state that Load left in the static
// LevelManager and AutomatonSystem.
class StoryLevelProof : public RunTest, public ::testing::WithParamInterface<ProofCase> {
  protected:
    void SetUp() override {
        // By process: the test's seed is the clock's, the same for cases that start together.
        dataDir = fs::temp_directory_path() / ("tp_story_proof_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left. The folder is set before
        // RunTest::SetUp, so anything that the base setup reads or writes already goes there.
        fs::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        RunTest::SetUp();
        TamselPuzzle::WorldModels::RegisterAll();
        engine::GameObject* sys = engine::GameObject::Create("Scene Systems");
        sys->AddComponent<SystemTool>();
        sys->AddComponent<GoalManager>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no level is played
        // without its environment presets.
        ASSERT_TRUE(sys->AddComponent<Environment>()->LoadPresets());
        Frames(1);
    }
    void TearDown() override {
        // Mode is static and Load changes it, so it is put back for the tests that follow.
        LevelManager::Mode = LevelEditorMode::Editor;
        RunTest::TearDown();
        engine::Paths::SetDataDir({});
        fs::remove_all(dataDir);
    }

    // Loads the level from its asset as the game scene does: the player's start without the solution; the
    // designer's map (the editor's view of the same record) with it.
    bool Load(const std::string& name, bool withSolution) {
        land->InitLandBlocks(false);
        LevelManager::SetLevelMode();
        LevelManager::SetGotoLevel(name);
        LevelManager::GotoLevel();
        // The mode has to change after GotoLevel and before the load, because the loader looks at
        // it to decide whether entries marked as solution are built.
        if (withSolution) LevelManager::Mode = LevelEditorMode::Editor;
        return LevelManager::LoadGotoLevel(false);
    }
    // Turns run until the goal, an accident or the limit; true at the goal.
    bool RunsToGoal() {
        AutomatonSystem::OnUiPlay();
        // Half a turn a frame.
        for (int i = 0; i < 2 * kTurnLimit + 2; ++i) {
            // At 0.125 s for half a turn, a turn lasts 0.25 s. The 802 frames cover 401 turns, one
            // more than the limit.
            Frames(1, 0.125f);
            if (GraphState() == "Goal") return true;
            if (GraphState() == "Stopped") return false;
        }
        // Running out of turns counts the same as an accident: the goal was not reached.
        return false;
    }

    // The player's tools allow every object of the solution: its kind is usable and its count within the
    // level's limit.
    static void ExpectSolutionWithinTheLimits(const GameSaveData& r) {
        // Sums the marked objects of the record by resource kind, then compares the sums with
        // LevelManager's tables. Those tables belong to the level loaded last, so Load has to come
        // first.
        std::map<ResType, int> needed;
        // Attached objects that are not track, such as villages, do not count toward a resource.
        for (const auto& e : r.AttachObjects)
            if (e.IsInSolution && *e.ObjectType == "Route") ++needed[ResType::Track];
        for (const auto& e : r.Trains)
            if (e.IsInSolution) ++needed[ResType::Train];
        for (const auto& e : r.SpecialBlocks)
            if (e.IsInSolution) ++needed[*e.Type == "trigger" ? ResType::Trigger : ResType::ActiveBlock];
        for (const auto& e : r.Factories) {
            if (!e.IsInSolution) continue;
            // Both producers share this id and differ in NumberPara1: 0 is ProduceA, anything else
            // ProduceB. It is handled before the loop over the pool ids and skips it.
            if (*e.ID == "manufacture") {
                ++needed[e.NumberPara1 != 0 ? ResType::ProduceB : ResType::ProduceA];
                continue;
            }
            // Finds the station type by its pool id. The range starts at 1 and includes ProduceB.
            for (int t = 1; t <= static_cast<int>(StationType::ProduceB); ++t)
                if (Station::GetPoolId(static_cast<StationType>(t)) == *e.ID)
                    ++needed[Station::GetResType(static_cast<StationType>(t))];
        }
        // With nothing marked, the solved and the unsolved run would play the same map.
        ASSERT_FALSE(needed.empty()) << "a level without a solution";
        for (const auto& [kind, count] : needed) {
            EXPECT_TRUE(LevelManager::GetUsableRes(kind)) << ResTypeName(kind);
            const int limit = LevelManager::GetResourceLimit(kind);
            // A limit of 0 means no limit. With a limit of 3, three objects pass and four fail.
            EXPECT_TRUE(limit == 0 || count <= limit) << ResTypeName(kind) << " needs " << count;
        }
    }

    fs::path dataDir;
};

TEST_P(StoryLevelProof, GoalIsReachedOnlyWithTheSolution) {
    const StoryTool::StoryLevel level = ReadLevel(GetParam().file);
    const std::optional<engine::Bytes> shipped = engine::Assets::LoadBytes("Maps/" + level.name + ".bytes");
    ASSERT_TRUE(shipped) << level.name << " is not in assets/Maps; run make_story_levels";
    // Not fatal: the run below still plays the shipped asset, so a stale file reports both its age
    // and whether it can be solved.
    EXPECT_EQ(*shipped, SaveFormat::Encode(level.record)) << level.name << ": the shipped bytes are stale";
    ASSERT_TRUE(Load(level.name, GetParam().withSolution));
    // Checked in the unsolved case because that one stays in level mode, with the tools the player
    // gets.
    if (!GetParam().withSolution) ExpectSolutionWithinTheLimits(level.record);
    // One comparison covers both directions: the solved run must reach the goal and the unsolved
    // run must not.
    EXPECT_EQ(RunsToGoal(), GetParam().withSolution) << level.name;
}

std::vector<ProofCase> AllCases() {
    std::vector<ProofCase> cases;
    for (const fs::path& f : LevelTexts()) {
        cases.push_back({f, true});
        cases.push_back({f, false});
    }
    return cases;
}

// AllCases reads the level folder while tests are being registered, before any SetUp. The names
// built here must be unique and use only letters, digits and underscores, a GoogleTest rule that
// therefore binds the names of the level files.
INSTANTIATE_TEST_SUITE_P(Shipped, StoryLevelProof, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return info.param.file.stem().string() + (info.param.withSolution ? "_Solved" : "_Unsolved");
});

TEST(StoryLevelText, ErrorsNameTheLine) {
    // Lines count from 1, with "name a" as the first. The climb case raises 1,0 by two levels
    // while the track goes there from 0,0 at level 0. A missing name belongs to no line, so that
    // message names none.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"name a\nloop 0,0 E E\n", "line 2: the loop does not come back to its start"},
        {"name a\nline 0,0 W: E SW :SW\ngoal 1 pyramid\n", "line 2: a piece cannot turn that sharply"},
        {"name a\nline 0,0 W: E :E\nstation 5,5 Cut\ngoal 1 pyramid\n",
         "line 3: a building needs a piece on 5,5"},
        {"name a\nline 0,0 W: E :E\ngoal 1 cube\n", "line 3: a toy block starts with prism or pyramid"},
        {"name a\nheight 1,0 2\nline 0,0 W: E :E\ngoal 1 pyramid\n",
         "line 3: a piece climbs one level at most"},
        {"line 0,0 W: E :E\ngoal 1 pyramid\n", "the level has no name"},
    };
    for (const auto& c : cases) {
        try {
            StoryTool::ParseLevelText(c.text);
            // Reached only when the parser accepted the text; a LevelTextError jumps past it.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const StoryTool::LevelTextError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// A line's pieces, its slope and its train, as the record keeps them.
TEST(StoryLevelText, LineBuildsPiecesSlopesAndTrains) {
    // The track enters 0,0 from the west, goes E to 1,0 and E to 2,0 and leaves to NE. Since 2,0
    // is raised by one, the piece on 1,0 becomes the slope, and the change of direction on 2,0
    // makes the last piece a corner.
    const StoryTool::StoryLevel level = StoryTool::ParseLevelText(
        "name d0/x\nheight 2,0 1\nline 0,0 W: E E :NE\nsolution 1,0\ntrain 1,0 E 1 *\n"
        "station 0,0 ProduceB\ngoal 1 pyramid\n");
    const GameSaveData& r = level.record;
    ASSERT_EQ(r.AttachObjects.size(), 3u);
    EXPECT_EQ(*r.AttachObjects[0].ObjectID, "RouteStraight");
    EXPECT_EQ(*r.AttachObjects[1].ObjectID, "RouteSlope");
    EXPECT_EQ(r.AttachObjects[1].Direction, 1);  // raised end toward the higher block
    EXPECT_TRUE(r.AttachObjects[1].IsInSolution);
    EXPECT_EQ(*r.AttachObjects[2].ObjectID, "RouteConner");
    ASSERT_EQ(r.Trains.size(), 1u);
    // The head comes first. On 1,0 facing E, the part behind it lies on 0,0.
    EXPECT_EQ(r.Trains[0].PartsCoords, (std::vector<IntVector2>{{1, 0}, {0, 0}}));
    EXPECT_EQ(r.Factories[0].NumberPara1, 1);
    EXPECT_TRUE((*r.UsableResource)[ResType::Train]);
    EXPECT_EQ((*r.ResourceLimit)[ResType::Train], 1);
    // The limit counts marked pieces, not all pieces: of the three track pieces only the one on
    // 1,0 is in the solution. ProduceB is placed but not marked, so the player does not get that
    // tool.
    EXPECT_EQ((*r.ResourceLimit)[ResType::Track], 1);
    EXPECT_FALSE((*r.UsableResource)[ResType::ProduceB]);
}

}  // namespace
}  // namespace TamselPuzzle
