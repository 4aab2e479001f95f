/*
 * Decides from the saved record, the clock and the holiday answer who is playing and which
 * warnings, counts and pay caps apply. StartSystem builds the canvas and, a second later,
 * DelayCheck makes the first checks; after that Update adds play time in steps of more than 15
 * seconds and repeats the day, curfew and month checks. Identity is not held in fields: IsGuest,
 * IsRegistered and IsAdult read the record at each call, so a changed record takes effect at once.
 * hasInit gates Update and the pay check, and hasRequestHoliday gates the counting of time.
 */
#include "platform/antiaddiction/AntiAddictionSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/backend/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/ui/EventSystem.h"
#include "platform/PlatformManager.h"
#include "platform/antiaddiction/AddictionPrivacyWindow.h"
#include "platform/antiaddiction/AddictionRegisterWindow.h"
#include "platform/antiaddiction/AddictionWarningWindow.h"
#include "platform/antiaddiction/AntiAddictionKit.h"
#include "platform/antiaddiction/AntiCanvas.h"
#include "platform/antiaddiction/AntiClock.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiMessageBoard.h"
#include "platform/antiaddiction/AntiSaveDB.h"
#include "platform/antiaddiction/AntiSaveSystem.h"
#include "platform/antiaddiction/AntiServerQuery.h"
#include "platform/antiaddiction/AntiTemplates.h"
#include "platform/antiaddiction/AntiUtil.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace OrvelGame::AntiAddiction {

namespace {
using WarningType = AddictionWarningWindow::WarningType;

const AntiSetting& Setting() {
    return AntiSetting::Instance();
}

engine::Routine DelayedCheck(AntiAddictionSystem* system) {
    co_await engine::Seconds(1.f);
    system->DelayCheck();
}

engine::Routine HolidayQuery(AntiAddictionSystem* system) {
    system->hasRequestHoliday = false;
    engine::Log::Info("开始请求节假日信息");
    // Shared between this routine and the callback, so an answer that arrives after the routine
    // has ended still has somewhere valid to go.
    auto result = std::make_shared<std::optional<AntiServerQuery::Result>>();
    AntiServerQuery::Get(Setting().isHolidayUrl, {},
                         [result](const AntiServerQuery::Result& r) { *result = r; });
    // A named predicate: a lambda made inside the co_await expression is released twice by the compiler.
    std::function<bool()> answered = [result] { return result->has_value(); };
    co_await engine::Until(answered);
    const AntiServerQuery::Result& r = **result;
    // The service's clock from here on: a device clock set to an evening hour opens no curfew.
    if (r.serverDate > 0) AntiClock::AnchorTo(static_cast<std::time_t>(r.serverDate));
    // Anything but a plain "0" counts as a holiday, a failed query too: the looser allowance, but
    // the evening hour only on such days.
    system->isHoliday = !(r.ok && r.body == "0");
    engine::Log::Info(engine::Str("今天是否是节假日：", system->isHoliday ? "True" : "False", " ",
                                  r.ok ? r.body : r.error));
    // Set last, because Update takes this flag as the sign that isHoliday and the clock are
    // settled.
    system->hasRequestHoliday = true;
}
}  // namespace

AntiAddictionSystem* AntiAddictionSystem::Instance() {
    if (instance_) return instance_;
    AntiAddictionKit::OnLoad();
    auto* go = engine::GameObject::Create("AntiAddictionSystem");
    engine::GameObject::DontDestroyOnLoad(go);
    // AddComponent runs Awake, which sets instance_; the return below depends on that.
    go->AddComponent<AntiAddictionSystem>();
    return instance_;
}

