/*
 * Builds a scrolling window around the age-tip text from the settings. The text is wrapped,
 * measured and placed once in BuildTemplate, so a later change of setting or language does not
 * reach a window already built; OnStart only scrolls to the top.
 */
#include "platform/antiaddiction/AgeTipWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiSetting.h"
#include "platform/antiaddiction/AntiWindowLayout.h"

namespace OrvelGame::AntiAddiction {

void AgeTipWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {});
}

void AgeTipWindow::OnStart() {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.f);
}

engine::GameObject* AgeTipWindow::BuildTemplate(engine::GameObject* parent) {
    auto frame = AntiWindowLayout::MakeFrame(parent, RESOURCE_NAME, "Anti/age_tip_title", {1100.f, 700.f});
    auto* window = frame.root->AddComponent<AgeTipWindow>();
    window->child = frame.panel;
    engine::ui::RectTransform* content = nullptr;
    window->scrollRect =
        AntiWindowLayout::MakeScroll(frame.panel, "Scroll", {0.f, 20.f}, {1000.f, 440.f}, &content);
    // The size 28 has to be the same in wrapping, measuring and drawing, or the line breaks and
    // the height would not fit the text.
    const std::string desc =
        AntiWindowLayout::Wrap(AntiSetting::Text(AntiSetting::Instance().ageTipContent), 28.f, 940.f);
    auto* text = AntiWindowLayout::MakeText(content->gameObject(), "Desc", desc, {0.5f, 1.f}, {0.f, -10.f},
                                            {960.f, engine::ui::Text::Measure(desc, 28.f).y}, 28.f);
    text->alignment = engine::ui::TextAnchor::UpperLeft;
    // The content must be as tall as the text, plus 20 of margin, for the scroll area to reach the
    // last line.
    content->sizeDelta = {0.f, text->preferredHeight() + 20.f};
    window->descText = text;
    window->closeBtn = AntiWindowLayout::MakeCloseButton(frame.panel, window);
    return frame.root;
}

}  // namespace OrvelGame::AntiAddiction
