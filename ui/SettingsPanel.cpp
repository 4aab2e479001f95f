/*
 * Builds the settings panel and keeps its controls, the running game and the stored settings in
 * step. Build creates the rows that suit the platform, and Start connects the sliders and fills
 * the resolution list. UpdateUI copies SystemTool's CurrentSettings into the controls, in part by
 * letting their listeners run so that the values are applied as well. In the other direction the
 * handlers apply a change and record it or pass it to SystemTool, and OnPanelClosed asks for the
 * save.
 */
#include "ui/SettingsPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/backend/Display.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Views.h"
#include "input/ScreenUIMargin.h"
#include "levels/AudioManager.h"
#include "levels/DZBtn.h"
#include "levels/SceneBuilders.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "ui/DropdownTerms.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
constexpr const char* kCategory = "General";
// UpdateUI compares these with the engine's quality names, so the spelling must match; the
// position is the slot in qualityToggles.
constexpr const char* kQualityNames[] = {"Low", "High", "Ultra"};
constexpr glm::vec2 kTopLeft{0.f, 1.f};
constexpr float kRowHeight = 76.f;
constexpr float kControlsX = 300.f;

std::string CurrentQualityName() {
    const auto& names = engine::QualitySettings::names;
    const int level = engine::QualitySettings::level;
    // The level is checked at both ends before it is used as an index: with three names only 0 to
    // 2 are looked up.
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : "";
}

// A row of the panel: its caption on the left, the controls right of it.
engine::GameObject* Row(engine::GameObject* frame, const std::string& name, const std::string& term,
                        int index) {
    // Rows are 76 apart and 66 high: index 2 starts at -110 - 152 = -262. Eight rows, the most
    // Build makes, end at -708. A ninth would end at -784 and overlap the close button, whose top
    // is at -766 in the 860 high frame.
    auto* row =
        PanelLayout::Element(frame, name, kTopLeft, {40.f, -110.f - kRowHeight * static_cast<float>(index)},
                             {920.f, kRowHeight - 10.f})
            ->gameObject();
    PanelLayout::TermLabel(row, "Caption", term, {0.f, 0.5f}, {0.f, 0.f}, {kControlsX - 20.f, 50.f})
        ->alignment = engine::ui::TextAnchor::MiddleLeft;
    return row;
}

engine::ui::Toggle* RowToggle(engine::GameObject* row, const std::string& name, const std::string& term,
                              int slot, engine::ui::ToggleGroup* group, float width = 200.f) {
    // Slot 2 at the default width starts at 300 + 2 * 210 = 720 and ends at 920, exactly the row's
    // width, so a fourth toggle would not fit.
    auto* t =
        PanelLayout::MakeToggle(row, name, term, {0.f, 0.5f},
                                {kControlsX + (width + 10.f) * static_cast<float>(slot), 0.f}, {width, 56.f});
    if (group) t->SetGroup(group);
    return t;
}

// Listens to a toggle only while it is switched on.
void WhenOn(engine::ui::Toggle* toggle, SettingsPanel* panel, void (SettingsPanel::*handler)()) {
    // When a group changes its choice, the toggle going off reports false as well. Ignoring that
    // runs just the handler of the new choice.
    toggle->onValueChanged.AddListener([panel, handler](bool on) {
        if (on) (panel->*handler)();
    });
}
}  // namespace

