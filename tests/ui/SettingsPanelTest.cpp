// The settings panel in the title scene: filling from the record, the handlers' effects on the mixer,
// the display and the record, the resolution list, and closing through the title's event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../levels/SceneFixture.h"
#include "engine/backend/Display.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/ui/Text.h"
#include "levels/AudioManager.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "ui/SettingsPanel.h"

namespace TamselPuzzle {
namespace {

// Drives the settings panel inside the loaded title scene and compares its controls with what its
// handlers write: the display, the quality level, the mixer, and the settings record held by
// SystemTool. SetUp loads the scene and keeps the live panel. A test then either edits the record
// and reopens the panel, so that it fills again, or sets a control, which runs its handler.
// Display state is static, so it is reset on both sides of a test. The phone test loads the scene
// again and so works on a newer panel than the one SetUp kept.
class SettingsPanelTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Display::Reset();
        // Set before the scene loads, because the resolution test reads the drop-down's options
        // without reopening the panel. The sizes ascend here, so a largest-first list shows that
        // the panel ordered them itself.
        engine::Display::reportedResolutions = {{800, 450, 60}, {1280, 720, 60}, {1920, 1080, 60}};
        PlatformManager::Init();
        engine::SceneManager::LoadNow(kTitle);
        Frames(3);
        // A fatal failure in SetUp skips the test body, so the tests can use the panel without
        // checking it for null.
        ASSERT_NE(SettingsPanel::_inst, nullptr);
        panel = SettingsPanel::_inst;
    }
    void TearDown() override {
        engine::Display::Reset();
        SceneTest::TearDown();
    }
    static GameSaveSettings& Record() { return SystemTool::Inst->CurrentSettings; }
    // Position of the name in the engine's list. An unknown name gives the list's size, one past
    // the last valid index, not -1.
    static int QualityIndex(const std::string& name) {
        const auto& names = engine::QualitySettings::names;
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    // Makes the panel fill its controls from the record again; tests call it after editing the
    // record.
    void Reopen() {
        SettingsPanel::HideView(true);
        SettingsPanel::ShowView(false);
        Frames(1);
    }
    // Which of three toggles are on, as "010".
    template <class Toggles>
    static std::string OnPattern(const Toggles& toggles) {
        std::string s;
        for (const auto& t : toggles) s += t->isOn() ? '1' : '0';
        return s;
    }
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, FillingSelectsTheRecordsQualityFrameRateAndWindowMode) {
    struct Case {
        const char* quality;
        int framerate;
        bool windowed;
        const char* qualityOn;  // toggles Low, High, Ultra after filling
        int framerateShown;     // the frame-rate drop-down's option, which is then in effect
        int targetFrameRate;
    };
    // A quality name the panel does not know switches nothing and leaves the level alone; an unknown
    // frame-rate option shows and applies the first.
    const Case cases[] = {
        {"Low", 1, true, "100", 1, 60},
        {"Ultra", 2, false, "001", 2, 30},
        {"Medium", 7, true, "001", 0, engine::Display::kPlatformDefaultFrameRate},
        {"High", 0, false, "010", 0, engine::Display::kPlatformDefaultFrameRate},
    };
    // The rows share one panel, so their order matters: Medium switches no toggle and expects
    // "001" because the Ultra row before it left the third toggle on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        Record().quality = QualityIndex(c.quality);
        Record().framerate = c.framerate;
        Record().windowed = c.windowed;
        Reopen();
        EXPECT_EQ(OnPattern(panel->qualityToggles), c.qualityOn);
        EXPECT_EQ(panel->framerateDropdown->value(), c.framerateShown);
        // In the Medium row the toggles still show Ultra while the record keeps Medium's index, so
        // filling must not write the shown toggle back.
        EXPECT_EQ(Record().quality, QualityIndex(c.quality));
        // The frame rate is treated differently from the quality: the stored 7 is replaced in the
        // record by 0, the option that was applied instead.
        EXPECT_EQ(Record().framerate, c.framerateShown);
        EXPECT_EQ(engine::Display::targetFrameRate, c.targetFrameRate);
        EXPECT_EQ(engine::Display::vSyncCount, 0);
        EXPECT_EQ(panel->windowedToggle->isOn(), c.windowed);
        EXPECT_EQ(panel->fullscreenToggle->isOn(), !c.windowed);
        EXPECT_EQ(engine::Display::fullScreen, !c.windowed);
    }
}

