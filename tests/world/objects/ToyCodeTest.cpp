// Toy codes: text form, parser, equality and the transform rules.
#include "world/objects/ToyCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "world/objects/ToyCodeTable.h"

using namespace TamselPuzzle;

namespace {

// Pins down how a toy's shape becomes a text id and back, which ids belong to the valid set, and
// how squashing, pulling and cutting change the shape fields. Several field combinations share one
// text, so tests of text and equality go through GetPoolId and Equal, while tests of parsing and
// transforms compare the raw fields. Two helpers serve both: one sets the fields directly, the
// other lists all shapes in range. Colour and full scale are not part of the text and are checked
// separately.
constexpr auto P = ToySourceType::Prism;
constexpr auto Y = ToySourceType::Pyramid;

// Sets the fields directly, past the rules of SetCut, Squash and Pull, so shapes that those would
// never produce can be built too. Slot 2 comes before slot 1 in the arguments; mixing them up is
// hidden by the text form but not by Fields.
ToyCode Make(ToySourceType type, bool cut, int height, bool polished, int sub2, int sub1) {
    ToyCode c(type);
    c.Cut = cut;
    c.HeightScaled = height;
    c.Polished = polished;
    c.Subtract2 = sub2;
    c.Subtract1 = sub1;
    return c;
}

// A tuple of all eight fields for exact comparison. Equal would not do, since it accepts different
// fields that give the same text. A new field of ToyCode has to be added here to be covered.
auto Fields(const ToyCode& c) {
    return std::make_tuple(c.SourceType, c.Cut, c.HeightScaled, c.Polished, c.Subtract2, c.Subtract1,
                           c.FullScaled, c.Color);
}

// Every combination of the shape fields with in-range values.
std::vector<ToyCode> AllShapes() {
    // Gives 2 types * 2 cut states * 3 heights * 2 polish states * 3 * 3 hole values = 216 shapes,
    // including ones that have no model.
    std::vector<ToyCode> all;
    for (auto type : {P, Y})
        for (bool cut : {false, true})
            for (int h = 0; h < 3; ++h)
                for (bool pol : {false, true})
                    for (int s2 = 0; s2 < 3; ++s2)
                        for (int s1 = 0; s1 < 3; ++s1) all.push_back(Make(type, cut, h, pol, s2, s1));
    return all;
}

}  // namespace

TEST(ToyCodeTableTest, HoldsThe66CodesOncePerFamily) {
    std::set<std::string> ids;
    std::map<std::string, int> perFamily;
    for (const auto& e : ToyCodeTable::ValidCodes()) {
        ids.emplace(e.poolId);
        const std::string id(e.poolId);
        // The family is the id up to and including its last underscore: "prism_ht_212" counts
        // under "prism_ht_".
        perFamily[id.substr(0, id.rfind('_') + 1)]++;
    }
    // The set drops repeats, so equal sizes of set and list mean that no id occurs twice.
    EXPECT_EQ(ids.size(), 66u);
    EXPECT_EQ(ToyCodeTable::ValidCodes().size(), 66u);
    // Six hole pairs without regard to slot (00, 01, 02, 11, 12, 22) times two polish states make
    // 12 per uncut prism family. The cut families have 10, because the hole-less pair is written
    // as an uncut prism. Pyramids take no holes, which leaves the polished and the unpolished one.
    EXPECT_EQ(perFamily, (std::map<std::string, int>{{"prism_", 12},
                                                     {"prism_h_", 10},
                                                     {"prism_ht_", 10},
                                                     {"prism_s_", 12},
                                                     {"prism_t_", 12},
                                                     {"pyramid_", 2},
                                                     {"pyramid_h_", 2},
                                                     {"pyramid_ht_", 2},
                                                     {"pyramid_s_", 2},
                                                     {"pyramid_t_", 2}}));
}

TEST(ToyCodeTest, EveryValidCodeRoundTrips) {
    for (const auto& e : ToyCodeTable::ValidCodes()) {
        // The colour is handed in beside the text, as the id has no place for it.
        const ToyCode code = ToyCode::FromPoolId(e.poolId, 3);
        EXPECT_EQ(code.GetPoolId(), e.poolId);
        EXPECT_EQ(code.Color, 3) << e.poolId;
        EXPECT_FALSE(code.FullScaled) << e.poolId;
        // Parsed back, one hole sits in slot 1 and two holes put the larger digit there.
        EXPECT_LE(code.Subtract2, code.Subtract1) << e.poolId;
    }
}

