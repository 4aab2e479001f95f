// The SDL window and its OpenGL context.
#include "engine/backend/Window.h"

#include <GL/glew.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "engine/backend/Display.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Opens an SDL window with an OpenGL context and keeps it in step with the shared Display and
// Screen values. Open fills in what the display offers, then each frame ApplyDisplaySettings
// pushes changed settings to SDL and PollEvents feeds events to the observer and to input_. Pixel
// sizes reach Screen through _updateSize, which has to follow every size change made here. The
// applied... members hold the last request, so a setting is sent to SDL only when it changes. This
// same set of subsystems is started in Open and released once, either on an early failure or by
// the destructor.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

std::unique_ptr<Window> Fail(const std::string& why) {
    Log::Warning("[Window] cannot open a window (" + why + ")");
    return nullptr;
}

// SDL names the touch devices; a mouse it only shows by its events, so on Linux the kernel's list of
// input devices tells whether one is plugged in (a touch screen's own mouse handler does not count).
void CountPointers() {
    // Starts from zero so that opening a second window does not add to the first one's counts.
    Display::touchScreens = Display::otherPointers = 0;
    for (int i = 0, n = SDL_GetNumTouchDevices(); i < n; ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            ++Display::touchScreens;
        else
            ++Display::otherPointers;
    }
    // Where this file does not exist the stream fails to open and the loop ends at once, leaving
    // only SDL's touch devices counted.
    std::ifstream devices("/proc/bus/input/devices");
    std::string line, name;
    while (std::getline(devices, line)) {
        // A device's name line comes before its handlers line, so the name is kept until then. A
        // device named "USB Optical Mouse" with "H: Handlers=mouse0 event3" counts as one pointer;
        // a name containing "touch" in any letter case does not.
        if (line.rfind("N: Name=", 0) == 0) name = line;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (line.rfind("H: Handlers=", 0) == 0 && line.find("mouse") != std::string::npos &&
            lower.find("touch") == std::string::npos)
            ++Display::otherPointers;
    }
}
}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        // Copied before the subsystems are shut down, since later SDL calls may change the error
        // text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        return Fail("no display: " + why);
    }
    // SDL picks its driver during initialisation, so this can only be asked afterwards.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!ShowsWindows(driver, SDL_getenv("SDL_VIDEODRIVER"))) {
        SDL_QuitSubSystem(kSubsystems);
        return Fail(std::string("no display: only SDL's invisible '") + (driver ? driver : "?") + "' driver");
    }
    // From here on a failure just returns: the destructor of w releases whatever exists so far,
    // including the subsystems.
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The usual 24-bit depth with stencil, which the scene's kept picture can copy exactly.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    w->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return Fail(std::string("no window: ") + SDL_GetError());
    // The new context also becomes current on this thread, which glewInit and the GL calls below
    // need.
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    glewExperimental = GL_TRUE;  // core profiles need it for glGenVertexArrays and friends
    GLenum glew = glewInit();
    // GLEW 2.2 on a GLX-less (EGL) context reports "no GLX display" although the functions load.
    if (glew != GLEW_OK && !(glew == GLEW_ERROR_NO_GLX_DISPLAY && glGenVertexArrays))
        return Fail(std::string("OpenGL functions: ") +
                    reinterpret_cast<const char*>(glewGetErrorString(glew)));
    glGetError();  // glewInit may leave GL_INVALID_ENUM behind on core profiles
    w->appliedSwapInterval_ = Display::vSyncCount > 0 ? 1 : 0;
    Display::vSyncAvailable = SDL_GL_SetSwapInterval(w->appliedSwapInterval_) == 0;
    if (!Display::vSyncAvailable) Log::Info("[Window] no vsync on this display");
    float dpi = 0.f;
    // When SDL reports no usable value, Screen::dpi keeps what it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->window_), &dpi, nullptr, nullptr) == 0 && dpi > 0.f)
        Screen::dpi = dpi;
    w->_updateSize();
    const int display = SDL_GetWindowDisplayIndex(w->window_);
    Display::reportedResolutions.clear();
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            Display::reportedResolutions.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    CountPointers();
    SDL_DisplayMode current{};
    Display::refreshRate = SDL_GetCurrentDisplayMode(display, &current) == 0 ? current.refresh_rate : 0;
    Display::windowBackend = true;
    // The requested size is stored, not the real one. Dragging the window's edge therefore does
    // not make ApplyDisplaySettings pull it back on the next frame.
    w->appliedWidth_ = width;
    w->appliedHeight_ = height;
    Log::Info(Str("[Window] ", Screen::width, "x", Screen::height, ", OpenGL ",
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)), ", ",
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    return w;
}

