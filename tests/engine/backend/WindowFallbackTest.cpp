// Without a display the engine says so and runs headless; the UI font ranges come from the texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backend/ImGuiLayer.h"
#include "engine/backend/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"

namespace {
// Sets an environment variable for the scope, restoring what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned. A variable that was not set leaves old_ empty, which the destructor
        // tells apart from one set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(WindowFallbackTest, NoDisplayMeansAWarningAndAHeadlessRun) {
    // The variable must be set before the engine is built, since the constructor is what tries to
    // open the window.
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-display");
    // The capture starts before the engine so that it sees the messages logged during
    // construction.
    engine::LogCapture log;
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 800;
    config.screenHeight = 600;
    engine::Engine eng(config);
    // The engine changes its own copy of the setting: headless was asked to be false and reads
    // true after the failed attempt.
    EXPECT_TRUE(eng.config().headless);
    EXPECT_EQ(eng.window(), nullptr);
    EXPECT_EQ(eng.renderer(), nullptr);
    EXPECT_TRUE(log.Contains("cannot open a window"));
    EXPECT_TRUE(log.Contains("running headless"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
    // Without a window the screen size still comes from the config, so code that reads Screen gets
    // the requested 800 by 600.
    EXPECT_EQ(engine::Screen::width, 800);
    EXPECT_EQ(engine::Screen::height, 600);
    eng.Run(3, 1.f / 60.f);
    EXPECT_EQ(engine::Time::frameCount, 3);
}

TEST(WindowFallbackTest, SdlsInvisibleDriversCountAsNoDisplayUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool shows;
    };
    // A visible driver counts whatever was requested, as wayland with x11 shows. An invisible one
    // counts only if the request names it: "x11,OFFSCREEN" is split at the comma and matched
    // without regard to case, while "dummyx" does not match dummy because whole names are
    // compared. No driver at all never counts.
    const Case cases[] = {
        {"x11", nullptr, true},
        {"wayland", "x11", true},
        {"offscreen", nullptr, false},
        {"dummy", "", false},
        {"offscreen", "x11", false},
        {"offscreen", "offscreen", true},
        {"offscreen", "x11,OFFSCREEN", true},
        {"dummy", "dummyx", false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Window::ShowsWindows(c.driver, c.requested), c.shows)
            << (c.driver ? c.driver : "null") << " / " << (c.requested ? c.requested : "null");
}

TEST(ImGuiLayerTest, GlyphRangesCoverLatinAndTheGivenCharactersMerged) {
    using R = std::vector<ImWchar>;
    // Ranges are inclusive first and last pairs closed by a 0. U+0100 directly follows 0xFF, so it
    // widens the Latin pair instead of opening a new one. U+4e00 and U+4e02 have a gap between
    // them, so each becomes a pair of its own.
    const std::pair<std::u32string, R> cases[] = {
        {U"", R{0x20, 0xFF, 0}},
        {U"abc\u00e9", R{0x20, 0xFF, 0}},                                  // already covered
        {U"\u8f68\u8f68\u8f67\u0100", R{0x20, 0x100, 0x8f67, 0x8f68, 0}},  // merged, deduplicated
        {U"\u4e00\u4e02\U0001F600",
         R{0x20, 0xFF, 0x4e00, 0x4e00, 0x4e02, 0x4e02, 0}},  // beyond 16 bits dropped
    };
    for (const auto& [chars, ranges] : cases) EXPECT_EQ(engine::ImGuiLayer::GlyphRanges(chars), ranges);

    // Every character the texts use is in the atlas.
    engine::Localization::Reset();
    std::u32string all = engine::Localization::AllCharacters();
    R ranges = engine::ImGuiLayer::GlyphRanges(all);
    for (char32_t c : all) {
        // GlyphRanges drops characters beyond 16 bits, so they cannot be expected in the result.
        if (c > 0xFFFF) continue;
        bool covered = false;
        // The bound i + 1 < size skips the closing 0: with five entries i takes 0 and 2 and stops
        // at 4.
        for (std::size_t i = 0; i + 1 < ranges.size(); i += 2)
            covered = covered || (ranges[i] <= c && c <= ranges[i + 1]);
        EXPECT_TRUE(covered) << std::hex << static_cast<unsigned>(c);
    }
}
