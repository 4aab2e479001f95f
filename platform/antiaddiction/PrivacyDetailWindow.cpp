/*
 * Fetches the privacy text from the configured URL and lays it out as a stack of text blocks in a
 * scroll view. Showing the window starts a routine that puts up a loading line, waits for the
 * answer and then replaces that line; both steps go through ShowText. ShowText cuts the text,
 * wraps each piece and copies its style from the inactive block made by BuildTemplate. The
 * template's references must be filled first, since ShowText returns without drawing when the
 * group or the source block is missing.
 */
#include "platform/antiaddiction/PrivacyDetailWindow.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "platform/antiaddiction/AntiGUIControl.h"
#include "platform/antiaddiction/AntiServerQuery.h"
#include "platform/antiaddiction/AntiSetting.h"
#include "platform/antiaddiction/AntiWindowLayout.h"

namespace OrvelGame::AntiAddiction {

namespace {
engine::Routine LoadText(PrivacyDetailWindow* window) {
    window->ShowText(AntiWindowLayout::Term("Anti/privacy_loading"));
    // Shared with the callback, so a late answer still has a place to be written if this routine
    // is gone by then.
    auto answer = std::make_shared<std::optional<AntiServerQuery::Result>>();
    AntiServerQuery::Get(AntiSetting::Instance().privacyUrl, {},
                         [answer](const AntiServerQuery::Result& r) { *answer = r; });
    // A named predicate: a lambda made inside the co_await expression is released twice by the compiler.
    std::function<bool()> answered = [answer] { return answer->has_value(); };
    co_await engine::Until(answered);
    const AntiServerQuery::Result& r = **answer;
    std::string content;
    if (r.ok) {
        content = r.body;
    } else {
        // A failed fetch falls back to the built-in term, and only when that term is absent does
        // the window show the failure message with the error.
        engine::Log::Info("隐私协议读取失败:" + r.error);
        if (auto builtIn = engine::Localization::TryGet(PrivacyDetailWindow::kBuiltInTerm)) {
            content = *builtIn;
        } else {
            content = AntiWindowLayout::Term("Anti/privacy_failed") + r.error;
        }
    }
    window->ShowText(content);
    // The scroll position is relative to the content's height, so it is set only after ShowText
    // has resized the group and the frame has ended.
    co_await engine::EndOfFrame();
    if (window->scrollRect) window->scrollRect->SetVerticalNormalizedPosition(1.f);
}
}  // namespace

void PrivacyDetailWindow::Open() {
    AntiGUIControl::OpenWindow(WINDOW_NAME, false, {});
}

// Characters above 0xFFFF need a surrogate pair, so "a" followed by an emoji counts 1 + 2 = 3.
std::size_t PrivacyDetailWindow::Utf16Length(const std::string& text) {
    std::size_t n = 0;
    for (char32_t c : engine::ui::Utf8::Decode(text)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

std::vector<std::string> PrivacyDetailWindow::SplitUtf16Blocks(const std::string& text, std::size_t units) {
    std::vector<std::string> blocks;
    // With a limit of 1, a leading four-byte character would not fit even an empty block and would
    // push an empty one before itself.
    if (units < 2) units = 2;
    std::size_t begin = 0, at = 0, count = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the sequence length. A stray continuation byte counts as one byte,
        // so the loop moves on even through malformed text.
        std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (at + bytes > text.size()) bytes = text.size() - at;
        const std::size_t width = bytes == 4 ? 2 : 1;
        // With 3 units, "ab", an emoji and "c" give two blocks: at the emoji 2 + 2 exceeds 3, so
        // "ab" closes, and the emoji and "c" fill the next with 2 + 1.
        if (count + width > units) {
            blocks.push_back(text.substr(begin, at - begin));
            begin = at;
            count = 0;
        }
        count += width;
        at += bytes;
    }
    if (at > begin) blocks.push_back(text.substr(begin));
    return blocks;
}

void PrivacyDetailWindow::ShowText(const std::string& text) {
    engine::ui::RectTransform* group = textGroup.Get();
    engine::ui::Text* source = textBlockSource.Get();
    if (!group || !source) return;
    for (engine::Transform* child : group->transform()->children())
        engine::GameObject::Destroy(child->gameObject());
    float y = 0.f;
    int index = 0;
    for (const std::string& block : SplitUtf16Blocks(text)) {
        auto* rt =
            engine::ui::RectTransform::Create("TextBlock" + std::to_string(index++), group->gameObject());
        // Anchored across the group's top edge with the pivot on the block's own top, so -y is the
        // distance down. Blocks 300 and 200 high sit at 0 and -300, and the group becomes 520
        // high.
        rt->anchorMin = {0.f, 1.f};
        rt->anchorMax = {1.f, 1.f};
        rt->pivot = {0.5f, 1.f};
        const std::string shown = AntiWindowLayout::Wrap(block, source->fontSize, kTextWidth);
        const float height = engine::ui::Text::Measure(shown, source->fontSize).y;
        rt->sizeDelta = {-40.f, height};
        rt->anchoredPosition = {0.f, -y};
        auto* t = rt->gameObject()->AddComponent<engine::ui::Text>();
        t->text = shown;
        t->fontSize = source->fontSize;
        t->color = source->color;
        t->alignment = source->alignment;
        y += height;
    }
    group->sizeDelta = {0.f, y + 20.f};
}

std::vector<engine::ui::Text*> PrivacyDetailWindow::Blocks() const {
    std::vector<engine::ui::Text*> out;
    if (!textGroup) return out;
    for (engine::Transform* child : textGroup->transform()->children()) {
        // ShowText destroys old blocks and adds new ones in one call, so blocks on their way out
        // may still be listed beside the live ones.
        if (child->gameObject()->IsDestroying()) continue;
        if (auto* t = child->gameObject()->GetComponent<engine::ui::Text>()) out.push_back(t);
    }
    return out;
}

void PrivacyDetailWindow::OnShowIng(const Args&) {
    StartRoutine(LoadText(this));
}

engine::GameObject* PrivacyDetailWindow::BuildTemplate(engine::GameObject* parent) {
    auto frame =
        AntiWindowLayout::MakeFrame(parent, RESOURCE_NAME, "Anti/privacy_text_title", {1400.f, 900.f});
    auto* window = frame.root->AddComponent<PrivacyDetailWindow>();
    window->child = frame.panel;
    engine::ui::RectTransform* content = nullptr;
    window->scrollRect =
        AntiWindowLayout::MakeScroll(frame.panel, "Scroll", {0.f, 10.f}, {1300.f, 660.f}, &content);
    window->textGroup = content;
    // The block template stays outside the group, inactive.
    auto* source = AntiWindowLayout::MakeText(frame.panel, "TextBlockSource", "", {0.5f, 0.5f}, {0.f, 0.f},
                                              {1260.f, 40.f}, 26.f);
    source->alignment = engine::ui::TextAnchor::UpperLeft;
    // ShowText destroys the group's children, so a source placed in there would be lost at the
    // first call.
    source->gameObject()->SetActive(false);
    window->textBlockSource = source;
    window->closeBtn = AntiWindowLayout::MakeCloseButton(frame.panel, window);
    return frame.root;
}

}  // namespace OrvelGame::AntiAddiction
