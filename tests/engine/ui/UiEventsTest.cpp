// UiEvents: delivery at flush time, in send order; events sent while delivering wait a flush.
#include "engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"

using engine::UiEvent;
using engine::UiEvents;

namespace {
// Tests a queue of named events that a relay receives when Flush runs. The queue and relay are
// shared static state, so the fixture resets them before and after each test. That also matters
// because the relays refer to local variables of the test body.
class UiEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { UiEvents::Reset(); }
    void TearDown() override { UiEvents::Reset(); }
};
}  // namespace

TEST_F(UiEventsTest, DeliveredAtFlushInSendOrderAndLateSendsWaitForNextFlush) {
    std::vector<std::string> got;
    UiEvents::SetRelay([&](const std::string& name) {
        got.push_back(name);
        if (name == "Undo") UiEvents::Send("sent during delivery");
    });
    UiEvents::Send("Edit Play Run");
    UiEvents::Send("Undo");
    UiEvents::Send("Redo");
    EXPECT_TRUE(got.empty()) << "nothing before the end of the frame";

    // Flush returns how many events were delivered. The one sent by the relay is not among them,
    // so a relay that always sends cannot keep a flush going.
    EXPECT_EQ(UiEvents::Flush(), 3);
    EXPECT_EQ(got, (std::vector<std::string>{"Edit Play Run", "Undo", "Redo"}));
    ASSERT_EQ(UiEvents::Pending().size(), 1u);

    EXPECT_EQ(UiEvents::Flush(), 1);
    EXPECT_EQ(got.back(), "sent during delivery");
    EXPECT_EQ(UiEvents::Flush(), 0);
}

TEST_F(UiEventsTest, ArgumentsReachTheEventRelayAndClearDropsPending) {
    std::vector<UiEvent> got;
    // A relay may take the whole event instead of just its name; an event sent without an argument
    // arrives with an empty one.
    UiEvents::SetRelay([&](const UiEvent& e) { got.push_back(e); });
    UiEvents::Send("SelectMap", "level_03");
    UiEvents::Send("free play");
    UiEvents::Flush();
    EXPECT_EQ(got, (std::vector<UiEvent>{{"SelectMap", "level_03"}, {"free play", ""}}));

    UiEvents::Send("dropped");
    UiEvents::Clear();
    EXPECT_EQ(UiEvents::Flush(), 0);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(UiEventsTest, ThrowingRelayIsLoggedAndLaterEventsStillArrive) {
    std::vector<std::string> got;
    UiEvents::SetRelay([&](const std::string& name) {
        if (name == "bad") throw std::runtime_error("no handler state");
        got.push_back(name);
    });
    UiEvents::Send("bad");
    UiEvents::Send("good");
    // Must exist before the flush to catch what it logs.
    engine::LogCapture log;
    // The event whose relay threw is not counted, nor does it stop the next one.
    EXPECT_EQ(UiEvents::Flush(), 1);
    EXPECT_EQ(got, (std::vector<std::string>{"good"}));
    EXPECT_TRUE(log.Errors().find("'bad': no handler state") != std::string::npos) << log.Errors();

    UiEvents::ClearRelay();
    UiEvents::Send("orphan");
    // With no relay the event is dropped and logged, and counts as undelivered.
    EXPECT_EQ(UiEvents::Flush(), 0);
    EXPECT_TRUE(log.Contains("dropped event 'orphan'"));
}
