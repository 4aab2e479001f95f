/*
 * Scrolls a label by moving its anchored position along one axis, driven by a single endless
 * routine that starts on enable. Each round measures how far the text exceeds its parent, moves a
 * little per frame until the offset leaves the allowed range, and then resets or turns. The
 * offset, distance and direction are members, so they outlast a disable, and ResetScroll can
 * change the offset while the routine runs.
 */
#include "ui/MarqueeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

void MarqueeText::OnEnable() {
    // Taken once: with pingPong the current direction flips, and enabling again halfway back must
    // not take the flipped one as the start.
    if (_startDirection == 0) _startDirection = _scrollDirection;
    _myRect = gameObject()->GetComponent<engine::ui::RectTransform>();
    engine::Transform* parent = gameObject()->transform()->parent();
    _parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    // One routine: it ends when the label is switched off and starts again when it is switched on.
    StartRoutine(_scroll());
}

void MarqueeText::ResetScroll() {
    _currentScroll = 0.f;
    if (_myRect) _myRect->anchoredPosition = {0.f, 0.f};
}

void MarqueeText::_place() {
    if (!_myRect) return;
    _myRect->anchoredPosition[_axis] = _currentScroll;
}

float MarqueeText::_overflow() const {
    const auto* text = gameObject()->GetComponent<engine::ui::Text>();
    if (!text || !_parentRect) return 0.f;
    return text->preferredSize()[_axis] - _parentRect->size()[_axis];
}

bool MarqueeText::_inRange() const {
    return _startDirection < 0 ? (_currentScroll >= -_scrollDistance && _currentScroll <= 0.f)
                               : (_currentScroll >= 0.f && _currentScroll <= _scrollDistance);
}

engine::Routine MarqueeText::_scroll() {
    co_await engine::Seconds(waitTime);
    while (true) {
        if (_overflow() > 0.f) {
            // A text 300 wide in a frame of 200 with a margin of 32 scrolls 132 units.
            _scrollDistance = _overflow() + margin;
            while (_inRange()) {
                if (_currentScroll == 0.f) co_await engine::Seconds(waitTime);
                _currentScroll +=
                    scrollSpeed * static_cast<float>(_scrollDirection) * engine::Time::deltaTime;
                _place();
                co_await engine::NextFrame();
            }
            co_await engine::Seconds(waitTime);
        } else {
            co_await engine::Seconds(waitTime);
        }
        // The last step can overshoot, say to -132.6 of -132, so a turn sets the offset exactly to
        // the end; otherwise _inRange would fail at once.
        const float far = static_cast<float>(_startDirection) * _scrollDistance;
        if (!pingPong) {
            ResetScroll();
        } else if (_scrollDirection == _startDirection) {
            _scrollDirection = -_startDirection;
            _currentScroll = far;
        } else {
            _scrollDirection = _startDirection;
            _currentScroll = 0.f;
        }
        co_await engine::Seconds(waitTime);
    }
}

}  // namespace TamselPuzzle