// Replaces the base Awake without calling it, so the OnReadyAwake and OnAwake hooks do not run for
// this class.
void AntiAddictionSystem::Awake() {
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The controller and its windows go with their engine (a test's); the next engine starts afresh.
    if (auto* eng = engine::Engine::Inst())
        eng->AddShutdownHook([] { AntiAddictionKit::ResetProcessState(); });
}

void AntiAddictionSystem::OnDestroy() {
    // A later controller's Awake may have taken the pointer over, and the end of an older one must
    // not clear it.
    if (instance_ == this) instance_ = nullptr;
}

// The first successful call sets everything up and leaves the checks to the delayed routine; a
// repeated call only runs DelayCheck at once, and its data is ignored.
void AntiAddictionSystem::StartSystem(std::optional<AntiData> data) {
    engine::Log::Info("Start AntiAddictionSystem");
    if (hasInit) {
        DelayCheck();
        return;
    }
    // Leaves hasInit false, so Update stays idle and a later call can still complete the start.
    if (Setting().projectName.empty()) {
        engine::Log::Error("AntiSetting.projectName 未设置：请先在服务端登记项目，再填写 projectName");
        return;
    }
    antiData = data ? *data : AntiData{};
    engine::GameObject* canvasObject = AntiTemplates::Instantiate("AntiCanvas", nullptr);
    if (canvasObject) {
        engine::GameObject::DontDestroyOnLoad(canvasObject);
        antiCanvas = canvasObject->GetComponent<AntiCanvas>();
        if (antiCanvas) antiCanvas->Adjust(*antiData);
    }
    // The windows' buttons need an event system to receive clicks; one is made only if the game
    // has none, and it is kept across scene loads.
    if (!engine::EventSystem::current()) {
        auto* es = engine::GameObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>()->sendPointerEvents = true;
        engine::GameObject::DontDestroyOnLoad(es);
    }
    AntiGUIControl::Internal_Init(antiCanvas ? antiCanvas->windowLayer.Get() : nullptr);
    AntiGUIControl::On_WindowChangeHandle.push_back([] { OnBusyStateChanged.Invoke(); });
    // Comes before the delayed check is started, so the first check already sees a damaged record
    // as cleared.
    _refuseDamagedRecord();
    hasInit = true;
    StartRoutine(DelayedCheck(this));
}

void AntiAddictionSystem::SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
    AntiSaveSystem::SetCustomSaveFile(std::move(file));
    // Before the start there is nothing to do here, since StartSystem examines whichever file is
    // in use by then.
    if (hasInit) _refuseDamagedRecord();
}

// One damaged entry is enough to clear play information, birthday and payments together, so no
// decision rests on a half-readable record.
void AntiAddictionSystem::_refuseDamagedRecord() {
    const std::vector<std::string> damaged = AntiSaveDB::DamagedEntries();
    if (damaged.empty()) return;
    std::string keys;
    for (const auto& k : damaged) keys += (keys.empty() ? "" : ", ") + k;
    // Names of the entries only: their values stay out of the log.
    engine::Log::Warning("[AntiAddiction] 防沉迷记录已损坏或无法识别，按未认证处理: " + keys);
    AntiSaveDB::CleanPlayInfo();
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SetPayAmount(0);
    // No calendar month is 0, so the next CheckMonth for a minor or guest writes the current
    // month.
    AntiSaveDB::SetPayMonth(0);
}

// Instance() is reached only when all three conditions hold; otherwise this call creates no
// controller.
void AntiAddictionSystem::StartSystemIfNecessary(std::optional<AntiData> data) {
    if (Setting().supportAntiAddictionSystem && IsPlatformEnable() && IsLanguageEnable())
        Instance()->StartSystem(data);
}

// Opens at most one of the two warnings: the curfew warning if CheckLimitTime shows it, else the
// general one. An unregistered player gets the general warning whatever the hour. The privacy
// check at the end is made for adults too.
void AntiAddictionSystem::DelayCheck() {
    if (!IsAdult()) {
        if (!hasRequestHoliday) _startHolidayQuery();
        if (!IsRegistered()) {
            AddictionWarningWindow::Open(WarningType::warning);
        } else if (!CheckLimitTime()) {
            AddictionWarningWindow::Open(WarningType::warning);
        }
        CheckMonth();
    }
    CheckShowPrivacy();
}

void AntiAddictionSystem::_startHolidayQuery() {
    StartRoutine(HolidayQuery(this));
}

void AntiAddictionSystem::CheckRegister() {
    // A guest passes this test although IsRegistered is true for guests, so guest play can still
    // be turned into a real registration.
    if (IsAdult() || (IsRegistered() && !IsGuest())) return;
    AddictionRegisterWindow::Open();
}

