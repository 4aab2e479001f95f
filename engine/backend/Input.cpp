// Device input state, advanced once a frame from the queued events.
#include "engine/backend/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
// Keeps one process-wide input state and answers the game's queries from it. Events only collect
// in a queue until _newFrame clears last frame's edges, deltas and text, ages the touches and
// passes each queued event to _apply, so answers change once per frame rather than as events
// arrive. Keys, mouse buttons and pad buttons share the same held/down/up bookkeeping. Touches
// live in two parallel lists, the public one and a private one with device ids, and one finger may
// also drive the mouse.
constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kPadButtons = static_cast<int>(GamepadButton::Count);
constexpr int kPadAxes = static_cast<int>(GamepadAxis::Count);

// Held state plus this frame's changes for N buttons. down and up are set only on a real change of
// held and last until NewFrame, so a press and release within one frame leave both set while held
// is false again.
template <std::size_t N>
struct Edges {
    std::bitset<N> held, down, up;
    void Press(std::size_t i) {
        if (held[i]) return;  // key repeat
        held[i] = true;
        down[i] = true;
    }
    void Release(std::size_t i) {
        // A release without a known press, such as one arriving after Reset, makes no up edge.
        if (!held[i]) return;
        held[i] = false;
        up[i] = true;
    }
    void NewFrame() {
        down.reset();
        up.reset();
    }
};

struct Pad {
    bool connected = false;
    Edges<kPadButtons> buttons;
    std::array<float, kPadAxes> axes{};
};

// The private half of a touch: the device's own id, which the game never sees, and an end held
// back for one frame.
struct Finger {
    std::int64_t device = 0;
    bool endPending = false;  // lifted in the frame it went down
    TouchPhase pendingPhase = TouchPhase::Ended;
};

struct State {
    Edges<kKeys> keys;
    Edges<Input::kMouseButtons> mouse;
    std::array<Pad, Input::kMaxGamepads> pads;
    std::vector<Touch> touches;
    // Same index, same finger: every insertion or removal must be done on both lists.
    std::vector<Finger> fingers;  // parallel to touches
    std::vector<InputEvent> queue;
    bool fingerIsMouse = false;  // a finger stands in for the mouse
    // Device id of the finger acting as the mouse; meaningful only while fingerIsMouse is true.
    std::int64_t mouseFinger = 0;
};

State& S() {
    static State s;
    return s;
}

bool PadInRange(int pad) {
    return pad >= 0 && pad < Input::kMaxGamepads;
}

// Tests fn on one pad, or on all of them for kAnyPad. Any other number outside the slots gives
// false, so callers need no range check of their own.
template <typename Fn>
bool AnyPad(int pad, Fn fn) {
    if (pad != Input::kAnyPad) return PadInRange(pad) && fn(S().pads[static_cast<std::size_t>(pad)]);
    return std::any_of(S().pads.begin(), S().pads.end(), fn);
}

// The finger's touch while it is down; one that has lifted no longer answers to its device id.
int FindFinger(std::int64_t device) {
    auto& f = S().fingers;
    auto& t = S().touches;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Lifted touches stay listed until a later _newFrame, and a device may reuse an id
        // meanwhile. Skipping them lets the new contact start a touch of its own.
        const bool lifted =
            f[i].endPending || t[i].phase == TouchPhase::Ended || t[i].phase == TouchPhase::Canceled;
        if (f[i].device == device && !lifted) return static_cast<int>(i);
    }
    return -1;
}