TEST(ToyCodeTest, TextFormIsStableForEveryShape) {
    // Written, parsed and written again gives the same text, also for codes outside the valid set.
    std::set<std::string> reached;
    for (const ToyCode& c : AllShapes()) {
        const std::string id = c.GetPoolId();
        EXPECT_EQ(ToyCode::FromPoolId(id, 0).GetPoolId(), id);
        // Collected to show that the fields can produce all ids of the table, so no valid model is
        // out of reach.
        reached.insert(id);
    }
    for (const auto& e : ToyCodeTable::ValidCodes())
        EXPECT_TRUE(reached.count(std::string(e.poolId))) << e.poolId;
}

TEST(ToyCodeTest, TextCodes) {
    struct Case {
        const char* what;
        ToyCode code;
        const char* id;
        bool valid;
    };
    // The three digits are polish (1 plain, 2 polished), the smaller hole and the larger hole, so
    // holes 2 and 1 on a polished toy give "212" in either slot order. A cut prism without holes
    // is written as an uncut one a step lower: normal becomes "prism_s_", stretched becomes
    // "prism_". Squashed has no lower step, so polished stays at "prism_s_200" and plain gives
    // "prism_hs_100", which is not in the set.
    const std::vector<Case> cases = {
        {"new prism", ToyCode(P), "prism_100", true},
        {"new pyramid", ToyCode(Y), "pyramid_100", true},
        {"polished pyramid", Make(Y, false, 0, true, 0, 0), "pyramid_200", true},
        {"squashed pyramid", Make(Y, false, 1, false, 0, 0), "pyramid_s_100", true},
        {"cut pyramid", Make(Y, true, 0, false, 0, 0), "pyramid_h_100", true},
        {"polished squashed prism 2+1", Make(P, false, 1, true, 2, 1), "prism_s_212", true},
        {"hole 2 in slot 2", Make(P, false, 0, false, 2, 0), "prism_102", true},
        {"hole 2 in slot 1", Make(P, false, 0, false, 0, 2), "prism_102", true},
        {"equal holes", Make(P, false, 2, false, 1, 1), "prism_t_111", true},
        {"cut stretched polished 1+2", Make(P, true, 2, true, 1, 2), "prism_ht_212", true},
        {"cut hole-less prism", Make(P, true, 0, false, 0, 0), "prism_s_100", true},
        {"cut hole-less polished prism", Make(P, true, 0, true, 0, 0), "prism_s_200", true},
        {"cut stretched hole-less prism", Make(P, true, 2, false, 0, 0), "prism_100", true},
        {"cut stretched hole-less polished prism", Make(P, true, 2, true, 0, 0), "prism_200", true},
        {"cut squashed hole-less polished prism", Make(P, true, 1, true, 0, 0), "prism_s_200", true},
        // Kept as built: saved solutions rely on this code having no model.
        {"cut squashed hole-less prism", Make(P, true, 1, false, 0, 0), "prism_hs_100", false},
        {"cut squashed prism with a hole", Make(P, true, 1, false, 0, 1), "prism_hs_101", false},
        {"pyramid with a hole", Make(Y, false, 0, false, 0, 1), "pyramid_101", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.code.GetPoolId(), c.id) << c.what;
        EXPECT_EQ(ToyCodeTable::IsValid(c.code.GetPoolId()), c.valid) << c.what;
    }
}

TEST(ToyCodeTest, ParsingSetsTheShapeFields) {
    // Read from the text: "h" is cut, "t" is height 2, the first digit 2 is polished, then 1 goes
    // to slot 2 and 2 to slot 1.
    EXPECT_EQ(Fields(ToyCode::FromPoolId("prism_ht_212", 1)), Fields([] {
                  ToyCode c = Make(P, true, 2, true, 1, 2);
                  c.Color = 1;
                  return c;
              }()));
    EXPECT_EQ(Fields(ToyCode::FromPoolId("pyramid_s_200", 0)), Fields(Make(Y, false, 1, true, 0, 0)));
    // A replaced code parses as what its text says.
    EXPECT_EQ(Fields(ToyCode::FromPoolId(Make(P, true, 0, false, 0, 0).GetPoolId(), 0)),
              Fields(Make(P, false, 1, false, 0, 0)));
    // The cut stretched shape is written as "prism_200", so parsing gives an uncut prism of normal
    // height; cut and height do not survive the trip.
    EXPECT_EQ(Fields(ToyCode::FromPoolId(Make(P, true, 2, true, 0, 0).GetPoolId(), 0)),
              Fields(Make(P, false, 0, true, 0, 0)));

    ToyCode kept = Make(Y, true, 2, true, 1, 1);
    kept.FullScaled = true;
    kept.Color = 2;
    // Replaces type, cut, height, polish and holes, but leaves full scale and colour as they were,
    // since the text says nothing about them.
    kept.SetByPoolId("prism_s_101");
    ToyCode expected = Make(P, false, 1, false, 0, 1);
    expected.FullScaled = true;
    expected.Color = 2;
    EXPECT_EQ(Fields(kept), Fields(expected));
}