void AntiAddictionSystem::Update() {
    if (!hasInit) return;
    // The back action of the kit's windows.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (AntiWindow* w = AntiGUIControl::CurrentWindow()) w->BackScreen();
    }
    // Until the holiday answer is in, the curfew cannot be judged properly, so no time is counted.
    // Adults and players without any registration are not counted either.
    if (!hasRequestHoliday || !IsTimeLimit() || !IsRegistered()) return;
    const float now = engine::Time::time;
    // lastTime stays 0 until the first frame that passes the tests above, so time spent before the
    // first registration is not charged.
    if (lastTime <= 0.f) lastTime = now;
    const float elapsed = now - lastTime;
    if (elapsed <= kTickSeconds) return;
    lastTime = now;
    // The day check comes before the addition. In the other order a tick that crosses midnight
    // would be added to the old day and then wiped by the reset.
    CheckDay();
    // Whole seconds only: an elapsed time of 15.4 adds 15.
    SetPlayedSeconds(PlayedSeconds() + static_cast<int>(std::floor(elapsed)));
    AntiSaveSystem::Save();
    OnPlayTimeChanged.Invoke();
    CheckLimitTime();
    CheckMonth();
}

void AntiAddictionSystem::CheckDay() {
    const AntiDate today = AntiClock::Today();
    const std::string playDay = AntiSaveDB::PlayDay();
    const auto recorded = AntiUtil::ParseDate(playDay);
    if (!playDay.empty() && recorded && recorded->day == today.day) return;
    // Reached with an unreadable or empty play day as well; those fall through and start a new
    // day.
    if (recorded && today < *recorded) {
        // A clock set back to an earlier day must not start a fresh day's allowance.
        engine::Log::Warning("[AntiAddiction] 系统日期早于记录的游玩日期，游玩时长不清零");
        return;
    }
    AntiSaveDB::SetPlayDay(AntiUtil::FormatDate(today));
    // Resets the registered player's seconds only; the guest counter is separate and is not
    // touched here.
    AntiSaveDB::SetPlaySeconds(0);
    AntiSaveSystem::Save();
    engine::Log::Info("保存游玩天数：" + AntiUtil::FormatDate(today));
}

// With month 3 recorded and April on the clock, the month becomes 4 and the paid amount 0. Adults
// have no cap, so their record is left alone.
void AntiAddictionSystem::CheckMonth() {
    if (IsAdult()) return;
    const int month = AntiClock::Today().month;
    if (month == AntiSaveDB::PayMonth()) return;
    AntiSaveDB::SetPayMonth(month);
    AntiSaveDB::SetPayAmount(0);
    AntiSaveSystem::Save();
    engine::Log::Info(engine::Str("充值金额清空:", month, "月"));
}

// False means that no warning was opened, not that play is permitted: it is also the answer while
// the registration window is open, which the warning must not interrupt.
bool AntiAddictionSystem::CheckLimitTime() {
    if (IsAdult() || !IsInLimitTime() || AddictionRegisterWindow::IsOpen()) return false;
    AddictionWarningWindow::Open(WarningType::limitTime);
    return true;
}

std::optional<AntiSetting::AntiPayRange> AntiAddictionSystem::GetLimitPaySetting(int age) const {
    for (const auto& range : Setting().paySetting.limitSettings)
        if (range.minAge <= age && age < range.maxAge) return range;
    return std::nullopt;
}

int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) const {
    const auto range = GetLimitPaySetting(age);
    if (!range) return -1;
    return type == PayLimitType::Once ? range->limitMoneyOnce : range->limitMoneyMonth;
}

// Only asks and changes no record. With a single cap of 50, a payment of 50 passes and 51 is
// refused; with a monthly cap of 200 and 180 already paid, 20 passes and 21 is refused. A cap of
// -1 means that none applies.
bool AntiAddictionSystem::CheckPayAvailable(int amount) {
    if (!hasInit) return true;
    // Must come before the adult test: a guest may still have an adult's birthday on record, and
    // IsAdult would then be true.
    if (IsGuest()) return false;
    if (IsAdult()) return true;
    if (!IsRegistered()) return false;
    const int once = CurrentLimitPayAmountOnce();
    if (once >= 0 && once < amount) {
        AddictionWarningWindow::Open(WarningType::limitPayOnce);
        return false;
    }
    const int month = CurrentLimitPayAmountMonth();
    if (month >= 0 && month < amount + AntiSaveDB::PayAmount()) {
        AddictionWarningWindow::Open(WarningType::limitPayMonth);
        return false;
    }
    return true;
}

