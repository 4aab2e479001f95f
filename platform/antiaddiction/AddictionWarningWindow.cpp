/*
 * Shows one of several notices in a scrolling window and acts on its type once it is closed. Open
 * packs the type into a Property argument; OnShowIng unpacks it into _currentProperty, asks
 * ContentFor for the text and sizes the scroll area to fit. OnClosed reads the same
 * _currentProperty to choose between the registration check, quitting and nothing, so the field
 * has to stay unchanged while the window is up. The second button instead wipes the stored player
 * data and starts the registration check.
 */
#include "platform/antiaddiction/AddictionWarningWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiSaveDB.h"
#include "platform/antiaddiction/AntiSetting.h"
#include "platform/antiaddiction/AntiWindowLayout.h"

namespace OrvelGame::AntiAddiction {

namespace {
// Builds the spending-limit text from the inside out: who it applies to, the sentence about the
// cap, then the intro around it. Empty if no pay setting exists for the current age.
std::string PayText(int warningType) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    const auto range = system->GetLimitPaySetting(system->CurrentAge());
    if (!range) return {};
    const bool once = warningType == static_cast<int>(AddictionWarningWindow::WarningType::limitPayOnce);
    const int cap = once ? range->limitMoneyOnce : range->limitMoneyMonth;
    // A lower bound of 0 or less needs only the upper age: a range of 0 to 8 passes "8" to the
    // first term, while 8 to 16 passes both ages to the second.
    const std::string who =
        range->minAge <= 0
            ? AntiSetting::Format(AntiWindowLayout::Term("Anti/pay_who_under"),
                                  {std::to_string(range->maxAge)})
            : AntiSetting::Format(AntiWindowLayout::Term("Anti/pay_who_between"),
                                  {std::to_string(range->minAge), std::to_string(range->maxAge)});
    std::string sentence;
    // The cap is stored in hundredths of the unit shown. 5000 is shown as 50, and a cap under 100
    // would be shown as 0, so it gets the sentence for no spending at all.
    if (cap < 100) {
        sentence = AntiSetting::Format(AntiWindowLayout::Term("Anti/pay_none"), {who});
    } else {
        sentence = AntiSetting::Format(
            AntiWindowLayout::Term("Anti/pay_cap"),
            {who, AntiWindowLayout::Term(once ? "Anti/pay_once" : "Anti/pay_month"),
             once ? std::string() : AntiWindowLayout::Term("Anti/pay_total"), std::to_string(cap / 100)});
    }
    return AntiSetting::Format(AntiWindowLayout::Term("Anti/pay_intro"), {sentence});
}
}  // namespace

// The result is also false if OpenWindow itself fails, so true means the notice was really opened.
bool AddictionWarningWindow::Open(WarningType type) {
    if (AntiGUIControl::IsWindowShow(WINDOW_NAME)) return false;
    return AntiGUIControl::OpenWindow(WINDOW_NAME, false, {Property{static_cast<int>(type)}});
}

// Texts are filled in at the time of the call, so the minutes are those AllowPlayMinutes gives at
// that moment. A number outside the enum matches no case and gives an empty text.
std::string AddictionWarningWindow::ContentFor(int warningType) {
    const AntiSetting& s = AntiSetting::Instance();
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    const std::vector<std::string> hours = {std::to_string(s.playHourMin), std::to_string(s.playHourMax)};
    switch (static_cast<WarningType>(warningType)) {
        case WarningType::warning:
            return AntiSetting::Text(s.hasPayContent ? s.warningText : s.warningText_NoPay);
        case WarningType::timeEnd:
            return AntiSetting::Format(AntiSetting::Text(s.timeEndText),
                                       {std::to_string(system->AllowPlayMinutes())});
        case WarningType::limitTime:
            return AntiSetting::Format(AntiSetting::Text(s.limitHourText), hours);
        case WarningType::underAgeWarning:
            return AntiSetting::Format(AntiSetting::Text(s.registerSuccessText_UnderAge), hours);
        case WarningType::limitPayOnce:
        case WarningType::limitPayMonth:
            return PayText(warningType);
        case WarningType::guestWarning:
            return AntiSetting::Format(AntiSetting::Text(s.guestWarningText),
                                       {std::to_string(system->AllowPlayMinutes())});
    }
    return {};
}

