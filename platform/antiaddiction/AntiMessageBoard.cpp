/*
 * Builds a message board from its template and takes it through fade-in, wait, fade-out and
 * destruction. Both fades end in OnFadeFinished, and isShow tells it which one ended: true starts
 * the CloseLater routine, false destroys the object. The board therefore manages its own end, and
 * a pointer returned by ShowMessage must not be kept beyond that.
 */
#include "platform/antiaddiction/AntiMessageBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"
#include "platform/antiaddiction/AntiTemplates.h"
#include "platform/antiaddiction/AntiTweenAlpha.h"

namespace OrvelGame::AntiAddiction {

namespace {
engine::Routine CloseLater(AntiMessageBoard* board) {
    co_await engine::Seconds(2.f);
    // Must be cleared before the fade-out ends, or OnFadeFinished would start another wait instead
    // of destroying the board.
    board->isShow = false;
    // Begin drops the fade-in's listener; the fade-out finishes the board.
    if (auto* fade = AntiTweenAlpha::Begin(board->gameObject(), 0.5f, 0.f))
        fade->SetOnFinished([board] { board->OnFadeFinished(); });
}
}  // namespace

AntiMessageBoard* AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType messageType) {
    engine::GameObject* layer = AntiAddictionSystem::Instance()->AntiUILayer();
    engine::GameObject* go = AntiTemplates::Instantiate("AntiMessageBoard", layer);
    if (!go) return nullptr;
    auto* board = go->GetComponent<AntiMessageBoard>();
    if (!board) return nullptr;
    if (auto* rt = go->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0.f, 0.f};
    go->transform()->SetLocalScale({1.f, 1.f, 1.f});
    board->isShow = true;
    if (board->contentText) board->contentText->text = message;
    if (board->bgImg)
        board->bgImg->color = messageType == MessageBoardType::Error ? board->errorColor : board->normalColor;
    auto* fade = AntiTweenAlpha::Begin(go, 0.5f, 1.f);
    // The start is forced to 0 and applied at once; otherwise the board could appear at its
    // template alpha until the tween first steps.
    fade->from = 0.f;
    fade->SetValue(0.f);
    fade->SetOnFinished([board] { board->OnFadeFinished(); });
    return board;
}

void AntiMessageBoard::OnFadeFinished() {
    if (isShow) {
        StartRoutine(CloseLater(this));
        return;
    }
    engine::GameObject::Destroy(gameObject());
}

engine::GameObject* AntiMessageBoard::BuildTemplate(engine::GameObject* parent) {
    auto* rt = engine::ui::RectTransform::Create("AntiMessageBoard", parent);
    rt->sizeDelta = {900.f, 110.f};
    // Lets clicks pass through the board to whatever lies beneath it.
    rt->gameObject()->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    auto* bg = rt->gameObject()->AddComponent<engine::ui::Image>();
    auto* board = rt->gameObject()->AddComponent<AntiMessageBoard>();
    // The background sits on the board's own object and the text on a stretched child; ShowMessage
    // reaches both through these references.
    board->bgImg = bg;
    auto* textRt = engine::ui::RectTransform::Create("Content", rt->gameObject());
    textRt->StretchToParent();
    auto* text = textRt->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = 30.f;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    board->contentText = text;
    return rt->gameObject();
}

}  // namespace OrvelGame::AntiAddiction