TEST(ToyCodeTest, MalformedTextIsRefusedAndChangesNothing) {
    ToyCode code = Make(P, true, 2, true, 1, 2);
    code.Color = 3;
    const auto before = Fields(code);
    // These have fewer than the three characters that the digits need, which is a different error
    // from having the wrong characters.
    for (const char* tooShort : {"", "1", "00"}) {
        EXPECT_THROW(code.SetByPoolId(tooShort), std::out_of_range) << tooShort;
        EXPECT_THROW(ToyCode::FromPoolId(tooShort, 0), std::out_of_range) << tooShort;
    }
    // Each has a character other than a digit among its last three; a minus sign counts as one as
    // well.
    for (const char* notDigits : {"prism_1ab", "prism_10x", "pyramid_ 1", "prism_1-1"}) {
        EXPECT_THROW(code.SetByPoolId(notDigits), ToyCodeFormatError) << notDigits;
    }
    // Checked after all the refused texts, so the parser must not write a field before the whole
    // text is accepted.
    EXPECT_EQ(Fields(code), before);
}

TEST(ToyCodeTest, InvalidCodesAreNotInTheSet) {
    // The match is exact: capital letters, a trailing blank or a polish digit of 3 are enough to
    // miss. The cut hole-less prism ids are absent because such shapes are written under an uncut
    // family.
    for (const char* id : {"prism_hs_100", "prism_h_100", "prism_ht_100", "prism_hs_200", "prism_h_200",
                           "pyramid_101", "pyramid_h_212", "prism_300", "PRISM_100", "prism_100 ", ""})
        EXPECT_FALSE(ToyCodeTable::IsValid(id)) << id;
}

TEST(ToyCodeTest, EqualityReadsTextScaleAndColour) {
    // A single hole of 2 gives "prism_102" from either slot.
    const ToyCode a = Make(P, false, 0, false, 2, 0);
    EXPECT_TRUE(a.Equal(Make(P, false, 0, false, 0, 2)));  // slot order is not identity
    // A cut hole-less prism is the squashed uncut prism.
    EXPECT_TRUE(Make(P, true, 0, true, 0, 0).Equal(Make(P, false, 1, true, 0, 0)));
    ToyCode painted = a;
    painted.Color = 1;
    EXPECT_FALSE(a.Equal(painted));
    ToyCode scaled = a;
    scaled.SetFullScale(true);
    EXPECT_FALSE(a.Equal(scaled));
    // Same hole, but polished, so the texts differ: "prism_102" against "prism_202".
    EXPECT_FALSE(a.Equal(Make(P, false, 0, true, 2, 0)));
}

TEST(ToyCodeTest, ResetKeepsOnlyTheSourceType) {
    ToyCode code = Make(Y, true, 2, true, 1, 2);
    code.FullScaled = true;
    code.Color = 3;
    code.Reset();
    // Compared with a newly made pyramid, so colour and full scale must be cleared as well as the
    // shape.
    EXPECT_EQ(Fields(code), Fields(ToyCode(Y)));
}

