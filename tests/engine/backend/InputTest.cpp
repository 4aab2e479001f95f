// Device input frame by frame, from injected events, headless.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/backend/Input.h"
#include "engine/core/Time.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;

namespace {
// The three answers for one key or button in one frame, compared as a whole. They are not
// exclusive: a press and release within a frame give down and up together with held false.
struct Edge {
    bool held, down, up;
    bool operator==(const Edge&) const = default;
};
Edge KeyEdge(KeyCode k) {
    return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)};
}
Edge MouseEdge(int b) {
    return {Input::GetMouseButton(b), Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b)};
}
}  // namespace

class InputTest : public EngineTest {};

TEST_F(InputTest, KeysAndButtonsAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    struct Step {
        std::vector<bool> events;  // true press, false release, queued before the frame
        Edge expect;
    };
    // The rows form one running sequence: held state carries over from row to row, so their order
    // matters.
    const Step steps[] = {
        {{true}, {true, true, false}},        {{}, {true, false, false}},
        {{true}, {true, false, false}},  // a repeat is no new press
        {{false}, {false, false, true}},      {{}, {false, false, false}},
        {{true, false}, {false, true, true}},  // press and release within one frame
        {{false}, {false, false, false}},      // a release of nothing held
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        for (bool press : steps[i].events) {
            // Key, mouse button and pad button get the same events and must give the same edges.
            // The pad events go to slot 2, while the queries below name no slot.
            Input::Queue(InputEvent::Key(KeyCode::J, press));
            Input::Queue(InputEvent::MouseButton(1, press));
            Input::Queue(InputEvent::Gamepad(2, GamepadButton::A, press));
        }
        Frames(1);
        EXPECT_EQ(KeyEdge(KeyCode::J), steps[i].expect) << "step " << i;
        EXPECT_EQ(MouseEdge(1), steps[i].expect) << "step " << i;
        Edge pad{Input::GetGamepadButton(GamepadButton::A), Input::GetGamepadButtonDown(GamepadButton::A),
                 Input::GetGamepadButtonUp(GamepadButton::A)};
        EXPECT_EQ(pad, steps[i].expect) << "step " << i;
        // A neighbouring key and button stay untouched, so events do not leak to other codes.
        EXPECT_EQ(KeyEdge(KeyCode::K), (Edge{false, false, false}));
        EXPECT_EQ(MouseEdge(0), (Edge{false, false, false}));
    }
}

TEST_F(InputTest, AnyKeyCoversKeysMouseAndPads) {
    const InputEvent presses[] = {InputEvent::Key(KeyCode::Space, true), InputEvent::MouseButton(2, true),
                                  InputEvent::Gamepad(0, GamepadButton::Start, true)};
    for (const InputEvent& e : presses) {
        // Reset drops the press left by the previous round; the frame after it shows that nothing
        // is held before the next event.
        Input::Reset();
        Frames(1);
        EXPECT_FALSE(Input::anyKey());
        Input::Queue(e);
        Frames(1);
        EXPECT_TRUE(Input::anyKey());
        EXPECT_TRUE(Input::anyKeyDown());
        Frames(1);
        EXPECT_TRUE(Input::anyKey());
        EXPECT_FALSE(Input::anyKeyDown());
    }
}

TEST_F(InputTest, OutOfRangeCodesAreIgnored) {
    // kMouseButtons and kMaxGamepads are counts, so as indices they are the first values out of
    // range.
    Input::Queue(InputEvent::MouseButton(Input::kMouseButtons, true));
    Input::Queue(InputEvent::MouseButton(-1, true));
    Input::Queue(InputEvent::Gamepad(Input::kMaxGamepads, GamepadButton::A, true));
    Input::Queue(InputEvent::Key(KeyCode::Count, true));
    Frames(1);
    EXPECT_FALSE(Input::anyKey());
    // Queries take the same bad codes and answer false.
    EXPECT_FALSE(Input::GetMouseButton(Input::kMouseButtons));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A, Input::kMaxGamepads));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, MouseMotionAndWheelAddUpWithinAFrameAndResetAfter) {
    // This first move only sets the position that the next frame's delta is measured from.
    Input::Queue(InputEvent::MouseMove({100.f, 50.f}));
    Frames(1);
    Input::Queue(InputEvent::MouseMove({110.f, 40.f}));
    Input::Queue(InputEvent::MouseMove({130.f, 45.f}));
    Input::Queue(InputEvent::Wheel({0.f, 1.f}));
    Input::Queue(InputEvent::Wheel({0.f, 0.5f}));
    Frames(1);
    EXPECT_EQ(Input::mousePosition, glm::vec2(130.f, 45.f));
    // The delta runs from the last frame's position, not from the previous event: 130 - 100 and 45
    // - 50.
    EXPECT_EQ(Input::mouseDelta, glm::vec2(30.f, -5.f));
    EXPECT_EQ(Input::mouseScrollDelta, glm::vec2(0.f, 1.5f));
    Frames(1);
    // Position is a state and stays, while the two deltas belong to one frame.
    EXPECT_EQ(Input::mousePosition, glm::vec2(130.f, 45.f));
    EXPECT_EQ(Input::mouseDelta, glm::vec2(0.f));
    EXPECT_EQ(Input::mouseScrollDelta, glm::vec2(0.f));
}