TEST_F(SettingsPanelTest, HandlersChangeTheMixerDisplayAndRecordAtOnceButOnlyClosingSavesThem) {
    SettingsPanel::ShowView(false);
    Frames(1);
    // Slider values are decibels and reach the mixer unscaled: -20 reads back as -20.
    panel->musicSlider->SetValue(-20.f);
    panel->sfxSlider->SetValue(-12.f);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), -20.f);
    EXPECT_FLOAT_EQ(Record().VolumeSfx, -12.f);
    panel->musicOn->SetIsOn(false);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), -80.f);
    EXPECT_TRUE(Record().muteMusic);
    panel->musicOn->SetIsOn(true);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.f) << "unmuted is 0 dB, whatever the slider shows";
    EXPECT_FALSE(Record().muteMusic);
    // Toggle 1 is High. The expected level is looked up by name, since a toggle's position need
    // not equal its index in the engine's list.
    panel->qualityToggles[1]->SetIsOn(true);
    EXPECT_EQ(engine::QualitySettings::level, QualityIndex("High"));
    panel->framerateDropdown->SetValue(1);
    EXPECT_EQ(engine::Display::targetFrameRate, 60);
    // One change has two effects with opposite senses: the display's fullScreen becomes true and
    // the record's windowed becomes false.
    panel->fullscreenToggle->SetIsOn(true);
    EXPECT_TRUE(engine::Display::fullScreen);
    EXPECT_FALSE(Record().windowed);
    EXPECT_FALSE(std::filesystem::exists(SystemTool::SettingsPath())) << "nothing written yet";

    // The close button's event reaches the title graph, which closes and saves.
    Click("Close Setting Panel");
    Frames(2);
    EXPECT_FALSE(SettingsPanel::IsVisible());
    EXPECT_FALSE(ModalOverlay::Blocking);
    // Read back from the file, not from Record(), so values that stayed in memory cannot pass for
    // saved ones.
    auto saved =
        MultiPlatformTool::Load<GameSaveSettings>(SystemTool::SettingsPath().string(), GameSaveSettings{});
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->windowed);
    EXPECT_EQ(saved->framerate, 1);
    EXPECT_EQ(saved->quality, QualityIndex("High"));
    EXPECT_TRUE(std::filesystem::exists(SystemTool::PlayerProgressPath()))
        << "closing the view saves progress";
}

// Display and record both start as full screen, so a handler acting before the panel was first
// shown would change both.
TEST_F(SettingsPanelTest, WindowModeWaitsForTheFirstFilling) {
    engine::Display::fullScreen = true;
    Record().windowed = false;
    panel->windowedToggle->SetIsOn(true);
    EXPECT_TRUE(engine::Display::fullScreen);
    EXPECT_FALSE(Record().windowed);
    Reopen();
    // Filling from a record with windowed false switched this toggle off, so setting it is a real
    // change again and now takes effect.
    panel->windowedToggle->SetIsOn(true);
    EXPECT_FALSE(engine::Display::fullScreen);
    EXPECT_TRUE(Record().windowed);
}

