// The settings panel ("General"/"Setting Panel"): volumes and mutes, graphics quality, frame rate, window
// mode, resolution and language, filled from the player's settings record when shown. Each change is
// applied at once and kept in the record in memory; the scene commands that close the panel write the
// record (SystemTool::SaveSettings), and closing the view saves the progress file.
//
// On phones the resolution row is hidden, the two-way quality choice (performance or quality mode) takes
// the place of the three quality levels, and the vibration switch is shown.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace TamselPuzzle {

class ScreenUIMargin;

class SettingsPanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Setting Panel";
    // The volume sliders' range, in decibels.
    static constexpr float kMinVolume = -40.f;
    static constexpr float kMaxVolume = 0.f;
    // The margin slider's range, screen pixels.
    static constexpr float kMaxMargin = 160.f;

    static inline SettingsPanel* _inst = nullptr;

    engine::Ref<engine::ui::Slider> musicSlider, sfxSlider, marginSlider;
    engine::Ref<engine::GameObject> lineResolution;
    engine::Ref<engine::ui::Dropdown> languageDropdown, resolutionDropdown, framerateDropdown;
    engine::Ref<engine::ui::Toggle> windowedToggle, fullscreenToggle;
    engine::Ref<engine::ui::Toggle> vibration, musicOn, sfxOn;
    engine::Ref<engine::ui::Toggle> qualityModeToggle, performanceModeToggle;
    std::array<engine::Ref<engine::ui::Toggle>, 3> qualityToggles;    // "Low", "High", "Ultra"
    std::array<engine::Ref<engine::ui::Toggle>, 3> framerateToggles;  // options 0, 1, 2
    engine::Ref<engine::ui::Button> closeButton;
    // The margin rectangles the margin slider moves (those of the scene at its start).
    std::vector<engine::Ref<ScreenUIMargin>> marginList;
    engine::Ref<engine::GameObject> view;
    bool _inited = false;

    // The panel and its view on `canvas`, hidden.
    static SettingsPanel* Build(engine::GameObject* canvas);

    static bool ShowView(bool instant);
    static bool HideView(bool instant);
    static bool IsVisible();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills every control from the settings record.
    void UpdateUI();

    void OnMusicVolumeChanged(float value);
    void OnSfxVolumeChanged(float value);
    void OnMarginChanged(float value);
    void OnToggleVibration(bool on);
    void OnToggleMusicMute(bool on);
    void OnToggleSfxMute(bool on);
    void OnSetQualityLow();
    void OnSetQualityBalance();
    void OnSetQualityHigh();
    void OnSetQualityMode();
    void OnSetPerformanceMode();
    void OnFramerateUnlimited();
    void OnFramerate60fps();
    void OnFramerate30fps();
    void OnFramerateChanged(int option);
    void OnSetWindow();
    void OnSetFullScreen();
    void ResDropdownValueChanged(engine::ui::Dropdown* dropdown);
    void OnLanguageChanged(int option);
    void OnPanelClosed();

  private:
    void _setResolutionDropDown();
    // Switches a toggle on; one that was off tells its listeners.
    static void _switchOn(const engine::Ref<engine::ui::Toggle>& toggle);
};

}  // namespace TamselPuzzle
