// The limit panel's toggles, plus and minus, and its closing.
#include "ui/NumLimitPanel.h"

#include <algorithm>
#include <string>

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/LevelManager.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ResourceNumberButton.h"

namespace TamselPuzzle {

namespace {
// The toggle shows its state by a strip 6 units high along its lower edge, set as its graphic.
engine::ui::Toggle* MakeToggle(engine::GameObject* parent, const char* name, const char* term, float x) {
    engine::GameObject* go =
        PanelLayout::Element(parent, name, {0.f, 1.f}, {x, -12.f}, {110.f, 56.f})->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.2f, 0.2f, 0.25f, 0.95f};
    auto* toggle = go->AddComponent<engine::ui::Toggle>();
    auto* mark = PanelLayout::Element(go, "On", {0.5f, 0.f}, {0.f, 0.f}, {110.f, 6.f})->gameObject();
    auto* markImage = mark->AddComponent<engine::ui::Image>();
    markImage->color = {0.95f, 0.85f, 0.3f, 1.f};
    // The strip lies over the box, so it must not catch the pointer in the toggle's place.
    markImage->raycastTarget = false;
    toggle->graphic = markImage;
    auto* text = PanelLayout::Cover(go, "Text")->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = 22.f;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return toggle;
}
}  // namespace

// Builds the panel for the limit of one resource type. It is reused for every badge: Show points
// it at a badge, the handlers change that type's limit in LevelManager, and _refresh reads the
// result back into the widgets.
NumLimitPanel* NumLimitPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Limit Edit Panel Holder")->gameObject();
    auto* rt = PanelLayout::Element(holder, kViewName, {0.f, 0.f}, {0.f, 0.f}, {370.f, 150.f});
    rt->pivot = {1.f, 1.f};  // it opens leftwards of the badge: the tool bar is at the right edge
    engine::GameObject* view = rt->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.08f, 0.08f, 0.1f, 0.95f};
    auto* panel = view->AddComponent<NumLimitPanel>();
    panel->panelTransform = rt;
    // The toggles are 110 wide and start 120 apart, so the last one ends at 360 of the panel's
    // 370.
    panel->toggleDisable = MakeToggle(view, "Disable", "Editor/limit_disable", 10.f);
    panel->toggleNumber = MakeToggle(view, "Number", "Editor/limit_number", 130.f);
    panel->toggleInfinite = MakeToggle(view, "Infinite", "Editor/limit_infinite", 250.f);
    auto* minus = PanelLayout::MakeButton(view, "Minus", "-", "", {0.f, 0.f}, {10.f, 12.f}, {70.f, 60.f});
    panel->numberLabel =
        PanelLayout::Label(view, "Number Label", "0", {0.5f, 0.f}, {0.f, 12.f}, {120.f, 60.f});
    auto* plus = PanelLayout::MakeButton(view, "Plus", "+", "", {1.f, 0.f}, {-10.f, 12.f}, {70.f, 60.f});
    minus->onClick.AddListener([panel] { panel->OnClickNumMinus(); });
    plus->onClick.AddListener([panel] { panel->OnClickNumPlus(); });
    panel->toggleDisable->onValueChanged.AddListener([panel](bool on) { panel->OnToggleDisable(on); });
    panel->toggleNumber->onValueChanged.AddListener([panel](bool on) { panel->OnToggleNumber(on); });
    panel->toggleInfinite->onValueChanged.AddListener([panel](bool on) { panel->OnToggleInfinite(on); });
    PanelView::Bind(kViewName, view);
    _inst = panel;  // the view starts hidden, so the component does not start yet
    return panel;
}

void NumLimitPanel::Start() {
    _inst = this;
}

void NumLimitPanel::OnDestroy() {
    // A newer panel may already have set _inst, and that pointer must stay.
    if (_inst == this) _inst = nullptr;
}

bool NumLimitPanel::IsVisible() {
    return engine::Views::IsVisible("General", kViewName);
}

// Without a badge the type is None, so the handlers test _lastButton before they write anything.
ResType NumLimitPanel::_type() const {
    return _lastButton ? _lastButton->resourceType : ResType::None;
}

// How many of this type are marked in the editor. It is the lower bound for a numeric limit. The
// lookup uses find, so asking about a type adds no entry to the map.
int NumLimitPanel::_marked() const {
    auto it = EditorCore::MarkedRes.find(_type());
    return it == EditorCore::MarkedRes.end() ? 0 : it->second;
}

// Opens the panel in place of the badge, which is hidden until Hide shows it again. The badge is
// stored before _refresh, which reads the type from it.
void NumLimitPanel::Show(ResourceNumberButton* resBtn) {
    if (!_inst || !resBtn) return;
    // The press that opened the panel is still down in this frame, and Update must not take it as
    // the press that closes it.
    _inst->_actionFrame = engine::Time::frameCount;
    _inst->_lastButton = resBtn;
    _inst->_hover = true;
    resBtn->Hide();
    if (auto* badge = resBtn->gameObject()->GetComponent<engine::ui::RectTransform>();
        badge && _inst->panelTransform) {
        const engine::ui::UiRect r = badge->canvasRect();
        // The panel's top right corner goes to the badge's centre plus this shift. A badge at x
        // 800 with width 40 puts it at 804, or at 870 inside a scroll view.
        const float dx = resBtn->InScrollView ? 50.f : -16.f;
        _inst->panelTransform->anchoredPosition = {r.x + r.width * 0.5f + dx, r.y + r.height * 0.5f};
    }
    _inst->_visible = true;
    engine::Views::Show("General", kViewName);
    _inst->_refresh();
}

