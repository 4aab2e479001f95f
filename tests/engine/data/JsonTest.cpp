// Json: parse errors name the source, typed readers name file and field and fall back to defaults.
#include "engine/data/Json.h"

#include <gtest/gtest.h>

using engine::Json;

TEST(Json, ParseErrorNamesSourceAndPositionWithoutThrowing) {
    auto ok = Json::Parse(R"({"a": 1})", "settings/A.json");
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_EQ(ok.value["a"], 1);

    auto bad = Json::Parse("{\n  \"a\": ,\n}", "settings/A.json");
    EXPECT_FALSE(bad);
    EXPECT_TRUE(bad.value.is_null());
    EXPECT_EQ(bad.error.rfind("settings/A.json: parse error at line 2", 0), 0u) << bad.error;
    // The JSON library starts its messages with a "[json.exception..." tag, which must not reach
    // the reader of the error.
    EXPECT_EQ(bad.error.find("[json.exception"), std::string::npos) << bad.error;

    // Empty input is a parse error, not a null document.
    EXPECT_FALSE(Json::Parse("", "empty.json"));
}

// The first group of reads must leave the reader without errors, so Ok() is checked before the
// second group adds its mismatches. A missing field gives the default silently, while a field of
// the wrong type gives the default and an error.
TEST(Json, ReaderDefaultsWhenMissingAndReportsWrongTypes) {
    auto doc = Json::Parse(R"({"w": 1920, "scale": 1.5, "whole": 3.0, "frac": 2.5, "big": 3000000000,
                               "on": true, "name": "x", "bad": "12", "nested": {"n": "no"}})",
                           "S.json");
    ASSERT_TRUE(doc);
    Json::Reader r(doc.value, "S.json");
    EXPECT_EQ(r.Int("w", 1), 1920);
    // A float with a whole value is accepted as an integer: 3.0 reads as 3, while 2.5 below is
    // rejected instead of being rounded.
    EXPECT_EQ(r.Int("whole", 1), 3);
    EXPECT_FLOAT_EQ(r.Float("scale", 0), 1.5f);
    EXPECT_FLOAT_EQ(r.Float("w", 0), 1920.0f);
    EXPECT_TRUE(r.Bool("on", false));
    EXPECT_EQ(r.String("name", "d"), "x");
    EXPECT_EQ(r.Int("missing", 7), 7);
    EXPECT_EQ(r.String("missing", "d"), "d");
    EXPECT_TRUE(r.Ok()) << r.ErrorText();

    EXPECT_EQ(r.Int("bad", 5), 5);
    EXPECT_EQ(r.Int("frac", 5), 5);
    // 3000000000 is above the 32-bit limit of 2147483647, so the reader must fall back to the
    // default and not wrap around.
    EXPECT_EQ(r.Int("big", 5), 5);
    EXPECT_FLOAT_EQ(r.Float("name", 0.5f), 0.5f);
    EXPECT_FALSE(r.Bool("w", false));
    // A nested reader reports into its parent's list and puts the parent's field in front, giving
    // "nested.n".
    EXPECT_EQ(r.Object("nested").Int("n", 9), 9);
    // Asking for an object where a number stands still returns a usable reader. It hands out
    // defaults, and only the failed Object call is reported, with no second error for "x".
    EXPECT_EQ(r.Object("w").Int("x", 4), 4);
    // Errors keep the order of the calls. "w" appears twice because it was read once as a boolean
    // and once as an object.
    EXPECT_EQ(r.Errors(), (std::vector<std::string>{
                              "file S.json field bad: expected integer",
                              "file S.json field frac: expected integer",
                              "file S.json field big: expected integer",
                              "file S.json field name: expected number",
                              "file S.json field w: expected boolean",
                              "file S.json field nested.n: expected integer",
                              "file S.json field w: expected object",
                          }));
}

TEST(Json, ReaderWalksArraysOfObjectsAndRejectsNonObjectRoot) {
    auto doc = Json::Parse(R"({"levels": [{"mapName": "a"}, 3, {"mapName": 4}]})", "Story.json");
    ASSERT_TRUE(doc);
    Json::Reader r(doc.value, "Story.json");
    auto levels = r.Objects("levels");
    // The 3 in the middle is no object and is skipped, so three elements give two readers.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].String("mapName"), "a");
    // This reader is second in the result but stands for array element 2. Its error says
    // levels[2], so indexes refer to the document and not to the filtered list.
    EXPECT_EQ(levels[1].String("mapName", "?"), "?");
    EXPECT_EQ(r.ErrorText(),
              "file Story.json field levels[1]: expected object\n"
              "file Story.json field levels[2].mapName: expected string");

    auto arr = Json::Parse("[1]", "L.json");
    Json::Reader bad(arr.value, "L.json");
    // With an array as root, reads give their defaults and the error names only the file, as there
    // is no field to blame.
    EXPECT_EQ(bad.Int("x", 2), 2);
    EXPECT_EQ(bad.ErrorText(), "file L.json: expected object");
}
