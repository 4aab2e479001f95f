// The record encoding: exact bytes, round trips, member lookup by name and rejection of bad input.
#include "levels/save/SaveFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "levels/save/GameSaveData.h"
#include "levels/save/GameSaveSettings.h"
#include "levels/save/PlayerProgressData.h"
#include "levels/save/SaveBytes.h"
#include "levels/save/SaveTestRecords.h"

namespace TamselPuzzle {
namespace testing {
// Pins the save encoding down from both sides: hand-built bytes are compared with what
// SaveFormat::Encode gives, and decoded values with the records they came from. An object is a
// has-value byte followed by two counted groups of named members. Decoding finds members by name,
// leaves unnamed ones at their constructor values and reports malformed input as SaveDecodeError.
// Chain serves the nesting test: its next member can hold another Chain, so the input decides how
// deep decoding goes, and the schema after it makes it encodable.
struct Chain {
    std::shared_ptr<Chain> next;
};
}  // namespace testing

// The specialisation has to stand in the template's own namespace, ahead of the first Encode or
// Decode of a Chain, which is why the unnamed namespace opens only after it.
template <>
struct SaveSchema<testing::Chain> {
    static constexpr std::string_view kTypeName = "Chain";
    static constexpr auto Fields() { return std::make_tuple(SaveMember("next", &testing::Chain::next)); }
};

namespace {

using testing::SaveBytes;

template <class T>
engine::Bytes Enc(const T& v) {
    return SaveFormat::Encode(v);
}

TEST(SaveFormat, NewMapRecordBytes) {
    SaveBytes e;
    // The record is present and has 22 members in its first group; the member calls below add up
    // to that number.
    e.u8(1).i32(22);
    e.intMember("version", 0).intMember("difficult", 2).boolMember("AutomatonPassed", false);
    e.member("InvisibleBlocks").i32(0);
    // An absent list is its name and a 0 byte, with no count. The empty lists around it are
    // present, so they carry a 1 and then a count of 0.
    e.str("BlockLevel1").u8(0).str("BlockLevel2").u8(0);
    for (const char* name : {"Levels", "Trains", "SpecialBlocks", "AttachObjects", "Factories", "GoalList",
                             "BlockTypeId", "BlockTypeCoords"}) {
        e.member(name).i32(0);
    }
    e.str("ScreenShot").u8(0);
    e.member("Blocks").i32(0);
    e.member("envType").str("Normal");
    // Kinds in enumeration order, None left out.
    const std::vector<std::string> kinds = {"Train",    "Track",      "Trigger",  "ActiveBlock", "ProduceA",
                                            "ProduceB", "Scale",      "Squash",   "Pull",        "Polish",
                                            "Cut",      "Paint",      "Subtract", "Assembly",    "Gate",
                                            "Portal",   "ClockTower", "Warehouse"};
    e.member("UsableResource").i32(18);
    // One entry reads: entry present, key present, key name, value present, value. Of the 18 kinds
    // only Track starts out usable.
    for (const auto& k : kinds) e.u8(1).u8(1).str(k).u8(1).u8(k == "Track" ? 1 : 0);
    e.member("ResourceLimit").i32(18);
    for (const auto& k : kinds) e.u8(1).u8(1).str(k).u8(1).i32(0);
    // These texts are present but empty, a 1 and then length 0, unlike ScreenShot above, which is
    // absent.
    e.member("info_title").u8(0).member("info_author").u8(0).member("info_desc").u8(0);
    // Count of the second member group, empty for this record. It is written even so, and a stream
    // without it is cut short.
    e.i32(0);
    EXPECT_EQ(Enc(GameSaveData{}), e.b);
}

TEST(SaveFormat, SmallValueBytes) {
    SaveBytes cell;
    cell.u8(1).cell(3, -1);
    EXPECT_EQ(Enc(IntVector2{3, -1}), cell.b);

    // Absent and empty are kept apart: one 0 byte for no string, a 1 and a zero length for an
    // empty one.
    EXPECT_EQ(Enc(std::optional<std::string>{}), (engine::Bytes{0x00}));
    EXPECT_EQ(Enc(std::string{}), (engine::Bytes{0x01, 0x00}));

    using Dict = engine::OrderedDictionary<ResType, bool>;
    EXPECT_EQ(Enc(Dict{}), (engine::Bytes{0x01, 0, 0, 0, 0}));
    EXPECT_EQ(Enc(std::shared_ptr<Dict>{}), (engine::Bytes{0x00}));
    Dict one;
    one.Add(ResType::Track, true);
    SaveBytes d;
    d.u8(1).i32(1).u8(1).u8(1).str("Track").u8(1).u8(1);
    EXPECT_EQ(Enc(one), d.b);

    const engine::Bytes s200 = Enc(std::string(200, 'a'));
    // 1 has-value byte, 2 length bytes and 200 characters. The length goes out seven bits at a
    // time, lowest first: 200 is 0x48 plus a carry-on bit, giving C8, and then 200 >> 7 = 1.
    ASSERT_EQ(s200.size(), 203u);
    EXPECT_EQ(s200[1], 0xC8);
    EXPECT_EQ(s200[2], 0x01);
    EXPECT_EQ(*SaveFormat::Decode<std::string>(s200), std::string(200, 'a'));
}

TEST(SaveFormat, EveryRecordRoundTripsWithEveryFieldSet) {
    const GameSaveData map = testing::FullMapRecord();
    const auto map2 = SaveFormat::Decode<GameSaveData>(Enc(map));
    ASSERT_TRUE(map2);
    EXPECT_EQ(*map2, map);
    // The records compare equal although these pointers differ, so record equality goes by the
    // tables' contents.
    EXPECT_NE(map2->UsableResource, map.UsableResource);  // a decoded record owns its tables
    EXPECT_EQ(map2->UsableResource->Count(), 19);

    const GameSaveSettings settings = testing::FullSettingsRecord();
    EXPECT_EQ(*SaveFormat::Decode<GameSaveSettings>(Enc(settings)), settings);

    const PlayerProgressData progress = testing::FullProgressRecord();
    EXPECT_EQ(*SaveFormat::Decode<PlayerProgressData>(Enc(progress)), progress);

    // A lone 0 byte is a valid stream for an absent record; it gives an empty result and no error.
    EXPECT_FALSE(SaveFormat::Decode<GameSaveData>(engine::Bytes{0x00}));
}

TEST(SaveFormat, MapRecordsShareLiveTables) {
    auto live = std::make_shared<UsableResourceTable>();
    for (ResType t : AllResTypes()) live->Add(t, false);
    GameSaveData snapshot;
    snapshot.UsableResource = live;
    // Copying the record copies the shared pointer and not the table, so the change made to live
    // below shows in the copy. Encoding then writes the table as it stands at that moment.
    const GameSaveData copy = snapshot;
    live->Set(ResType::Gate, true);
    EXPECT_TRUE(copy.UsableResource->At(ResType::Gate));
    const auto back = SaveFormat::Decode<GameSaveData>(Enc(copy));
    // AllResTypes yields 19 kinds, one more than the 18 a new record lists, which leave None out.
    EXPECT_EQ(back->UsableResource->Count(), 19);
    EXPECT_TRUE(back->UsableResource->At(ResType::Gate));
}

TEST(SaveFormat, MembersAreFoundByName) {
    // Another writer's order; unnamed members keep their constructor values.
    SaveBytes b;
    // Coords takes just its present byte from member; cell then writes both of its groups, and the
    // last 0 closes the factory record itself.
    b.u8(1).i32(4).member("Open").u8(1).member("ID").str("Gate").member("Coords").cell(4, -2);
    b.intMember("NumberPara1", 3).i32(0);
    const auto f = SaveFormat::Decode<GameSaveFactoryData>(b.b);
    ASSERT_TRUE(f);
    GameSaveFactoryData expected;
    expected.Open = true;
    expected.ID = "Gate";
    expected.Coords = {4, -2};
    expected.NumberPara1 = 3;
    EXPECT_EQ(*f, expected);

    // Cells may name only the properties, or the fields only.
    SaveBytes c;
    // The property group is empty and the two fields come as y, then x, so position cannot be what
    // assigns them.
    c.u8(1).i32(0).i32(2).intMember("y", 7).intMember("x", -9);
    EXPECT_EQ(*SaveFormat::Decode<IntVector2>(c.b), (IntVector2{-9, 7}));

    // A whole map with its members reversed.
    const GameSaveData map = testing::FullMapRecord();
    SaveWriter w;
    w.WriteHasValue(true);
    w.WriteInt32(22);
    constexpr auto fields = SaveSchema<GameSaveData>::Fields();
    // The members have different types, so they cannot be put in one list and walked backwards.
    // Each becomes a closure that writes its name and value; the fold below adds them in declared
    // order and the loop runs them in reverse. The closures refer to fields, map and w, which must
    // outlive that loop.
    std::vector<std::function<void()>> writers;
    std::apply(
        [&](const auto&... f) {
            (writers.push_back([&] {
                w.WriteString(f.name);
                WriteSaveValue(w, map.*(f.member));
            }),
             ...);
        },
        fields);
    for (auto it = writers.rbegin(); it != writers.rend(); ++it) (*it)();
    w.WriteInt32(0);
    EXPECT_EQ(*SaveFormat::Decode<GameSaveData>(w.Take()), map);
}

TEST(SaveFormat, AbsentValuesOfPlainMembersKeepConstructorValues) {
    SaveBytes b;
    b.u8(1).i32(2).str("chapterCoins").u8(0).member("levelPlayed").i32(1).u8(0).i32(0);
    const auto p = SaveFormat::Decode<PlayerProgressData>(b.b);
    // The absent list leaves the six zeros of the constructor in place.
    EXPECT_EQ(p->chapterCoins, std::vector<int>(6, 0));
    // An absent element is different: the list still gets an entry, holding the empty string.
    EXPECT_EQ(p->levelPlayed, std::vector<std::string>{""});

    SaveBytes shorter;
    shorter.u8(1).i32(1).member("chapterCoins").i32(2).u8(1).i32(5).u8(1).i32(7).i32(0);
    // A stored list replaces the default one, so two values give a list of two and not six with
    // the first two overwritten.
    EXPECT_EQ(SaveFormat::Decode<PlayerProgressData>(shorter.b)->chapterCoins, (std::vector<int>{5, 7}));
}

TEST(SaveFormat, SettingsDropStoredPassword) {
    SaveBytes b;
    b.u8(1).i32(2).member("last_login_user").str("alice").member("last_login_password").str("hunter2").i32(0);
    const auto s = SaveFormat::Decode<GameSaveSettings>(b.b);
    // The password member must stay known to the schema, since an unknown name would fail the
    // whole record; its value is read and then dropped.
    EXPECT_EQ(s->last_login_user, "alice");
    EXPECT_EQ(s->last_login_password, "");

    GameSaveSettings fresh;
    fresh.set_login_info("bob", "secret");
    EXPECT_EQ(fresh.last_login_user, "bob");
    // The same rule holds without a file: setting the login keeps the name only.
    EXPECT_EQ(fresh.last_login_password, "");
}

struct BadStream {
    const char* what;
    engine::Bytes bytes;
};

std::vector<BadStream> BadStreams() {
    std::vector<BadStream> out;
    auto add = [&](const char* what, const SaveBytes& b) { out.push_back({what, b.b}); };
    // Has to stay first: the test below takes index 0 to check the text of the error.
    add("unknown member", SaveBytes{}.u8(1).i32(1).intMember("nope", 1).i32(0));
    // Track appears twice with different values. The second may not quietly overwrite the first.
    add("repeated key", SaveBytes{}
                            .u8(1)
                            .i32(1)
                            .member("UsableResource")
                            .i32(2)
                            .u8(1)
                            .u8(1)
                            .str("Track")
                            .u8(1)
                            .u8(1)
                            .u8(1)
                            .u8(1)
                            .str("Track")
                            .u8(1)
                            .u8(0)
                            .i32(0));
    add("unknown enum name", SaveBytes{}.u8(1).i32(1).member("envType").str("Rain").i32(0));
    add("negative count", SaveBytes{}.u8(1).i32(1).member("Blocks").i32(-1).i32(0));
    // A million blocks are announced with only four bytes left, so the count cannot be believed as
    // it stands.
    add("count beyond data", SaveBytes{}.u8(1).i32(1).member("Blocks").i32(1000000).i32(0));
    add("negative member count", SaveBytes{}.u8(1).i32(-5));
    add("has-value byte 2", SaveBytes{}.u8(2));
    add("bool byte 7", SaveBytes{}.u8(1).i32(1).member("AutomatonPassed").u8(7).i32(0));
    // The entry and its value of 1 are present but its key is not, and an entry cannot be stored
    // without a key.
    add("absent dictionary key",
        SaveBytes{}.u8(1).i32(1).member("Levels").i32(1).u8(1).u8(0).u8(1).i32(1).i32(0));
    // Five bytes in a row announce another one. At seven bits each, five bytes already cover a
    // 32-bit length, so a sixth is too many.
    add("overlong string prefix",
        SaveBytes{}.u8(1).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x01));
    // The prefix is well formed and reads 127 + 127 * 128 + 3 * 16384 = 65535, but no characters
    // follow.
    add("string beyond data", SaveBytes{}.u8(1).i32(1).u8(0xFF).u8(0xFF).u8(0x03));
    add("empty", SaveBytes{});
    return out;
}

TEST(SaveFormat, BadStreamsAreDecodeErrors) {
    for (const auto& bad : BadStreams()) {
        // The text of the entry is added to a failure, as the loop would not otherwise tell which
        // stream was accepted.
        EXPECT_THROW(SaveFormat::Decode<GameSaveData>(bad.bytes), SaveDecodeError) << bad.what;
    }
    try {
        SaveFormat::Decode<GameSaveData>(BadStreams()[0].bytes);
    } catch (const SaveDecodeError& e) {
        // The message names the type as well as the member, so a failed load can be traced to its
        // record.
        EXPECT_NE(std::string(e.what()).find("GameSaveData has no member 'nope'"), std::string::npos)
            << e.what();
    }
}

TEST(SaveFormat, NestingIsCapped) {
    // The game's records bound their depth; a self-referencing type lets the stream choose it.
    auto chain = [](int depth) {
        SaveBytes b;
        b.u8(1);
        // Each pass opens a level whose one member holds the next. The line after the loop writes
        // the innermost Chain, with next absent, so depth 10 makes 11 objects.
        for (int i = 0; i < depth; ++i) b.i32(1).member("next");
        b.i32(1).str("next").u8(0).i32(0);
        // The second group's count comes after the nested value, so the enclosing levels are
        // closed here, one zero for each.
        for (int i = 0; i < depth; ++i) b.i32(0);
        return b.b;
    };
    EXPECT_TRUE(SaveFormat::Decode<testing::Chain>(chain(10)));
    // The cap lies somewhere between the two depths: 11 nested objects decode and 41 are refused.
    EXPECT_THROW(SaveFormat::Decode<testing::Chain>(chain(40)), SaveDecodeError);
}

template <class T>
void ExpectEveryCutFails(const T& record) {
    const engine::Bytes full = Enc(record);
    // Runs from the empty stream to one byte short of the whole. The full length is left out
    // because it decodes.
    for (std::size_t n = 0; n < full.size(); ++n) {
        // An exact-size copy, so the sanitizers see any overread.
        const engine::Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(SaveFormat::Decode<T>(cut), SaveDecodeError)
            << SaveSchema<T>::kTypeName << " cut at " << n;
    }
}

TEST(SaveFormat, EveryCutIsADecodeError) {
    // The records have their fields filled in, so the cuts fall inside as many kinds of value as
    // possible: names, counts, strings and nested tables.
    ExpectEveryCutFails(testing::FullMapRecord());
    ExpectEveryCutFails(testing::FullSettingsRecord());
    ExpectEveryCutFails(testing::FullProgressRecord());
}

}  // namespace
}  // namespace TamselPuzzle