void NumLimitPanel::Hide() {
    if (!_inst) return;
    // The badge comes back before the reference is dropped; afterwards it could no longer be
    // reached.
    if (ResourceNumberButton* b = _inst->_lastButton.Get()) b->Show();
    _inst->_lastButton = {};
    engine::Views::Hide("General", kViewName);
    _inst->_visible = false;
    LevelManager::CleanAutomatonPass();
}

void NumLimitPanel::_refresh() {
    const ResType t = _type();
    const int limit = _lastButton ? LevelManager::GetResourceLimit(t) : 0;
    // Shows the larger of the marked count and the limit: 5 for a limit of 3 with 5 marked. An
    // unlimited type, with limit 0, shows its marked count.
    if (numberLabel) numberLabel->text = _lastButton ? std::to_string(std::max(_marked(), limit)) : "0";
    const bool usable = _lastButton && LevelManager::GetUsableRes(t);
    // The three conditions exclude each other, so one toggle is on at a time: a usable type is
    // infinite at limit 0 or below and numbered above it. The states are set without notifying, or
    // the handlers would run again and change the limit.
    if (toggleInfinite) toggleInfinite->SetIsOnWithoutNotify(usable && limit <= 0);
    if (toggleNumber) toggleNumber->SetIsOnWithoutNotify(usable && limit > 0);
    if (toggleDisable) toggleDisable->SetIsOnWithoutNotify(!usable);
}

// A type with marked pieces cannot be disabled: the count is logged and _refresh puts the toggles
// back. The bool is ignored, as in the other two handlers, so clicking a lit toggle applies its
// choice again and _refresh lights it anew.
void NumLimitPanel::OnToggleDisable(bool) {
    _actionFrame = engine::Time::frameCount;
    if (!_lastButton) return;
    if (_marked() > 0) {
        engine::Log::Info(std::to_string(_marked()));
    } else {
        LevelManager::UiSetUsableRes(_type(), false);
        LevelManager::SetResourceLimit(_type(), 0);
    }
    if (_lastButton) _lastButton->UpdateState();
    _refresh();
}

void NumLimitPanel::OnToggleNumber(bool) {
    _actionFrame = engine::Time::frameCount;
    if (!_lastButton) return;
    const ResType t = _type();
    LevelManager::UiSetUsableRes(t, true);
    // At least 1, because 0 would mean unlimited, and not below the marked count. Limit 0 with
    // nothing marked becomes 1; with 4 marked it becomes 4.
    LevelManager::SetResourceLimit(t, std::max({LevelManager::GetResourceLimit(t), _marked(), 1}));
    _refresh();
}

void NumLimitPanel::OnToggleInfinite(bool) {
    _actionFrame = engine::Time::frameCount;
    if (!_lastButton) return;
    LevelManager::UiSetUsableRes(_type(), true);
    // A limit of 0 on a usable type is what _refresh shows as infinite.
    LevelManager::SetResourceLimit(_type(), 0);
    _refresh();
}

void NumLimitPanel::OnClickNumPlus() {
    _actionFrame = engine::Time::frameCount;
    if (!_lastButton) return;
    const ResType t = _type();
    // Counts up from the number shown, not from the bare limit: unlimited with 4 marked becomes 5.
    // The type is made usable as well, so plus also brings back a disabled one.
    LevelManager::SetResourceLimit(t, std::max(LevelManager::GetResourceLimit(t), _marked()) + 1);
    LevelManager::UiSetUsableRes(t, true);
    _refresh();
}

void NumLimitPanel::OnClickNumMinus() {
    _actionFrame = engine::Time::frameCount;
    if (!_lastButton) return;
    const ResType t = _type();
    const int limit = LevelManager::GetResourceLimit(t);
    // Counts down to the marked count at the lowest: 3 with 1 marked becomes 2, then 1, and stays
    // there. With nothing marked, 1 becomes 0, which shows as infinite, and the next press
    // disables the type.
    if (limit > 0) {
        LevelManager::SetResourceLimit(t, std::max(limit - 1, _marked()));
        LevelManager::UiSetUsableRes(t, true);
    } else {
        LevelManager::UiSetUsableRes(t, false);
    }
    _refresh();
}

// Closes the panel on an accept or cancel press outside it. The frame test skips presses that a
// button or toggle of the panel has handled in this same frame.
void NumLimitPanel::Update() {
    if (!_visible || !IsVisible()) return;
    if (_hover || _actionFrame == engine::Time::frameCount) return;
    if (ControlManager::IsButtonDown_Accept() || ControlManager::IsButtonDown_Cancel()) Hide();
}

}  // namespace TamselPuzzle