// A payment counts towards the monthly cap only through this call, so it has to follow each
// completed purchase.
void AntiAddictionSystem::RecordPayAmount(int amount) {
    if (IsAdult()) return;
    AntiSaveDB::SetPayAmount(AntiSaveDB::PayAmount() + amount);
    AntiSaveSystem::Save();
    engine::Log::Info(engine::Str("当月充值金额：", AntiSaveDB::PayAmount()));
}

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    AntiSaveDB::SetPayAmount(0);
    AntiSaveSystem::Save();
}

// The guest flag is not touched, so a guest still counts as registered afterwards.
void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
    AntiSaveSystem::Save();
}

void AntiAddictionSystem::CleanPayInfo() {
    AntiSaveDB::SetPayAmount(0);
    AntiSaveSystem::Save();
}

void AntiAddictionSystem::ShowPrivacy() {
    if (IsAndroid()) {
        engine::Log::Info("Android 平台在游戏启动前已取得隐私同意，不显示防沉迷隐私窗口");
        return;
    }
    AddictionPrivacyWindow::Open();
}

void AntiAddictionSystem::CheckShowPrivacy() {
    if (!IsAndroid() && Setting().showPrivacy && !AntiSaveDB::HasAgreePrivacy()) ShowPrivacy();
}

void AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
    const std::string birthday = AntiUtil::GetBrithdayFromIdCard(id);
    // Guest flag and birthday are written before IsAdult is asked below, since it reads them back
    // from the record. With the flag left on, the player would stay exempt from the curfew and be
    // counted on the guest counter.
    AntiSaveDB::SetIsGuest(false);
    AntiSaveDB::SetBirthDay(birthday);
    AntiSaveSystem::Save();
    if (!IsAdult()) AddictionWarningWindow::Open(WarningType::underAgeWarning);
    AntiMessageBoard::ShowMessage(AntiSetting::Text(Setting().registerSuccessText),
                                  AntiMessageBoard::MessageBoardType::Normal);
    OnTimeUIStateChanged.Invoke();
}

// isRegister only selects the message. A birthday already on record stays there.
void AntiAddictionSystem::Internal_RegisterGuestSuccess(bool isRegister) {
    AntiSaveDB::SetIsGuest(true);
    AntiSaveSystem::Save();
    engine::Log::Info("当前为游客模式登录");
    AntiMessageBoard::ShowMessage(
        AntiSetting::Text(isRegister ? Setting().guestRegisterSuccessText : Setting().guestLoginText),
        AntiMessageBoard::MessageBoardType::Normal);
    AddictionWarningWindow::Open(WarningType::guestWarning);
    OnTimeUIStateChanged.Invoke();
}

bool AntiAddictionSystem::IsGuest() const {
    return AntiSaveDB::IsGuest();
}
bool AntiAddictionSystem::IsRegistered() const {
    return IsGuest() || !AntiSaveDB::BirthDay().empty();
}

int AntiAddictionSystem::CurrentAge() const {
    if (!IsRegistered()) return -1;
    const auto birthday = AntiUtil::ParseDate(AntiSaveDB::BirthDay());
    // A birthday that cannot be read gives -1, so IsAdult is false and the player is treated as a
    // minor.
    if (!birthday) return -1;
    return AntiUtil::GetAge(*birthday);
}

bool AntiAddictionSystem::IsAdult() const {
    return IsRegistered() && CurrentAge() > 17;
}

