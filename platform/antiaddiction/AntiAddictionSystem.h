// The anti-addiction controller, one for the whole process: real-name registration or guest play,
// the curfew of registered minors, play time of minors and guests, monthly pay caps and the privacy
// consent, over the record file in use and the kit's own windows.
//
//   AntiAddictionSystem::Instance()->StartSystem(std::nullopt);   // canvas, windows, delayed check
//
// Dates and hours come from AntiClock; play time counts the engine's scaled game time, so a changed
// system clock adds no play time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"
#include "platform/antiaddiction/AntiBaseSaveFile.h"
#include "platform/antiaddiction/AntiData.h"
#include "platform/antiaddiction/AntiEvent.h"
#include "platform/antiaddiction/AntiSetting.h"

namespace OrvelGame::AntiAddiction {

class AntiCanvas;

class AntiAddictionSystem : public AntiBaseObject {
  public:
    enum class PayLimitType { None = 0, Once = 1, Month = 2 };

    static constexpr float kTickSeconds = 15.f;

    float lastTime = 0.f;
    bool isHoliday = false;
    bool hasRequestHoliday = false;
    bool hasInit = false;
    std::optional<AntiData> antiData;
    engine::Ref<AntiCanvas> antiCanvas;

    static inline AntiEvent OnPlayTimeChanged;
    static inline AntiEvent OnTimeUIStateChanged;
    static inline AntiEvent OnBusyStateChanged;

    // Made on first use, on an object that survives scene loads.
    static AntiAddictionSystem* Instance();
    // The controller when one exists.
    static AntiAddictionSystem* Existing() { return instance_; }

    void StartSystem(std::optional<AntiData> data = std::nullopt);
    void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file);
    static void StartSystemIfNecessary(std::optional<AntiData> data = std::nullopt);
    void RestartSystem() { DelayCheck(); }
    void DelayCheck();
    void CheckRegister();
    void CheckDay();
    void CheckMonth();
    // True when it opened the curfew warning.
    bool CheckLimitTime();
    bool CheckPayAvailable(int amount);
    void RecordPayAmount(int amount);
    void CleanAllInfo();
    void CleanRegisterInfo();
    void CleanPayInfo();
    void ShowPrivacy();
    void CheckShowPrivacy();
    void Internal_RegisterSuccess(const std::string& id);
    void Internal_RegisterGuestSuccess(bool isRegister);
    void CheckTimeEnd() {}
    std::optional<AntiSetting::AntiPayRange> GetLimitPaySetting() const {
        return GetLimitPaySetting(CurrentAge());
    }
    std::optional<AntiSetting::AntiPayRange> GetLimitPaySetting(int age) const;
    int GetLimitPayAmount(int age, PayLimitType type) const;

    bool HasInit() const { return hasInit; }
    bool IsGuest() const;
    bool IsRegistered() const;
    int CurrentAge() const;
    bool IsAdult() const;
    bool IsTimeLimit() const { return IsGuest() || !IsAdult(); }
    bool IsInLimitTime() const;
    int PlayedSeconds() const;
    void SetPlayedSeconds(int seconds);
    int PlayedMinutes() const { return PlayedSeconds() / 60; }
    int AllowPlaySeconds() const;
    int AllowPlayMinutes() const { return (AllowPlaySeconds() + 59) / 60; }
    int RemainSeconds() const;
    int RemainMinutes() const { return (RemainSeconds() + 59) / 60; }
    bool IsHoliday() const { return isHoliday; }
    engine::GameObject* AntiUILayer() const;
    bool IsLandscape() const { return !antiData || antiData->isLandscape; }
    int CurrentLimitPayAmountOnce() const;
    int CurrentLimitPayAmountMonth() const;
    int PayAmountMonth() const;
    int RemainPayAmount() const;

    static bool IsBusy();
    static bool IsPlatformEnable();
    static bool IsLanguageEnable();
    static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
    static bool IsFullDisplay();
    static bool IsAndroid();
    // Ends the game (the rules' last word).
    static void QuitGame();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void _startHolidayQuery();
    void _refuseDamagedRecord();
    static inline AntiAddictionSystem* instance_ = nullptr;
};

}  // namespace OrvelGame::AntiAddiction