TEST_F(InputTest, GamepadsAnswerBySlotOrAnyAndADisconnectReleasesEverything) {
    Input::Queue(InputEvent::GamepadConnection(1, true));
    Input::Queue(InputEvent::Gamepad(1, GamepadButton::LeftShoulder, true));
    Input::Queue(InputEvent::GamepadAxisValue(1, GamepadAxis::LeftY, 0.75f));
    Frames(1);
    EXPECT_TRUE(Input::IsGamepadConnected(1));
    EXPECT_FALSE(Input::IsGamepadConnected(0));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::LeftShoulder, 1));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::LeftShoulder, Input::kAnyPad));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::LeftShoulder, 0));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY, 1), 0.75f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY, 0), 0.f);

    Input::Queue(InputEvent::GamepadConnection(1, false));
    Frames(1);
    EXPECT_FALSE(Input::IsGamepadConnected(1));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::LeftShoulder));
    // A disconnect counts as a release, so code waiting for the button to come up still sees it,
    // and the axis falls back to 0.
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::LeftShoulder, 1));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY, 1), 0.f);
}

TEST_F(InputTest, TouchesKeepTheLowestFreeIdAndPassThroughTheirPhases) {
    auto phases = [] {
        std::vector<std::pair<int, TouchPhase>> out;
        for (const engine::Touch& t : Input::touches()) out.push_back({t.fingerId, t.phase});
        return out;
    };
    using P = std::vector<std::pair<int, TouchPhase>>;
    // The device ids 700 and 701 are mapped to finger ids 0 and 1 in the order of arrival.
    Input::Queue(InputEvent::Touch(700, TouchPhase::Began, {10.f, 10.f}));
    Input::Queue(InputEvent::Touch(701, TouchPhase::Began, {50.f, 50.f}));
    Frames(1);
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
    Input::Queue(InputEvent::Touch(700, TouchPhase::Moved, {15.f, 12.f}));
    Input::Queue(InputEvent::Touch(700, TouchPhase::Moved, {20.f, 14.f}));
    Frames(1);
    // Finger 1 had no event this frame and so turns from Began to Stationary.
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Moved}, {1, TouchPhase::Stationary}}));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20.f, 14.f));
    // The two moves add up: from (10, 10) to (20, 14).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10.f, 4.f));
    Input::Queue(InputEvent::Touch(700, TouchPhase::Ended, {20.f, 14.f}));
    Input::Queue(InputEvent::Touch(701, TouchPhase::Canceled, {50.f, 50.f}));
    Frames(1);
    // Lifted fingers stay in the list for the one frame that reports their end.
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Ended}, {1, TouchPhase::Canceled}}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0.f));
    // Lifted fingers are gone; a new finger takes id 0 again, and a tap within one frame still shows
    // its start before its end.
    Input::Queue(InputEvent::Touch(702, TouchPhase::Began, {5.f, 5.f}));
    Input::Queue(InputEvent::Touch(703, TouchPhase::Began, {6.f, 6.f}));
    // Start and end arrive in the same frame; the end is held back, so Began shows now and Ended
    // one frame later.
    Input::Queue(InputEvent::Touch(703, TouchPhase::Ended, {6.f, 6.f}));
    Frames(1);
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
    Frames(1);
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Stationary}, {1, TouchPhase::Ended}}));
    Frames(1);
    EXPECT_EQ(phases(), (P{{0, TouchPhase::Stationary}}));
    // The list now holds finger 0 alone, so index 1 is past its end.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    // Events for a finger that is not down are ignored.
    Input::Queue(InputEvent::Touch(999, TouchPhase::Moved, {1.f, 1.f}));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TextOfAFrameIsJoinedAndClearedNextFrame) {
    Input::Queue(InputEvent::TextInput("ab"));
    // These bytes are multi-byte UTF-8 text and have to come through the joining unchanged.
    Input::Queue(InputEvent::TextInput("\xe8\xbd\xa8"));
    Frames(1);
    EXPECT_EQ(Input::inputString, "ab\xe8\xbd\xa8");
    Frames(1);
    EXPECT_EQ(Input::inputString, "");
}

TEST_F(InputTest, EventsQueuedDuringAFrameBelongToTheNext) {
    int seenInFrame = -1;
    // The hook queues the key and asks for it at once in frame 1. Were events applied on arrival,
    // seenInFrame would be 1; -1 would mean the press never showed.
    eng->AddFrameHook(engine::FramePhase::Animation, [&] {
        if (engine::Time::frameCount == 1) Input::Queue(InputEvent::Key(KeyCode::Space, true));
        if (Input::GetKeyDown(KeyCode::Space)) seenInFrame = engine::Time::frameCount;
    });
    Frames(3);
    EXPECT_EQ(seenInFrame, 2);
}

TEST_F(InputTest, ClosingTheWindowQuitsTheEngine) {
    Input::Queue(InputEvent::WindowClosed());
    // Run may take up to 10 frames, but the close event is handled in the first and ends the loop
    // there.
    eng->Run(10, kFrame);
    EXPECT_TRUE(eng->QuitRequested());
    EXPECT_EQ(engine::Time::frameCount, 1);
}

TEST(InputResetTest, ANewEngineStartsWithNothingHeld) {
    {
        engine::Engine first;
        Input::Queue(InputEvent::Key(KeyCode::A, true));
        Input::Queue(InputEvent::MouseMove({3.f, 4.f}));
        first.Step(1.f / 60.f);
        // This event is queued after the last step and still waits when the engine ends. Input is
        // static, so both the held A and the waiting B have to be cleared for the next engine.
        Input::Queue(InputEvent::Key(KeyCode::B, true));
    }
    engine::Engine second;
    second.Step(1.f / 60.f);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::mousePosition, glm::vec2(0.f));
}