TEST_F(SettingsPanelTest, ResolutionsListLargestFirstAndTheChoiceResizesTheScreen) {
    std::vector<std::string> shown;
    for (const auto& o : panel->resolutionDropdown->options) shown.push_back(o.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"1920 x 1080", "1280 x 720", "800 x 450"}));
    ASSERT_TRUE(panel->lineResolution->activeSelf()) << "desktop";

    Record().resolutionWidth = 1280;
    Record().resolutionHeight = 720;
    Reopen();
    EXPECT_EQ(panel->resolutionDropdown->value(), 1);
    // Option 2 of the descending list is 800 x 450; the handler writes the size to the record as
    // well as to the screen.
    panel->resolutionDropdown->SetValue(2);
    EXPECT_EQ(Record().resolutionWidth, 800);
    EXPECT_EQ(Record().resolutionHeight, 450);
    EXPECT_EQ(engine::Screen::width, 800) << "the headless screen takes the size";

    // Larger than the largest: the record takes the largest.
    Record().resolutionWidth = 4000;
    Record().resolutionHeight = 3000;
    Reopen();
    EXPECT_EQ(Record().resolutionWidth, 1920);
    EXPECT_EQ(Record().resolutionHeight, 1080);
    EXPECT_EQ(panel->resolutionDropdown->value(), 0);
    // One that is not offered leaves the choice as it was.
    Record().resolutionWidth = 1000;
    Record().resolutionHeight = 700;
    Reopen();
    // 1000 x 700 is below the largest size, so it is not cut down, and it matches no option. The 0
    // is carried over from the step before.
    EXPECT_EQ(panel->resolutionDropdown->value(), 0);
}

TEST_F(SettingsPanelTest, LanguageChoiceSwitchesTheTextsOnThePanel) {
    SettingsPanel::ShowView(false);
    Frames(1);
    // Fetched once, before the switch: the same Text component must change its string while the
    // panel stays open.
    auto* title = panel->view->transform()->Find("Title")->gameObject()->GetComponent<engine::ui::Text>();
    EXPECT_EQ(title->text, "Settings");
    const auto languages = engine::Localization::Languages();
    const auto zh = std::find(languages.begin(), languages.end(), "zh");
    ASSERT_NE(zh, languages.end());
    // The drop-down's options follow the order of Languages(), so the position found there serves
    // as the option's value.
    panel->languageDropdown->SetValue(static_cast<int>(zh - languages.begin()));
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "zh");
    EXPECT_EQ(title->text, "设置");
}

}  // namespace
}  // namespace TamselPuzzle

namespace TamselPuzzle {
namespace {

TEST_F(SettingsPanelTest, PhonesShowNoResolutionRowAndTheTwoWayQualityChoiceFromTheStoredLevel) {
    std::string build = *engine::Assets::LoadText("settings/BuildSettings.json");
    // The 7 is the length of "Linux" with its quotes. If the build settings lack that text, find
    // returns npos and replace throws.
    build.replace(build.find("\"Linux\""), 7, "\"Android\"");
    engine::Assets::SetOverride("settings/BuildSettings.json", build);
    struct Case {
        const char* stored;
        bool performance;
    };
    for (const Case c : {Case{"Low", true}, Case{"Ultra", false}}) {
        SCOPED_TRACE(c.stored);
        GameSaveSettings stored;
        stored.quality = QualityIndex(c.stored);
        // The level is passed through the settings file, written before Init and the scene load;
        // Record() is not touched, so the toggles must follow what was stored.
        ASSERT_TRUE(MultiPlatformTool::Save(SystemTool::SettingsPath().string(), stored));
        PlatformManager::Init();
        engine::SceneManager::LoadNow(kTitle);
        Frames(2);
        // The load made a new panel; the fixture's pointer still refers to the earlier scene's.
        SettingsPanel* phone = SettingsPanel::_inst;
        ASSERT_TRUE(PlatformManager::IsMobile());
        ASSERT_TRUE(phone->performanceModeToggle && phone->qualityModeToggle);
        // Checked before ShowView: on phones the stored choice is already shown, and its frame
        // rate applied, once the scene has loaded. Low gives performance mode at 60, Ultra quality
        // mode at 30.
        EXPECT_EQ(phone->performanceModeToggle->isOn(), c.performance);
        EXPECT_EQ(phone->qualityModeToggle->isOn(), !c.performance);
        EXPECT_EQ(engine::Display::targetFrameRate, c.performance ? 60 : 30);
        SettingsPanel::ShowView(false);
        Frames(1);
        EXPECT_FALSE(phone->lineResolution->activeSelf());
        EXPECT_FALSE(phone->windowedToggle) << "no window mode on phones";
    }
}

}  // namespace
}  // namespace TamselPuzzle
