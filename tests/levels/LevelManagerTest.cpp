// Resource limits: availability, widening for a marked solution, tracks left, and the recount from the map.
#include <gtest/gtest.h>

#include "../world/objects/ObjectsFixture.h"
#include "world/objects/Manufacture.h"

namespace TamselPuzzle {
namespace {

using LevelManagerTest = ObjectsTest;

TEST_F(LevelManagerTest, LimitCountsWhatMayBeAddedToWhatTheLevelBrought) {
    // Forty trains with no limit set: a limit of 0 switches the check off instead of forbidding
    // everything.
    LevelManager::CurrRes[ResType::Train] = 40;
    EXPECT_TRUE(LevelManager::ResourceAvailable(ResType::Train));  // 0: unlimited
    LevelManager::CurrRes[ResType::Train] = 2;
    // Takes the 2 trains as brought by the level. With a limit of 1 the total may reach 3, so a
    // third is allowed at 2 and a fourth refused at 3.
    LevelManager::SetCurrentResourceAsStart();
    LevelManager::SetResourceLimit(ResType::Train, 1);
    EXPECT_TRUE(LevelManager::ResourceAvailable(ResType::Train));  // a third
    LevelManager::CurrRes[ResType::Train] = 3;
    EXPECT_FALSE(LevelManager::ResourceAvailable(ResType::Train));  // not a fourth
    // Taking a train away makes room again, since the check looks at the current amount and not at
    // how many were ever added.
    LevelManager::CurrRes[ResType::Train] = 2;
    EXPECT_TRUE(LevelManager::ResourceAvailable(ResType::Train));
}

TEST_F(LevelManagerTest, MarkedSolutionWidensTheLimit) {
    // Marks are the pieces a solution needs. An unusable kind with limit 0 becomes usable with
    // limit 3; a usable one keeps 0, which is already unlimited. A limit of 5 covers 3 marks and
    // stays, while 2 is raised to 3. With 0 or -1 marks nothing changes.
    const struct {
        bool usable;
        int limit;
        int marks;
        bool usableAfter;
        int limitAfter;
    } rows[] = {
        {false, 0, 3, true, 3}, {true, 0, 3, true, 0},   {true, 5, 3, true, 5},
        {true, 2, 3, true, 3},  {false, 0, 0, false, 0}, {false, 4, -1, false, 4},
    };
    for (const auto& row : rows) {
        (*LevelManager::UsableRes)[ResType::Train] = row.usable;
        (*LevelManager::CurrentResLimit)[ResType::Train] = row.limit;
        LevelManager::CheckResourceLimitByMark(ResType::Train, row.marks);
        EXPECT_EQ(LevelManager::GetUsableRes(ResType::Train), row.usableAfter)
            << row.limit << " " << row.marks;
        EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Train), row.limitAfter)
            << row.limit << " " << row.marks;
    }
}

TEST_F(LevelManagerTest, TracksLeftForTheDrawer) {
    levelManager->_dataTrackInLevel = 7;
    // Replaces all track flags and recounts, because the limits work on the recounted amounts and
    // not on the flags themselves.
    auto layTracks = [this](int n) {
        land->TracksFlag.Clear();
        for (int i = 0; i < n; ++i) land->TracksFlag.Set({i, 0}, true);
        LevelManager::UpdateCurrentSceneResource();
    };
    layTracks(7);
    LevelManager::SetCurrentResourceAsStart();
    LevelManager::SetResourceLimit(ResType::Track, 4);
    // The level's 7 and the limit of 4 allow 11 tracks in all. With 9 laid, 2 are left; with 11,
    // none.
    layTracks(9);
    EXPECT_EQ(LevelManager::GetTrackAvailable(), 2);
    layTracks(11);
    EXPECT_EQ(LevelManager::GetTrackAvailable(), 0);
    EXPECT_FALSE(LevelManager::CanBuildMoreTrack());

    LevelManager::SetResourceLimit(ResType::Track, 0);
    (*LevelManager::UsableRes)[ResType::Track] = true;
    levelManager->_dataTrackInLevel = 0;
    // The number left is 0 here as well, although building is allowed. A caller that wants to know
    // whether a track may be laid has to ask CanBuildMoreTrack, because 0 also stands for
    // unlimited.
    EXPECT_EQ(LevelManager::GetTrackAvailable(), 0);
    EXPECT_TRUE(LevelManager::CanBuildMoreTrack());  // usable and unlimited
    levelManager->_dataTrackInLevel = 0;
}

