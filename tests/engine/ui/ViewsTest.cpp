// Views: show/hide by category and name, callbacks, the call record, unknown views.
#include "engine/ui/Views.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::ViewCall;
using engine::Views;

namespace {
// Checks the static Views registry, whose entries are found by category and name together. The
// registry outlives a single test, and some callbacks registered here capture a test's local
// variables by reference, so the fixture resets it both before and after each test. The tests
// register views, drive them through show and hide calls, then compare three things: the
// visibility flags, what the callbacks did and the list of recorded calls.
class ViewsTest : public ::testing::Test {
  protected:
    void SetUp() override { Views::Reset(); }
    void TearDown() override { Views::Reset(); }
};
}  // namespace

TEST_F(ViewsTest, ShowHideRecordAndCallBack) {
    std::vector<std::string> log;
    Views::Register("General", "Play Bar",
                    {.onShow = [&](bool instant) { log.push_back(instant ? "show instant" : "show"); },
                     .onHide = [&](bool instant) { log.push_back(instant ? "hide instant" : "hide"); }});
    Views::Register("Custom", "Play Bar");  // same name, other category: a different view

    EXPECT_FALSE(Views::IsVisible("General", "Play Bar"));
    Views::Show("General", "Play Bar", false);
    EXPECT_TRUE(Views::IsVisible("General", "Play Bar"));
    EXPECT_FALSE(Views::IsVisible("Custom", "Play Bar"));
    Views::Show("General", "Play Bar", true);  // already visible: still called, the view decides
    Views::Hide("General", "Play Bar", true);
    EXPECT_FALSE(Views::IsVisible("General", "Play Bar"));

    EXPECT_EQ(log, (std::vector<std::string>{"show", "show instant", "hide instant"}));
    // Each entry holds category, name, shown and instant. The second show is recorded although the
    // view was already visible.
    EXPECT_EQ(Views::Calls(), (std::vector<ViewCall>{{"General", "Play Bar", true, false},
                                                     {"General", "Play Bar", true, true},
                                                     {"General", "Play Bar", false, true}}));
    Views::ClearCalls();
    EXPECT_TRUE(Views::Calls().empty());
}

TEST_F(ViewsTest, UnknownViewWarnsByNameAndDoesNothing) {
    engine::LogCapture log;
    Views::Show("General", "Setting Panel", false);
    Views::Hide("General", "Setting Panel", true);
    EXPECT_FALSE(Views::IsVisible("General", "Setting Panel"));
    EXPECT_TRUE(Views::Calls().empty());
    // One warning comes from Show and one from Hide; asking IsVisible about an unknown view adds
    // none.
    EXPECT_EQ(log.Count("'General'/'Setting Panel'"), 2);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 2);
}

TEST_F(ViewsTest, HideAllAndHideCategoryWithCallbacksThatChangeTheRegistry) {
    // The last argument registers the view as already visible, with no Show call in the record.
    Views::Register("Custom", "Track Context", {}, true);
    Views::Register("General", "Goal List", {}, true);
    // A view whose hide takes another view out of the registry while HideAll walks it.
    Views::Register("General", "Finish Panel",
                    {.onHide = [](bool) { Views::Unregister("General", "Goal List"); }}, true);

    Views::HideCategory("Custom", true);
    EXPECT_FALSE(Views::IsVisible("Custom", "Track Context"));
    EXPECT_TRUE(Views::IsVisible("General", "Finish Panel"));

    Views::ClearCalls();
    Views::HideAll(false);
    // Track Context is hidden again although HideCategory already hid it. Goal List was registered
    // before Finish Panel but is missing here, because the callback of Finish Panel removes it
    // before the walk gets to it.
    EXPECT_EQ(Views::Calls(), (std::vector<ViewCall>{{"Custom", "Track Context", false, false},
                                                     {"General", "Finish Panel", false, false}}));
    EXPECT_FALSE(Views::IsRegistered("General", "Goal List"));
}

TEST_F(ViewsTest, RegisteringAgainReplacesCallbacksAndKeepsVisibility) {
    int first = 0, second = 0;
    EXPECT_TRUE(Views::Register("General", "Handbook", {.onShow = [&](bool) { ++first; }}));
    Views::Show("General", "Handbook");
    engine::LogCapture log;
    EXPECT_FALSE(Views::Register("General", "Handbook", {.onShow = [&](bool) { ++second; }}));
    EXPECT_TRUE(log.Contains("registered again"));
    EXPECT_TRUE(Views::IsVisible("General", "Handbook"));
    Views::Show("General", "Handbook");
    // One Show ran before the replacement and one after, so each counter is 1. Replacing the
    // callbacks of a visible view does not call the new onShow, or second would be 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
