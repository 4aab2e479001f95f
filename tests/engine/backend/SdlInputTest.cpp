// SDL's events as the engine's input events: codes, coordinates, pads. No display needed.
#include <gtest/gtest.h>

#include "engine/backend/SdlInput.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::KeyCode;
using engine::SdlInput;
using Type = engine::InputEvent::Type;

// The tests fill SDL_Event structs by hand, pass them to SdlInput::Translate and compare the list
// of engine events that comes back. That list may be empty for an event with no engine meaning,
// and a mouse press gives two entries. The SdlInput object keeps state between calls: the window
// size used to convert positions, and the pad slot given to each controller id. Events sent to one
// instance therefore build on the earlier ones, and the order of calls inside a test matters.
TEST(SdlInputTest, KeysMapByTheirKeycode) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_PLUS, KeyCode::Plus},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_LEFT, KeyCode::LeftArrow},
    };
    for (auto [sdl, code] : cases) EXPECT_EQ(SdlInput::KeyCodeOf(sdl), code) << SDL_GetKeyName(sdl);
    // A key without an engine code gives nullopt instead of a default code, and Translate below
    // turns the same key into no event at all.
    EXPECT_EQ(SdlInput::KeyCodeOf(SDLK_F13), std::nullopt);

    SdlInput in;
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_j;
    auto out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::KeyUp);
    EXPECT_EQ(out[0].key, KeyCode::J);
    e.key.keysym.sym = SDLK_F13;
    EXPECT_TRUE(in.Translate(e).empty());
}

TEST(SdlInputTest, PointerPositionsCountFromTheBottomInDrawablePixels) {
    SdlInput in;
    // The first size is the window in points, the second the drawable in pixels. Their ratio, 1280
    // / 640 = 2, scales the mouse positions expected below.
    in.SetWindowSize({640, 360}, {1280, 720});  // a display with two pixels per point
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 0;  // top row
    auto out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    // The row is flipped in points before scaling: x = 100 * 2 = 200 and y = (360 - 1 - 0) * 2 =
    // 718. Flipping after scaling would give 719 instead.
    EXPECT_EQ(out[0].position, glm::vec2(200.f, 718.f));

    // SDL counts left, middle, right; the engine left, right, middle. A press also places the pointer.
    const std::pair<Uint8, int> buttons[] = {
        {SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (auto [sdl, ours] : buttons) {
        // SDL_Event is a union, so it is zeroed before each new kind of event; otherwise bytes of
        // the previous one would show through in fields not set here.
        e = SDL_Event{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = sdl;
        e.button.x = 10;
        e.button.y = 359;  // bottom row
        out = in.Translate(e);
        // The position comes first and the button second, so the pointer is already in place when
        // the press is handled.
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].position, glm::vec2(20.f, 0.f));
        EXPECT_EQ(out[1].type, Type::MouseButtonDown);
        EXPECT_EQ(out[1].button, ours);
    }

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    // SDL reports touches as fractions of the window from 0 to 1, not in points, so they scale by
    // the drawable size directly.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::TouchDown);
    EXPECT_EQ(out[0].finger, 42);
    // x = 0.25 * 1280 = 320 and y = (1 - 0.25) * 720 = 540. Unlike the mouse row, a fraction needs
    // no minus one when it is flipped.
    EXPECT_EQ(out[0].position, glm::vec2(320.f, 540.f));

    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    // A flipped wheel has its sign reversed, so the raw 1 arrives as -1.
    EXPECT_EQ(out[0].value, glm::vec2(0.f, -1.f));
}

TEST(SdlInputTest, ControllersTakePadSlotsAndSticksCountUp) {
    SdlInput in;
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // The id is SDL's instance id, not an index. The first id seen takes slot 0 even though no
    // connection event came before it.
    e.cbutton.which = 17;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    auto out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].pad, 0);
    EXPECT_EQ(out[0].button, static_cast<int>(GamepadButton::B));

    // Each row holds SDL's axis, the raw value, the engine's axis and the expected value. SDL's
    // stick Y grows downwards, so its sign is turned: 32767 becomes -1 and -32768 becomes 1.
    // Triggers keep their sign.
    const std::tuple<SDL_GameControllerAxis, Sint16, GamepadAxis, float> axes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, GamepadAxis::LeftX, 1.f},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, GamepadAxis::LeftY, -1.f},  // stick pushed down
        {SDL_CONTROLLER_AXIS_RIGHTY, -32768, GamepadAxis::RightY, 1.f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384, GamepadAxis::TriggerRight, 0.5f},
    };
    for (const auto& [sdl, raw, ours, value] : axes) {
        e = SDL_Event{};
        e.type = SDL_CONTROLLERAXISMOTION;
        // The id stays the same through the loop, so slot 1 must be reused for every axis event
        // rather than a new slot taken each time.
        e.caxis.which = 23;  // a second controller
        e.caxis.axis = static_cast<Uint8>(sdl);
        e.caxis.value = raw;
        out = in.Translate(e);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].pad, 1);
        EXPECT_EQ(out[0].axis, ours);
        // The tolerance absorbs the uneven range of Sint16: 16384 / 32767 is about 0.500015, not
        // exactly one half.
        EXPECT_NEAR(out[0].value.x, value, 1e-4);
    }

    e = SDL_Event{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 17;
    out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::GamepadDisconnected);
    // The removal names the slot that id 17 took at the start of the test, although another
    // controller has sent events since.
    EXPECT_EQ(out[0].pad, 0);
}

TEST(SdlInputTest, QuitAndTextPassThrough) {
    SdlInput in;
    SDL_Event e{};
    e.type = SDL_QUIT;
    auto out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, Type::Quit);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed char array, so the copy is bounded by its size. The bytes lie
    // outside ASCII and must come out unchanged.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xe8\xbd\xa8");
    out = in.Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "\xe8\xbd\xa8");
}

TEST(SdlInputTest, MinimisingOrLeavingTheAppPausesIt) {
    struct Case {
        Uint32 type;
        Uint8 windowEvent;
        Type expected;
    } cases[] = {{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, Type::AppPause},
                 {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, Type::AppResume},
                 {SDL_APP_WILLENTERBACKGROUND, 0, Type::AppPause},
                 {SDL_APP_DIDENTERFOREGROUND, 0, Type::AppResume}};
    // One instance takes all the cases, so each resume follows a pause as it would in a running
    // app.
    SdlInput in;
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        // Only window events carry this code; for the two app events it is 0, which leaves the
        // zeroed struct as it was.
        e.window.event = c.windowEvent;
        auto out = in.Translate(e);
        ASSERT_EQ(out.size(), 1u) << c.type;
        EXPECT_EQ(out[0].type, c.expected) << c.type;
    }
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    // A window event that neither pauses nor resumes the app yields nothing.
    EXPECT_TRUE(in.Translate(moved).empty());
}