TEST(ToyCodeTest, Transforms) {
    using Op = std::function<void(ToyCode&)>;
    const Op squash = [](ToyCode& c) { c.Squash(); };
    const Op pull = [](ToyCode& c) { c.Pull(); };
    const Op cut = [](ToyCode& c) { c.SetCut(true); };
    const Op uncut = [](ToyCode& c) { c.SetCut(false); };
    struct Case {
        const char* what;
        ToyCode from;
        Op op;
        ToyCode to;
    };
    // Heights are 0 normal, 1 squashed and 2 stretched. Squash goes 2, 0, 1 and stays at 1; Pull
    // goes 1, 0, 2 and stays at 2; an unknown height such as 7 is left alone. Hole-less prisms
    // have exceptions: cutting a squashed one sets its height to 0, which keeps the text
    // "prism_s_100" instead of giving "prism_hs_100", and pulling a cut one of normal height
    // removes the cut, taking "prism_s_100" to "prism_100". A hole or the pyramid shape turns
    // these exceptions off.
    const std::vector<Case> cases = {
        {"squash normal", Make(P, false, 0, false, 0, 0), squash, Make(P, false, 1, false, 0, 0)},
        {"squash squashed", Make(P, false, 1, false, 0, 0), squash, Make(P, false, 1, false, 0, 0)},
        {"squash stretched", Make(Y, false, 2, true, 0, 0), squash, Make(Y, false, 0, true, 0, 0)},
        {"squash out-of-range height", Make(P, false, 7, false, 0, 0), squash,
         Make(P, false, 7, false, 0, 0)},
        {"squash never refuses a hole", Make(P, false, 0, false, 0, 1), squash,
         Make(P, false, 1, false, 0, 1)},
        {"pull normal", Make(P, false, 0, false, 0, 1), pull, Make(P, false, 2, false, 0, 1)},
        {"pull squashed", Make(P, false, 1, false, 0, 0), pull, Make(P, false, 0, false, 0, 0)},
        {"pull stretched", Make(P, false, 2, false, 0, 0), pull, Make(P, false, 2, false, 0, 0)},
        {"pull cut hole-less prism", Make(P, true, 0, true, 0, 0), pull, Make(P, false, 0, true, 0, 0)},
        {"pull cut prism with a hole", Make(P, true, 0, false, 0, 1), pull, Make(P, true, 2, false, 0, 1)},
        {"pull cut pyramid", Make(Y, true, 0, false, 0, 0), pull, Make(Y, true, 2, false, 0, 0)},
        {"pull cut squashed prism", Make(P, true, 1, false, 0, 0), pull, Make(P, true, 0, false, 0, 0)},
        {"cut squashed hole-less prism", Make(P, false, 1, false, 0, 0), cut, Make(P, true, 0, false, 0, 0)},
        {"cut squashed pyramid", Make(Y, false, 1, false, 0, 0), cut, Make(Y, true, 1, false, 0, 0)},
        {"cut squashed prism with a hole", Make(P, false, 1, false, 2, 0), cut,
         Make(P, true, 1, false, 2, 0)},
        {"cut stretched prism", Make(P, false, 2, false, 0, 0), cut, Make(P, true, 2, false, 0, 0)},
        {"uncut squashed hole-less prism", Make(P, true, 1, false, 0, 0), uncut,
         Make(P, false, 0, false, 0, 0)},
    };
    for (const auto& c : cases) {
        // The operation changes its argument, and the case itself is const, so it runs on a copy.
        ToyCode code = c.from;
        c.op(code);
        // Compared field by field because a cut prism of height 0 and an uncut one of height 1
        // have the same text, and Equal would not notice the difference.
        EXPECT_EQ(Fields(code), Fields(c.to)) << c.what;
    }
}

TEST(ToyCodeTest, SquashingACutPrismMakesACodeWithoutModelUnlessPolished) {
    ToyCode plain(P);
    // SetCut changes the code in place and returns it for chaining, so the Squash on the next line
    // starts from the cut prism: height 0 becomes 1 and the text changes from "prism_s_100" to
    // "prism_hs_100".
    EXPECT_EQ(plain.SetCut(true).GetPoolId(), "prism_s_100");
    EXPECT_EQ(plain.Squash().GetPoolId(), "prism_hs_100");
    EXPECT_FALSE(ToyCodeTable::IsValid(plain.GetPoolId()));

    ToyCode polished(P);
    polished.Polished = true;
    // The same two steps on a polished prism still end at a valid id, because the squashed height
    // is written as "prism_s_200" with or without the cut.
    EXPECT_EQ(polished.SetCut(true).Squash().GetPoolId(), "prism_s_200");
    EXPECT_TRUE(ToyCodeTable::IsValid(polished.GetPoolId()));
}

TEST(ToyCodeTest, TrialCopiesMatchTheChangeAndLeaveTheCodeAlone) {
    // Runs over shapes without a model as well, so the trial methods have to agree with the real
    // ones even where the result is not valid.
    for (const ToyCode& c : AllShapes()) {
        const auto before = Fields(c);
        ToyCode expected = c;
        EXPECT_EQ(Fields(c.TestSquash()), Fields(expected.Squash()));
        // Reset before each comparison, since the call above changed the copy and the next change
        // must start from the same shape.
        expected = c;
        EXPECT_EQ(Fields(c.TestPull()), Fields(expected.Pull()));
        expected = c;
        EXPECT_EQ(Fields(c.IfCut()), Fields(expected.SetCut(true)));
        expected = c;
        // The two slots are tried with different values, 2 and 1, and compared by field, so a
        // trial that wrote to the wrong slot would be seen.
        EXPECT_EQ(Fields(c.IfSubtract1(2)), Fields(expected.SetSubtract1(2)));
        expected = c;
        EXPECT_EQ(Fields(c.IfSubtract2(1)), Fields(expected.SetSubtract2(1)));
        EXPECT_EQ(Fields(c), before);
    }
}
