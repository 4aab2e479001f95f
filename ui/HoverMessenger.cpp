// The map objects' tooltip: when it shows, what it says and where it stands.
#include "ui/HoverMessenger.h"

#include <algorithm>

#include "editor/GameHighlightObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "input/MouseUX.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
// Wrap width of the text and the cap on its box: with the padding the view is at most 420 + 2 * 12
// = 444 units wide.
constexpr float kTextWidth = 420.f;
constexpr float kPad = 12.f;
constexpr float kFontSize = 22.f;
}  // namespace

HoverMessenger* HoverMessenger::Build(engine::GameObject* canvas) {
    // The anchor stands in canvas units from the bottom left; the view hangs up and right from it.
    auto* anchor = PanelLayout::Element(canvas, "Hover Message", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    anchor->pivot = {0.f, 0.f};
    auto* messenger = anchor->gameObject()->AddComponent<HoverMessenger>();
    auto* view = PanelLayout::Element(anchor->gameObject(), kViewName, {0.f, 0.f}, {0.f, 0.f},
                                      {kTextWidth + 2.f * kPad, 48.f});
    view->pivot = {0.f, 0.f};
    auto* back = view->gameObject()->AddComponent<engine::ui::Image>();
    back->color = {0.08f, 0.07f, 0.06f, 0.88f};
    back->raycastTarget = false;
    auto* text =
        PanelLayout::Label(view->gameObject(), "Main Text", "", {0.f, 0.f}, {kPad, kPad}, {kTextWidth, 24.f});
    text->gameObject()->GetComponent<engine::ui::RectTransform>()->pivot = {0.f, 0.f};
    text->fontSize = kFontSize;
    text->wrap = true;
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    text->gameObject()->AddComponent<Localize>();
    messenger->viewObject = view->gameObject();
    messenger->mainTextObject = text->gameObject();
    messenger->_viewTm = view;
    messenger->_rectTm = anchor;
    messenger->_mainTextCom = text;
    PanelView::Bind(kViewName, view->gameObject());
    return messenger;
}

void HoverMessenger::OnDestroy() {
    if (viewObject) PanelView::Unbind(kViewName);
}

void HoverMessenger::SetHoverMessage(const std::string& text) {
    if (!mainTextObject) return;
    PanelLayout::SetTerm(mainTextObject.Get(), text);
    // The fit measures the label's current text, so it has to come after the term is set.
    _fitView();
}

void HoverMessenger::_fitView() {
    if (!_mainTextCom || !_viewTm) return;
    // Shrinks the view round short text: a measured 300 by 26 gives a view of 324 by 50. Longer
    // text wraps at kTextWidth and makes the view taller instead.
    const glm::vec2 size = engine::ui::Text::Measure(_mainTextCom->text, kFontSize, kTextWidth);
    const float w = std::min(size.x, kTextWidth);
    _mainTextCom->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta = {w, size.y};
    _viewTm->sizeDelta = {w + 2.f * kPad, size.y + 2.f * kPad};
}

glm::vec2 HoverMessenger::PlaceFor(glm::vec2 pointer, glm::vec2 screen, glm::vec2 viewSize) {
    // Scales the pointer to the reference frame, then moves the view to the other side of it near
    // the right or top edge. On a 1920 by 1080 screen with a 324 by 50 view, a pointer at (1536,
    // 864) gives fractions of 0.8, so x = 1536 - (324 + 192) = 1020 and y = 864 - 50 = 814. The
    // caller must pass a screen size above zero.
    const float fx = pointer.x / screen.x;
    const float fy = pointer.y / screen.y;
    // The reference frame is 1080 high and as wide as the screen's aspect makes it (1920 at 16:9).
    const float width = ViewHeight * screen.x / screen.y;
    float x = fx * width;
    if (fx > 0.6f) x -= viewSize.x + 192.f;
    float y = fy * ViewHeight;
    if (fy > 0.6f) y -= viewSize.y;
    return {x, y};
}

void HoverMessenger::Update() {
    const bool visible = engine::Views::IsVisible("General", kViewName);
    if (MouseUX::IsHoverHighlight && MouseUX::HighlightCom) {
        const auto* tag = MouseUX::HighlightCom->GetComponent<GameHighlightObject>();
        if (!tag || !tag->hoverMessage) {
            const engine::GameObject* root =
                tag && tag->RootObject ? tag->RootObject.Get() : MouseUX::HighlightCom;
            engine::Log::Warning("object tooltip not found for " + root->name());
            return;
        }
        // Compares the message object, not its text, so the label is set and measured again only
        // when the hovered message changes.
        if (tag->hoverMessage != _lastInfo) {
            SetHoverMessage(tag->hoverMessage->mainText);
            _lastInfo = tag->hoverMessage;
        }
        // A pointer over the UI hides the tooltip and restarts the wait, even though the map
        // object behind is still highlighted.
        if (ControlManager::IsPointerOverGameObject()) {
            _timeCounter = 0.f;
            if (visible) engine::Views::Hide("General", kViewName);
        } else {
            // The wait is not reset when the highlight passes straight from one object to another,
            // so a visible tooltip stays and changes its text.
            _timeCounter += engine::Time::deltaTime;
            if (!visible && _timeCounter > appearTime) {
                engine::Views::Show("General", kViewName);
                _fitView();  // the language may have changed since the text was set
            }
        }
    } else {
        _timeCounter = 0.f;
        if (visible) engine::Views::Hide("General", kViewName);
    }
    // The anchor follows the pointer even while the view is hidden, so the tooltip is already in
    // place when it appears.
    if (!_rectTm || !_viewTm) return;
    const glm::vec3 pointer = ControlManager::GetPointerPos();
    // At least 1 in each direction, because PlaceFor divides by both.
    const glm::vec2 screen{static_cast<float>(std::max(engine::Screen::width, 1)),
                           static_cast<float>(std::max(engine::Screen::height, 1))};
    _rectTm->anchoredPosition = PlaceFor(glm::vec2(pointer), screen, _viewTm->sizeDelta);
}

}  // namespace TamselPuzzle