SettingsPanel* SettingsPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Settings Panel")->gameObject();
    auto* panel = holder->AddComponent<SettingsPanel>();
    engine::GameObject* frame =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 860.f})->gameObject();
    frame->AddComponent<engine::ui::Image>()->color = {0.12f, 0.12f, 0.14f, 0.96f};
    panel->view = frame;
    PanelLayout::TermLabel(frame, "Title", "Settings/title", {0.5f, 1.f}, {0.f, -24.f}, {600.f, 56.f})
        ->fontSize = 36.f;
    const bool mobile = PlatformManager::IsMobile();

    int row = 0;
    engine::GameObject* music = Row(frame, "Music", "Settings/music", row++);
    panel->musicOn = RowToggle(music, "Music On", "Settings/sound_on", 0, nullptr, 160.f);
    panel->musicSlider =
        PanelLayout::MakeSlider(music, "Music Slider", {0.f, 0.5f}, {kControlsX + 180.f, 0.f}, {400.f, 20.f});
    engine::GameObject* sfx = Row(frame, "Effects", "Settings/effects", row++);
    panel->sfxOn = RowToggle(sfx, "Effects On", "Settings/sound_on", 0, nullptr, 160.f);
    panel->sfxSlider =
        PanelLayout::MakeSlider(sfx, "Effects Slider", {0.f, 0.5f}, {kControlsX + 180.f, 0.f}, {400.f, 20.f});
    // The ranges are set here, before Start adds the volume listeners, so a value moved by the new
    // range is not taken for a change by the player.
    for (auto* slider : {panel->sfxSlider.Get(), panel->musicSlider.Get()})
        slider->SetRange(kMinVolume, kMaxVolume);

    engine::GameObject* quality = Row(frame, "Quality", "Settings/quality", row++);
    auto* qualityGroup = quality->AddComponent<engine::ui::ToggleGroup>();
    if (mobile) {
        panel->performanceModeToggle =
            RowToggle(quality, "Performance Mode", "Settings/performance_mode", 0, qualityGroup, 290.f);
        panel->qualityModeToggle =
            RowToggle(quality, "Quality Mode", "Settings/quality_mode", 1, qualityGroup, 290.f);
        WhenOn(panel->performanceModeToggle.Get(), panel, &SettingsPanel::OnSetPerformanceMode);
        WhenOn(panel->qualityModeToggle.Get(), panel, &SettingsPanel::OnSetQualityMode);
    } else {
        const char* terms[] = {"Settings/quality_low", "Settings/quality_high", "Settings/quality_ultra"};
        // Terms, handlers and kQualityNames share one order. The method names do not follow it:
        // slot 1 calls OnSetQualityBalance, which sets "High", and slot 2 calls OnSetQualityHigh,
        // which sets "Ultra".
        void (SettingsPanel::*handlers[])() = {&SettingsPanel::OnSetQualityLow,
                                               &SettingsPanel::OnSetQualityBalance,
                                               &SettingsPanel::OnSetQualityHigh};
        for (int i = 0; i < 3; ++i) {
            auto* t =
                RowToggle(quality, std::string("Quality ") + kQualityNames[i], terms[i], i, qualityGroup);
            panel->qualityToggles[static_cast<std::size_t>(i)] = t;
            WhenOn(t, panel, handlers[i]);
        }
    }

    engine::GameObject* rate = Row(frame, "Frame Rate", "Settings/framerate", row++);
    panel->framerateDropdown =
        PanelLayout::MakeDropdown(rate, "Frame Rate Dropdown", {0.f, 0.5f}, {kControlsX, 0.f}, {300.f, 52.f});
    // The order is the stored value: option 0 is the default, 1 is 60 and 2 is 30, the same
    // numbers the OnFramerate methods pass to SetFramerate.
    panel->framerateDropdown->gameObject()->AddComponent<DropdownTerms>()->SetTerms(
        {"Settings/framerate_default", "Settings/framerate_60", "Settings/framerate_30"});
    panel->framerateDropdown->onValueChanged.AddListener(
        [panel](int option) { panel->OnFramerateChanged(option); });

    if (!mobile) {
        engine::GameObject* window = Row(frame, "Window Mode", "Settings/window_mode", row++);
        auto* windowGroup = window->AddComponent<engine::ui::ToggleGroup>();
        panel->windowedToggle = RowToggle(window, "Windowed", "Settings/windowed", 0, windowGroup, 290.f);
        panel->fullscreenToggle =
            RowToggle(window, "Full Screen", "Settings/fullscreen", 1, windowGroup, 290.f);
        WhenOn(panel->windowedToggle.Get(), panel, &SettingsPanel::OnSetWindow);
        WhenOn(panel->fullscreenToggle.Get(), panel, &SettingsPanel::OnSetFullScreen);
    }
    engine::GameObject* resolution = Row(frame, "Resolution", "Settings/resolution", row++);
    // The row is built on every platform; ShowView hides it on mobile, where its place in the
    // column stays empty.
    panel->lineResolution = resolution;
    panel->resolutionDropdown = PanelLayout::MakeDropdown(resolution, "Resolution Dropdown", {0.f, 0.5f},
                                                          {kControlsX, 0.f}, {300.f, 52.f});

    engine::GameObject* language = Row(frame, "Language", "Settings/language", row++);
    panel->languageDropdown = PanelLayout::MakeDropdown(language, "Language Dropdown", {0.f, 0.5f},
                                                        {kControlsX, 0.f}, {300.f, 52.f});
    std::vector<std::string> names;
    for (const std::string& code : engine::Localization::Languages())
        names.push_back(engine::Localization::TryGet("Settings/language_" + code).value_or(code));
    panel->languageDropdown->AddOptions(names);
    panel->languageDropdown->onValueChanged.AddListener(
        [panel](int option) { panel->OnLanguageChanged(option); });

    if (mobile) {
        engine::GameObject* vibrate = Row(frame, "Vibration", "Settings/vibration", row++);
        panel->vibration = RowToggle(vibrate, "Vibration On", "Settings/vibration_on", 0, nullptr);
        panel->vibration->onValueChanged.AddListener([panel](bool on) { panel->OnToggleVibration(on); });
    }
    // The toggles mean "sound on" while the settings store "muted", so the handlers and UpdateUI
    // both invert the value.
    panel->musicOn->onValueChanged.AddListener([panel](bool on) { panel->OnToggleMusicMute(on); });
    panel->sfxOn->onValueChanged.AddListener([panel](bool on) { panel->OnToggleSfxMute(on); });

    // The screen margin matters to the touch panels only.
    if (mobile || SceneBuilders::UiTypeForBuild() == EditorUIType::Touch) {
        engine::GameObject* margin = Row(frame, "Screen Margin", "Settings/screen_margin", row++);
        panel->marginSlider =
            PanelLayout::MakeSlider(margin, "Margin Slider", {0.f, 0.5f}, {kControlsX, 0.f}, {400.f, 20.f});
        panel->marginSlider->SetRange(0.f, kMaxMargin);
        panel->marginSlider->wholeNumbers = true;
    }
    panel->closeButton =
        PanelLayout::TermButton(frame, "Close", "Settings/close", std::string(DZBtn::Close_Settings_Panel),
                                {0.5f, 0.f}, {0.f, 30.f}, {240.f, 64.f});

    // UpdateUI and OnPanelClosed are handed to the view as callbacks; ShowView and HideView do not
    // call them directly.
    PanelView::Bind(
        kViewName, frame, [panel] { panel->UpdateUI(); }, false, [panel] { panel->OnPanelClosed(); });
    return panel;
}