// Looks at the hour for everyone but guests; CheckLimitTime sorts out adults beforehand. tm_wday
// counts from Sunday as 0, so 5, 6 and 0 are Friday to Sunday. Friday 20:59 is permitted, while
// Friday 21:00 and an ordinary Monday at 20:00 are not.
bool AntiAddictionSystem::IsInLimitTime() const {
    if (IsGuest()) return false;
    const std::tm now = AntiClock::Now();
    const bool weekend = now.tm_wday == 5 || now.tm_wday == 6 || now.tm_wday == 0;
    const bool permitted = (isHoliday || weekend) && now.tm_hour == 20;
    return !permitted;
}

// Guests and registered players have separate counters, so changing between the two carries no
// time over. SetPlayedSeconds must choose by the same test.
int AntiAddictionSystem::PlayedSeconds() const {
    return IsGuest() ? AntiSaveDB::GuestPlaySeconds() : AntiSaveDB::PlaySeconds();
}

void AntiAddictionSystem::SetPlayedSeconds(int seconds) {
    if (IsGuest()) {
        AntiSaveDB::SetGuestPlaySeconds(seconds);
    } else {
        AntiSaveDB::SetPlaySeconds(seconds);
    }
}

int AntiAddictionSystem::AllowPlaySeconds() const {
    if (IsGuest()) return Setting().guestLimitMinutes * 60;
    // Adults have no allowance to count, so RemainSeconds is 0 for them as well; IsTimeLimit tells
    // this apart from a used-up allowance.
    if (IsAdult()) return 0;
    return (isHoliday ? Setting().holidayLimitMinutes : Setting().workdayLimitMinutes) * 60;
}

int AntiAddictionSystem::RemainSeconds() const {
    return std::max(0, AllowPlaySeconds() - PlayedSeconds());
}

engine::GameObject* AntiAddictionSystem::AntiUILayer() const {
    return antiCanvas ? antiCanvas->topLayer.Get() : nullptr;
}

int AntiAddictionSystem::CurrentLimitPayAmountOnce() const {
    if (IsAdult()) return -1;
    return GetLimitPayAmount(CurrentAge(), PayLimitType::Once);
}

int AntiAddictionSystem::CurrentLimitPayAmountMonth() const {
    if (IsAdult()) return -1;
    return GetLimitPayAmount(CurrentAge(), PayLimitType::Month);
}

int AntiAddictionSystem::PayAmountMonth() const {
    return AntiSaveDB::PayAmount();
}

// -1 means no cap, 0 a cap that is used up: with a cap of 200 and 230 paid the result is 0, not
// -30.
int AntiAddictionSystem::RemainPayAmount() const {
    const int cap = CurrentLimitPayAmountMonth();
    if (cap < 0) return -1;
    return std::max(0, cap - AntiSaveDB::PayAmount());
}

// Reads instance_ directly, so asking does not create the controller.
bool AntiAddictionSystem::IsBusy() {
    return instance_ && instance_->hasInit && !AntiGUIControl::CurrentWindowName().empty();
}

bool AntiAddictionSystem::IsAndroid() {
    return TamselPuzzle::PlatformManager::RunningPlatform() == TamselPuzzle::BuildTargetPlatform::Android;
}

bool AntiAddictionSystem::IsPlatformEnable() {
    using TamselPuzzle::BuildTargetPlatform;
    switch (TamselPuzzle::PlatformManager::RunningPlatform()) {
        case BuildTargetPlatform::Android:
        case BuildTargetPlatform::IOS:
        case BuildTargetPlatform::Osx:
        case BuildTargetPlatform::Windows:
            return true;
        default:
            return false;
    }
}

// "zh_CN.UTF-8" passes; an unset LANG counts as not enabled.
bool AntiAddictionSystem::IsLanguageEnable() {
    const char* lang = std::getenv("LANG");
    return lang && std::string_view(lang).rfind("zh", 0) == 0;
}

// True for either orientation: 2400 by 1080 gives 2.22, 1920 by 1080 only 1.78.
// AntiCanvas::MatchFor uses the same threshold, so the two should change together.
bool AntiAddictionSystem::IsFullDisplay() {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(std::max(1, engine::Screen::height));
    return std::max(w, h) / std::min(w, h) > 1.86f;
}

void AntiAddictionSystem::QuitGame() {
    if (auto* eng = engine::Engine::Inst()) eng->Quit();
}

}  // namespace OrvelGame::AntiAddiction