bool Window::ShowsWindows(const char* driver, const char* requested) {
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    std::string list = requested ? requested : "";
    // Walks the comma-separated list. For "x11,offscreen" and the driver "offscreen", the first
    // item spans 0 to 3 and the second 4 to 13, which matches. After the last item start is one
    // past the size, ending the loop.
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The context goes before its window, and both before the subsystems they depend on. Either may be
// null when Open gave up halfway.
Window::~Window() {
    Display::windowBackend = false;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// SDL's window units and pixels can differ on high-DPI displays: a 1280x720 window may have a
// 2560x1440 drawable. Screen takes the pixels, while input_ is given both sizes.
void Window::_updateSize() {
    int pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    glm::ivec2 drawable = size();
    Screen::width = drawable.x;
    Screen::height = drawable.y;
    input_.SetWindowSize({pw, ph}, drawable);
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& observer) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (observer) observer(e);
        // Done before the event is handled and before the next is fetched, so input later in the
        // same drain already meets the new size.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _updateSize();
        input_.Handle(e);
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::ApplyDisplaySettings() {
    const int swap = Display::vSyncCount > 0 ? 1 : 0;
    if (swap != appliedSwapInterval_) {
        // Remembered even if the display refuses, so a refused interval is not requested again
        // each frame.
        appliedSwapInterval_ = swap;
        Display::vSyncAvailable = SDL_GL_SetSwapInterval(swap) == 0;
        Log::Info(
            Str("[Window] vsync ", swap ? "on" : "off", Display::vSyncAvailable ? "" : " (not offered)"));
    }
    // A width or height of zero or less means no windowed size is requested, and the window keeps
    // the one it has.
    const bool sizeAsked = Display::width > 0 && Display::height > 0;
    const bool resize = sizeAsked && (Display::width != appliedWidth_ || Display::height != appliedHeight_);
    if (Display::fullScreen != appliedFullScreen_) {
        // Recorded before the switch is tried, so a failure is warned about once and not on every
        // frame.
        appliedFullScreen_ = Display::fullScreen;
        if (Display::fullScreen) {
            // The window takes the desktop's size first: without a window manager the full-screen
            // switch alone leaves the drawable at the old size.
            SDL_DisplayMode desktop{};
            if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0) {
                SDL_SetWindowPosition(window_, 0, 0);
                SDL_SetWindowSize(window_, desktop.w, desktop.h);
            }
        }
        // Full screen takes the desktop's mode: no mode switch, and the UI scales to any size.
        if (SDL_SetWindowFullscreen(window_, Display::fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warning(
                Str("[Window] full screen ", Display::fullScreen ? "on" : "off", ": ", SDL_GetError()));
        // Entering full screen stretched the window to the desktop, so the windowed size is set
        // again on the way out.
        if (!Display::fullScreen && sizeAsked) SDL_SetWindowSize(window_, Display::width, Display::height);
        _updateSize();
    } else if (resize && !Display::fullScreen) {
        SDL_SetWindowSize(window_, Display::width, Display::height);
        _updateSize();
    }
    // Also recorded in full screen, where no resize happens. A change from 1280x720 to 1600x900
    // made there takes effect when full screen is left.
    if (sizeAsked) {
        appliedWidth_ = Display::width;
        appliedHeight_ = Display::height;
    }
}

}  // namespace engine