// A limit at the top of the int range (the editor raises limits one by one) allows, it does not wrap.
TEST_F(LevelManagerTest, LimitAtTheIntRangeStillAllows) {
    levelManager->_dataTrackInLevel = 7;
    for (int i = 0; i < 3; ++i) land->TracksFlag.Set({i, 0}, true);
    LevelManager::UpdateCurrentSceneResource();
    LevelManager::SetCurrentResourceAsStart();
    // Adding the level's 7 to this limit would leave the int range. The answer must stop at
    // INT32_MAX and not turn negative, which would read as nothing left.
    LevelManager::SetResourceLimit(ResType::Track, INT32_MAX);
    EXPECT_TRUE(LevelManager::ResourceAvailable(ResType::Track));
    EXPECT_EQ(LevelManager::GetTrackAvailable(), INT32_MAX);
    LevelManager::SetResourceLimit(ResType::Train, INT32_MAX);
    EXPECT_TRUE(LevelManager::ResourceAvailable(ResType::Train));
    levelManager->_dataTrackInLevel = 0;
}

TEST_F(LevelManagerTest, RecountFromTheMap) {
    LandBlock* a = Block(0, 0);
    LandBlock* b = Block(1, 0);
    LandBlock* c = Block(2, 0);
    ASSERT_TRUE(land->AddStation(a, StationType::ProduceA, 0, true, true));
    ASSERT_EQ(Land::Inst, land);
    // Adding a station also puts a track on its block. That is why three stations give 3 tracks in
    // the recount below.
    ASSERT_EQ(land->TracksFlag.Count(), 1);
    land->AddStation(b, StationType::Produce, 0, true, true);
    b->Station->GetManufacture()->_toyId = 1;  // makes pyramids
    b->Station->GetManufacture()->UpdateBlockType(0);
    land->AddStation(c, StationType::Subtract, 0, true, true);
    Land::StationBlocks.Set({5, 5}, Block(5, 5));  // listed but empty: counts nowhere
    LevelManager::UpdateCurrentSceneResource();
    EXPECT_EQ(LevelManager::CurrRes[ResType::ProduceA], 1);
    // The general Produce station is counted by what it makes: with toy 1 it adds to ProduceB, and
    // not to a kind of its own.
    EXPECT_EQ(LevelManager::CurrRes[ResType::ProduceB], 1);
    EXPECT_EQ(LevelManager::CurrRes[ResType::Subtract], 1);
    EXPECT_EQ(LevelManager::CurrRes[ResType::Track], 3);
    EXPECT_EQ(LevelManager::CurrRes[ResType::None], 0);
    // The recount leaves an entry for every kind, also for those with nothing on the map, so
    // lookups by kind find one.
    EXPECT_EQ(LevelManager::CurrRes.size(), static_cast<size_t>(ResTypeCount));
}

}  // namespace
}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

TEST_F(LevelManagerTest, LimitEditsAndTableCopiesFromRecords) {
    LevelManager::DecResLimit(ResType::Gate);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Gate), 0);  // never below 0
    LevelManager::IncResLimit(ResType::Gate);
    LevelManager::IncResLimit(ResType::Gate);
    LevelManager::DecResLimit(ResType::Gate);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Gate), 1);

    const auto liveLimits = LevelManager::CurrentResLimit;
    // A null table is ignored and not treated as empty: the Gate limit of 1 is still there
    // afterwards.
    LevelManager::SetAllResourceLimit(nullptr);
    LevelManager::SetUsableResource(nullptr);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Gate), 1);

    // None is never read from a record; the live table keeps all 19 kinds in their order.
    ResourceLimitTable limits;
    limits.Add(ResType::None, 5);
    limits.Add(ResType::Train, 4);
    LevelManager::SetAllResourceLimit(&limits);
    // The values are copied into the existing table, so anyone holding on to it keeps seeing the
    // live limits.
    EXPECT_EQ(LevelManager::CurrentResLimit, liveLimits);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Train), 4);
    // Gate is absent from the record and goes from 1 back to 0, so a copy replaces the old limits
    // and does not merge with them.
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Gate), 0);
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::None), 0);
    EXPECT_EQ(LevelManager::CurrentResLimit->Keys().front(), ResType::Train);
    EXPECT_EQ(LevelManager::CurrentResLimit->Keys().back(), ResType::None);

    LevelManager::UiSetUsableRes(ResType::Portal, true);
    EXPECT_TRUE(LevelManager::GetUsableRes(ResType::Portal));
    engine::GameObject::Destroy(levelManager->gameObject());
    // One frame lets the destruction take effect before the next call.
    Frames(1);
    LevelManager::UiSetUsableRes(ResType::Portal, false);  // no component: nothing
    // The table is static and can still be read without the component. It keeps the true set
    // earlier, which shows that the second call did nothing.
    EXPECT_TRUE(LevelManager::GetUsableRes(ResType::Portal));
}

}  // namespace
}  // namespace TamselPuzzle