void SettingsPanel::Awake() {
    _inst = this;
}

void SettingsPanel::OnDestroy() {
    // Only the panel still registered as _inst unbinds the view; one that was replaced earlier
    // leaves its successor's binding alone.
    if (_inst != this) return;
    _inst = nullptr;
    PanelView::Unbind(kViewName);
}

bool SettingsPanel::ShowView(bool instant) {
    engine::Views::Show(kCategory, kViewName, instant);
    if (_inst && _inst->lineResolution) _inst->lineResolution->SetActive(!PlatformManager::IsMobile());
    return true;
}

bool SettingsPanel::HideView(bool instant) {
    engine::Views::Hide(kCategory, kViewName, instant);
    return true;
}

bool SettingsPanel::IsVisible() {
    return engine::Views::IsVisible(kCategory, kViewName);
}

void SettingsPanel::Start() {
    if (PlatformManager::IsMobile() && SystemTool::Inst) {
        // On mobile the engine's current level picks the mode: "Low" means performance, any other
        // level quality. The toggles are set silently and the handler is called directly, so the
        // mode is applied once, whatever state the toggles were in.
        const bool low = CurrentQualityName() == "Low";
        if (low) {
            if (performanceModeToggle) performanceModeToggle->SetIsOnWithoutNotify(true);
            if (qualityModeToggle) qualityModeToggle->SetIsOnWithoutNotify(false);
            OnSetPerformanceMode();
        } else {
            if (qualityModeToggle) qualityModeToggle->SetIsOnWithoutNotify(true);
            if (performanceModeToggle) performanceModeToggle->SetIsOnWithoutNotify(false);
            OnSetQualityMode();
        }
    }
    if (musicSlider) musicSlider->onValueChanged.AddListener([this](float v) { OnMusicVolumeChanged(v); });
    if (sfxSlider) sfxSlider->onValueChanged.AddListener([this](float v) { OnSfxVolumeChanged(v); });
    if (marginSlider) marginSlider->onValueChanged.AddListener([this](float v) { OnMarginChanged(v); });
    // The margins are collected once; OnMarginChanged walks this list and does not ask All()
    // again, so a margin created later is not reached through it.
    for (ScreenUIMargin* m : ScreenUIMargin::All()) marginList.emplace_back(m);
    if (resolutionDropdown) {
        resolutionDropdown->ClearOptions();
        std::vector<std::string> options;
        // Inserting at the front reverses the list. With three resolutions, option 0 is list entry
        // 2, so both directions convert with size - 1 - index.
        for (const engine::Resolution& r : PlatformManager::AvailableResolutions)
            options.insert(options.begin(), std::to_string(r.width) + " x " + std::to_string(r.height));
        resolutionDropdown->AddOptions(options);
        _setResolutionDropDown();
        resolutionDropdown->onValueChanged.AddListener(
            [this](int) { ResDropdownValueChanged(resolutionDropdown.Get()); });
    }
}