void AddictionWarningWindow::OnShowIng(const Args& arg) {
    if (!arg.empty()) {
        // any_cast needs the exact type: a bare int in the argument is not accepted and falls back
        // to the default Property, type 0.
        if (const auto* p = std::any_cast<Property>(&arg[0])) {
            _currentProperty = *p;
        } else {
            _currentProperty = Property{};
        }
    } else {
        // Resets the type as well, or a notice left from the last showing would decide both the
        // text and what OnClosed does.
        _currentProperty = Property{};
    }
    if (contentText) {
        // Line breaks go in first, because the heights taken below depend on the number of lines.
        contentText->text = AntiWindowLayout::Wrap(ContentFor(_currentProperty.warningType),
                                                   contentText->fontSize, kTextWidth);
        contentText->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta.y =
            contentText->preferredHeight();
        // The text's parent is the scroll content. It gets 20 more than the text, so a text 500
        // high gives a content height of 520.
        if (auto* content =
                contentText->transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>())
            content->sizeDelta.y = contentText->preferredHeight() + 20.f;
    }
    // 1 is the top. Set after the resize, because the position is relative to the content height.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.f);
}

void AddictionWarningWindow::ClickClose() {
    AntiGUIControl::CloseWindow(screenName);
}

// The follow-up sits here and not in ClickClose, so it depends on the notice that was shown and
// not on which control closed it. The pay, under-age and guest notices have none.
void AddictionWarningWindow::OnClosed() {
    switch (static_cast<WarningType>(_currentProperty.warningType)) {
        case WarningType::warning:
            AntiAddictionSystem::Instance()->CheckRegister();
            break;
        case WarningType::timeEnd:
        case WarningType::limitTime:
            engine::Log::Info("关闭游戏");
            AntiAddictionSystem::QuitGame();
            break;
        default:
            break;
    }
}

// The order matters: the cleared values are saved before CheckRegister runs, so the check works on
// the emptied record.
void AddictionWarningWindow::OnReCert() {
    engine::Log::Info("清除认证数据");
    AntiSaveDB::CleanPlayInfo();
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SetPayAmount(0);
    AntiSaveDB::SaveNow();
    AntiAddictionSystem::Instance()->CheckRegister();
}

engine::GameObject* AddictionWarningWindow::BuildTemplate(engine::GameObject* parent) {
    // The frame gets an empty title because the header is made separately below and kept in
    // headerText.
    auto frame = AntiWindowLayout::MakeFrame(parent, RESOURCE_NAME, "", {1100.f, 640.f});
    auto* window = frame.root->AddComponent<AddictionWarningWindow>();
    window->child = frame.panel;
    window->headerText =
        AntiWindowLayout::MakeText(frame.panel, "Header", AntiWindowLayout::Term("Anti/warning_title"),
                                   {0.5f, 1.f}, {0.f, -24.f}, {1000.f, 60.f}, 40.f);
    engine::ui::RectTransform* content = nullptr;
    window->scrollRect =
        AntiWindowLayout::MakeScroll(frame.panel, "Scroll", {0.f, 20.f}, {1000.f, 380.f}, &content);
    // Has to be a direct child of the scroll content, since OnShowIng finds the content to resize
    // through the text's parent.
    auto* text = AntiWindowLayout::MakeText(content->gameObject(), "Content", "", {0.5f, 1.f}, {0.f, -10.f},
                                            {kTextWidth, 360.f}, 32.f);
    text->alignment = engine::ui::TextAnchor::UpperLeft;
    window->contentText = text;
    auto* close = AntiWindowLayout::MakeButton(frame.panel, "CloseButton", "Anti/button_ok", {0.5f, 0.f},
                                               {160.f, 40.f}, {260.f, 80.f});
    close->onClick.AddListener([window] { window->ClickClose(); });
    auto* recert = AntiWindowLayout::MakeButton(frame.panel, "ReCertButton", "Anti/button_recert",
                                                {0.5f, 0.f}, {-160.f, 40.f}, {260.f, 80.f});
    recert->onClick.AddListener([window] { window->OnReCert(); });
    return frame.root;
}

}  // namespace OrvelGame::AntiAddiction