int LowestFreeFingerId() {
    // With ids 0 and 2 in use this returns 1. A lifted touch still blocks its id until it is
    // erased, so two listed touches never share one.
    for (int id = 0;; ++id) {
        auto& t = S().touches;
        if (std::none_of(t.begin(), t.end(), [id](const Touch& x) { return x.fingerId == id; })) return id;
    }
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    // The range test comes first because the bitset's operator[] does not check its index. Count
    // itself is not a key.
    return key < KeyCode::Count && S().keys.held[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return key < KeyCode::Count && S().keys.down[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return key < KeyCode::Count && S().keys.up[static_cast<std::size_t>(key)];
}

bool Input::anyKey() {
    return S().keys.held.any() || S().mouse.held.any() ||
           AnyPad(kAnyPad, [](const Pad& p) { return p.buttons.held.any(); });
}

bool Input::anyKeyDown() {
    return S().keys.down.any() || S().mouse.down.any() ||
           AnyPad(kAnyPad, [](const Pad& p) { return p.buttons.down.any(); });
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && S().mouse.held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && S().mouse.down[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && S().mouse.up[static_cast<std::size_t>(button)];
}

bool Input::IsGamepadConnected(int pad) {
    return PadInRange(pad) && S().pads[static_cast<std::size_t>(pad)].connected;
}
bool Input::GetGamepadButton(GamepadButton button, int pad) {
    auto b = static_cast<std::size_t>(button);
    // Connection is not tested here: a disconnect clears held, and its release edges must stay
    // readable for that frame.
    return button < GamepadButton::Count && AnyPad(pad, [b](const Pad& p) { return p.buttons.held[b]; });
}
bool Input::GetGamepadButtonDown(GamepadButton button, int pad) {
    auto b = static_cast<std::size_t>(button);
    return button < GamepadButton::Count && AnyPad(pad, [b](const Pad& p) { return p.buttons.down[b]; });
}
bool Input::GetGamepadButtonUp(GamepadButton button, int pad) {
    auto b = static_cast<std::size_t>(button);
    return button < GamepadButton::Count && AnyPad(pad, [b](const Pad& p) { return p.buttons.up[b]; });
}
float Input::GetGamepadAxis(GamepadAxis axis, int pad) {
    // kAnyPad is not a slot, so it gives 0 here; axes are read from one pad at a time.
    if (!PadInRange(pad) || axis >= GamepadAxis::Count) return 0.f;
    const Pad& p = S().pads[static_cast<std::size_t>(pad)];
    return p.connected ? p.axes[static_cast<std::size_t>(axis)] : 0.f;
}

const std::vector<Touch>& Input::touches() {
    return S().touches;
}

const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch index " + std::to_string(index) + " of " +
                                std::to_string(touchCount()));
    return S().touches[static_cast<std::size_t>(index)];
}

void Input::Queue(InputEvent event) {
    S().queue.push_back(std::move(event));
}

void Input::Reset() {
    // Drops connected pads, touches and the finger acting as the mouse as well.
    // simulateMouseWithTouches is a setting and keeps its value.
    S() = State{};
    mousePosition = mouseDelta = mouseScrollDelta = glm::vec2(0.f);
    inputString.clear();
}

// The order matters: clearing must precede applying, or this frame's own edges, motion and text
// would be lost.
void Input::_newFrame() {
    State& s = S();
    s.keys.NewFrame();
    s.mouse.NewFrame();
    for (Pad& p : s.pads) p.buttons.NewFrame();
    mouseDelta = mouseScrollDelta = glm::vec2(0.f);
    inputString.clear();

    for (std::size_t i = 0; i < s.touches.size();) {
        Touch& t = s.touches[i];
        // An ended touch has been visible for its one frame. The index stays put after an erase,
        // since the next touch has moved into its place.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            s.touches.erase(s.touches.begin() + static_cast<std::ptrdiff_t>(i));
            s.fingers.erase(s.fingers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        t.deltaPosition = glm::vec2(0.f);
        // A tap that began and lifted last frame turns to its saved end phase now and is erased
        // next frame. Other touches count as Stationary until a move arrives below.
        t.phase = s.fingers[i].endPending ? s.fingers[i].pendingPhase : TouchPhase::Stationary;
        ++i;
    }

    // Events queued while these apply wait for the next frame.
    std::vector<InputEvent> events = std::move(s.queue);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before handlers
    // can queue more.
    s.queue.clear();
    for (const InputEvent& e : events) _apply(e);
}

void Input::_apply(const InputEvent& e) {
    State& s = S();
    using T = InputEvent::Type;
    const bool mouseOk = e.button >= 0 && e.button < kMouseButtons;
    const bool padOk = PadInRange(e.pad);
    // Null for a slot out of range; the pad cases test it, which is how such events are dropped.
    Pad* pad = padOk ? &s.pads[static_cast<std::size_t>(e.pad)] : nullptr;
    const bool padButtonOk = pad && e.button >= 0 && e.button < kPadButtons;
    switch (e.type) {
        case T::KeyDown:
            // None is never recorded, otherwise it would count in anyKey.
            if (e.key != KeyCode::None && e.key < KeyCode::Count)
                s.keys.Press(static_cast<std::size_t>(e.key));
            break;
        case T::KeyUp:
            if (e.key != KeyCode::None && e.key < KeyCode::Count)
                s.keys.Release(static_cast<std::size_t>(e.key));
            break;
        case T::MouseMove:
            // Deltas add up over the frame: moves from x 10 to 14 and then 20 give 4 + 6 = 10. The
            // delta must be taken before the position is overwritten.
            mouseDelta += e.position - mousePosition;
            mousePosition = e.position;
            break;
        case T::MouseButtonDown:
            if (mouseOk) s.mouse.Press(static_cast<std::size_t>(e.button));
            break;
        case T::MouseButtonUp:
            if (mouseOk) s.mouse.Release(static_cast<std::size_t>(e.button));
            break;
        case T::MouseWheel:
            mouseScrollDelta += e.value;
            break;
        case T::GamepadConnected:
            if (pad) pad->connected = true;
            break;
        case T::GamepadDisconnected:
            if (pad) {
                // Held buttons end as releases, so nothing stays pressed on a vanished pad.
                pad->buttons.up |= pad->buttons.held;
                // Must follow the line that copies held into up, or the releases would be lost.
                pad->buttons.held.reset();
                pad->axes.fill(0.f);
                pad->connected = false;
            }
            break;
        case T::GamepadButtonDown:
            if (padButtonOk) {
                // Input from a pad proves it is there, so the slot works even without an earlier
                // connect event.
                pad->connected = true;
                pad->buttons.Press(static_cast<std::size_t>(e.button));
            }
            break;
        case T::GamepadButtonUp:
            if (padButtonOk) pad->buttons.Release(static_cast<std::size_t>(e.button));
            break;
        case T::GamepadAxisMotion:
            if (pad && e.axis < GamepadAxis::Count) {
                pad->connected = true;
                pad->axes[static_cast<std::size_t>(e.axis)] = e.value.x;
            }
            break;
        case T::TouchDown:
            // Only a new finger can take over the mouse, and only while no other has it. This runs
            // before the touch is added below, since FindFinger would then find it and the test
            // would fail.
            if (Input::simulateMouseWithTouches && !s.fingerIsMouse && FindFinger(e.finger) < 0) {
                s.fingerIsMouse = true;
                s.mouseFinger = e.finger;
                mouseDelta += e.position - mousePosition;
                mousePosition = e.position;
                s.mouse.Press(0);
            }
            // A second down for a finger already on the screen is ignored.
            if (FindFinger(e.finger) < 0) {
                s.touches.push_back({LowestFreeFingerId(), e.position, glm::vec2(0.f), TouchPhase::Began});
                s.fingers.push_back({e.finger});
            }
            break;
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel: {
            int i = FindFinger(e.finger);
            if (i < 0) break;
            // Does not look at simulateMouseWithTouches, so switching it off in mid-touch still
            // releases the button when this finger lifts.
            if (s.fingerIsMouse && s.mouseFinger == e.finger) {
                mouseDelta += e.position - mousePosition;
                mousePosition = e.position;
                if (e.type != T::TouchMove) {
                    s.mouse.Release(0);
                    // Frees the role for the next finger that goes down; fingers already on the
                    // screen do not inherit it.
                    s.fingerIsMouse = false;
                }
            }
            Touch& t = s.touches[static_cast<std::size_t>(i)];
            Finger& f = s.fingers[static_cast<std::size_t>(i)];
            t.deltaPosition += e.position - t.position;
            t.position = e.position;
            const bool began = t.phase == TouchPhase::Began;
            if (e.type == T::TouchMove) {
                // A touch that moves in its first frame still reports Began, with the motion in
                // deltaPosition.
                if (!began) t.phase = TouchPhase::Moved;
                break;
            }
            const TouchPhase end = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            // Overwriting Began would hide the start of the touch from the game, so the end waits
            // for the next _newFrame.
            if (began) {
                f.endPending = true;
                f.pendingPhase = end;
            } else {
                t.phase = end;
            }
            break;
        }
        case T::Text:
            inputString += e.text;
            break;
        case T::Quit:
            if (Engine* eng = Engine::Inst()) eng->Quit();
            break;
        case T::AppPause:
        case T::AppResume:
            // Either scene may be null, for instance when none is loaded.
            for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()})
                if (scene) scene->SendApplicationPause(e.type == T::AppPause);
            break;
    }
}

}  // namespace engine