void SettingsPanel::_switchOn(const engine::Ref<engine::ui::Toggle>& toggle) {
    if (!toggle) return;
    // Switching on notifies the listener, which applies the setting; a toggle that is on already
    // is left alone so its handler does not run again.
    if (toggle->isOn()) return;
    toggle->SetIsOn(true);
}

void SettingsPanel::UpdateUI() {
    // Must come before the window mode below: OnSetWindow and OnSetFullScreen do nothing until
    // this is set.
    _inited = true;
    if (!SystemTool::Inst) return;
    const GameSaveSettings& s = SystemTool::Inst->CurrentSettings;
    // The sliders use the notifying SetValue, so a stored volume or margin also reaches the audio
    // and the screen margins. The toggles below are only displayed.
    if (musicSlider) musicSlider->SetValue(s.VolumeMusic);
    if (sfxSlider) sfxSlider->SetValue(s.VolumeSfx);
    if (marginSlider) marginSlider->SetValue(s.screenMargin);
    if (vibration) vibration->SetIsOnWithoutNotify(s.Vibration);
    if (musicOn) musicOn->SetIsOnWithoutNotify(!s.muteMusic);
    if (sfxOn) sfxOn->SetIsOnWithoutNotify(!s.muteSfx);

    const auto& names = engine::QualitySettings::names;
    // The stored index is turned into a name and matched by name, so the engine's levels need not
    // be in the order of the toggles. On mobile these toggles do not exist and _switchOn skips the
    // null references.
    const std::string quality = s.quality >= 0 && s.quality < static_cast<int>(names.size())
                                    ? names[static_cast<std::size_t>(s.quality)]
                                    : "";
    for (std::size_t i = 0; i < 3; ++i)
        if (quality == kQualityNames[i]) _switchOn(qualityToggles[i]);
    const int framerate = s.framerate;
    if (framerate >= 0 && framerate < 3) _switchOn(framerateToggles[static_cast<std::size_t>(framerate)]);

    if (s.windowed) {
        if (windowedToggle) windowedToggle->SetIsOnWithoutNotify(true);
        if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(false);
        // The toggles were set silently, so the handler is called by hand; the display mode is
        // applied even when the toggle already showed it.
        OnSetWindow();
    } else {
        if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(true);
        if (windowedToggle) windowedToggle->SetIsOnWithoutNotify(false);
        OnSetFullScreen();
    }
    if (!s.Language.empty()) engine::Localization::SetLanguage(s.Language);
    if (languageDropdown) {
        const auto languages = engine::Localization::Languages();
        // The dropdown follows the language the engine reports after SetLanguage, not the stored
        // code. If that is not in the list, the selection stays as it was.
        const auto it =
            std::find(languages.begin(), languages.end(), engine::Localization::CurrentLanguage());
        if (it != languages.end())
            languageDropdown->SetValueWithoutNotify(static_cast<int>(it - languages.begin()));
    }
    _setResolutionDropDown();
    if (framerateDropdown)
        framerateDropdown->SetValue(
            framerate >= 0 && framerate < static_cast<int>(framerateDropdown->options.size()) ? framerate
                                                                                              : 0);
}

void SettingsPanel::_setResolutionDropDown() {
    if (!resolutionDropdown || !SystemTool::Inst) return;
    GameSaveSettings& s = SystemTool::Inst->CurrentSettings;
    // One side over the limit replaces both: with a maximum of 1920 x 1080, a stored 2560 x 1080
    // becomes 1920 x 1080. This changes the stored settings but does not itself set the screen
    // resolution.
    if (s.resolutionWidth > PlatformManager::resMaxWidth ||
        s.resolutionHeight > PlatformManager::resMaxHeight) {
        s.resolutionWidth = PlatformManager::resMaxWidth;
        s.resolutionHeight = PlatformManager::resMaxHeight;
    }
    const auto& list = PlatformManager::AvailableResolutions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].width == s.resolutionWidth && list[i].height == s.resolutionHeight) {
            // Set silently, since showing the stored resolution must not trigger
            // ResDropdownValueChanged. Without an exact match the loop ends and the selection is
            // unchanged.
            resolutionDropdown->SetValueWithoutNotify(static_cast<int>(list.size() - 1 - i));
            return;
        }
    }
}

void SettingsPanel::OnMusicVolumeChanged(float value) {
    // Without a SystemTool the volume is neither applied nor stored; the mute handlers below
    // differ and still reach the audio.
    if (!SystemTool::Inst) return;
    AudioManager::SetMusicVolume(value);
    SystemTool::Inst->CurrentSettings.VolumeMusic = value;
}

void SettingsPanel::OnSfxVolumeChanged(float value) {
    if (!SystemTool::Inst) return;
    AudioManager::SetSfxVolume(value);
    SystemTool::Inst->CurrentSettings.VolumeSfx = value;
}

void SettingsPanel::OnMarginChanged(float value) {
    for (const auto& m : marginList)
        if (ScreenUIMargin* margin = m.Get()) margin->SetMargin(value);
    if (SystemTool::Inst) SystemTool::Inst->CurrentSettings.screenMargin = value;
}

void SettingsPanel::OnToggleVibration(bool on) {
    if (SystemTool::Inst) SystemTool::Inst->CurrentSettings.Vibration = on;
}

void SettingsPanel::OnToggleMusicMute(bool on) {
    AudioManager::MuteMusic(!on);
    if (SystemTool::Inst) SystemTool::Inst->CurrentSettings.muteMusic = !on;
}

void SettingsPanel::OnToggleSfxMute(bool on) {
    AudioManager::MuteSfx(!on);
    if (SystemTool::Inst) SystemTool::Inst->CurrentSettings.muteSfx = !on;
}

void SettingsPanel::OnSetQualityLow() {
    if (SystemTool::Inst) SystemTool::SetQuality("Low");
}
void SettingsPanel::OnSetQualityBalance() {
    if (SystemTool::Inst) SystemTool::SetQuality("High");
}
void SettingsPanel::OnSetQualityHigh() {
    if (SystemTool::Inst) SystemTool::SetQuality("Ultra");
}
void SettingsPanel::OnSetQualityMode() {
    SystemTool::SetQualityMode();
}
void SettingsPanel::OnSetPerformanceMode() {
    SystemTool::SetPerformanceMode();
}
void SettingsPanel::OnFramerateUnlimited() {
    SystemTool::SetFramerate(0);
}
void SettingsPanel::OnFramerate60fps() {
    SystemTool::SetFramerate(1);
}
void SettingsPanel::OnFramerate30fps() {
    SystemTool::SetFramerate(2);
}
void SettingsPanel::OnFramerateChanged(int option) {
    SystemTool::SetFramerate(option);
}

void SettingsPanel::OnSetWindow() {
    // Toggle events before the first UpdateUI are ignored, so they cannot overwrite the stored
    // window mode before it has been read.
    if (!_inited || !SystemTool::Inst) return;
    engine::Display::fullScreen = false;
    SystemTool::Inst->CurrentSettings.windowed = true;
}

void SettingsPanel::OnSetFullScreen() {
    if (!_inited || !SystemTool::Inst) return;
    engine::Display::fullScreen = true;
    SystemTool::Inst->CurrentSettings.windowed = false;
}

void SettingsPanel::ResDropdownValueChanged(engine::ui::Dropdown* dropdown) {
    if (!dropdown) return;
    const auto& list = PlatformManager::AvailableResolutions;
    // Undoes the reversed order: with three entries, value 0 gives index 2. An empty list gives
    // -1, which the check below rejects.
    const int index = static_cast<int>(list.size()) - 1 - dropdown->value();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const engine::Resolution r = list[static_cast<std::size_t>(index)];
    SystemTool::SetResolution(r.width, r.height);
}

void SettingsPanel::OnLanguageChanged(int option) {
    const auto languages = engine::Localization::Languages();
    if (option < 0 || option >= static_cast<int>(languages.size())) return;
    engine::Localization::SetLanguage(languages[static_cast<std::size_t>(option)]);
}

void SettingsPanel::OnPanelClosed() {
    // The volume, margin, mute, vibration and window handlers only change CurrentSettings; this
    // one call asks for the save after all of them, not on every slider step.
    SystemTool::SavePlayerProgress();
}

}  // namespace TamselPuzzle
