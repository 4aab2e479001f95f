// The context pop-up and its commands.
#include "editor/ContextPopup.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "editor/EditorCore.h"
#include "editor/LayerManager.h"
#include "editor/ObjectHighlightManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Views.h"
#include "input/TouchUX.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/LevelManager.h"
#include "platform/PlatformManager.h"
#include "ui/MainToolPanel.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/TrackContext.h"
#include "ui/UIColorGroup.h"
#include "world/Land.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TriggerObject.h"

namespace TamselPuzzle {

namespace {

using engine::GameObject;

// HideAll and OnDestroy walk this list, so a pop-up added in Build has to be added here too, or it
// would stay open and stay registered.
constexpr std::array<const char*, 9> kAllViews = {
    ContextPopup::TrackView,   ContextPopup::SoloView,  ContextPopup::FactoryView,
    ContextPopup::TrainView,   ContextPopup::GateView,  ContextPopup::PortalView,
    ContextPopup::TriggerView, ContextPopup::PaintView, ContextPopup::RotatorView};

// Several types share the building pop-up. Paint is one of them: its colours are a second view
// that ShowContextUIByType opens as well. Null means the type has no pop-up, as for Block or
// ClockTower.
const char* viewOf(ContextType type) {
    switch (type) {
        case ContextType::Track:
            return ContextPopup::TrackView;
        case ContextType::Portal:
            return ContextPopup::PortalView;
        case ContextType::Gate:
            return ContextPopup::GateView;
        case ContextType::Trigger:
            return ContextPopup::TriggerView;
        case ContextType::Train:
            return ContextPopup::TrainView;
        case ContextType::Store:
        case ContextType::Factory:
        case ContextType::Manufacture:
        case ContextType::Paint:
            return ContextPopup::FactoryView;
        case ContextType::Solo:
            return ContextPopup::SoloView;
        case ContextType::Village:
            return "Village Context";
        case ContextType::Rotator:
            return ContextPopup::RotatorView;
        default:
            return nullptr;
    }
}

// A LandBlock on the object itself wins; otherwise the highlight manager is asked which block owns
// the object. The result can be null.
LandBlock* blockOfObject(GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* b = obj->GetComponent<LandBlock>()) return b;
    return ObjectHighlightManager::OwnerOf(obj).block;
}

// True while a level is being edited, but not while it is being tried out in test mode.
bool designing() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}

// The pop-up panels, their rows of buttons and where they open.
struct PopupBuilder {
    // Wide enough for the fullest row, five small cells: 12 + 5 * 64 + 4 * 8 = 364. Two wide
    // buttons need 12 + 2 * 168 + 8 = 356.
    static constexpr float Width = 384.f;
    static constexpr glm::vec2 Small{64.f, 56.f};
    static constexpr glm::vec2 Wide{168.f, 56.f};

    GameObject* canvas;
    // Filled by Panel in order of creation; Build goes through it at the end to register the
    // views.
    std::vector<std::pair<std::string, GameObject*>> panels;

    GameObject* Panel(const char* name, const char* titleTerm, int rows) {
        // 64 for the title and 64 for each row, so three rows give 256. The rows argument must
        // cover the Closing row as well.
        const float height = 64.f + 64.f * static_cast<float>(rows);
        GameObject* panel =
            PanelLayout::Element(canvas, name, {0.f, 0.f}, {0.f, 0.f}, {Width, height})->gameObject();
        panel->AddComponent<engine::ui::Image>()->color = {0.12f, 0.12f, 0.14f, 0.92f};
        PanelLayout::TermLabel(panel, "Title", titleTerm, {0.5f, 1.f}, {0.f, -8.f}, {Width - 16.f, 44.f});
        panels.emplace_back(name, panel);
        return panel;
    }
    // Offset from the panel's top left corner, with y negative going down. A row takes 64: a
    // button of 56 and a gap of 8. Row 1, column 1 at width 168 gives x = 12 + 176 = 188 and y =
    // -(60 + 64) = -124.
    static glm::vec2 Cell(int row, int column, float width) {
        return {12.f + column * (width + 8.f), -(60.f + 64.f * static_cast<float>(row))};
    }
    // The event name doubles as the name of the button object. CheckEvent compares this exact
    // text, so the two must change together.
    static engine::ui::Button* Button(GameObject* panel, const char* term, const char* eventName, int row,
                                      int column, glm::vec2 size = Wide) {
        return PanelLayout::TermButton(panel, eventName, term, eventName, {0.f, 1.f},
                                       Cell(row, column, size.x), size);
    }
    // Remove and close, the last row of every pop-up.
    static void Closing(GameObject* panel, int row) {
        Button(panel, "Context/remove", "Context Remove", row, 0);
        Button(panel, "Context/close", "Close Context", row, 1);
    }
    template <typename Group>
    static Group* Colors(GameObject* panel, int row, int count) {
        // Group can be any component with colorBacks and buttonList. Both lists grow in step, so
        // one index finds a button and its back.
        auto* group = panel->AddComponent<Group>();
        for (int i = 0; i < count; ++i) {
            // Events count from 1 while the lists count from 0: the third button sends "Num 3" and
            // has index 2.
            const std::string event = "Num " + std::to_string(i + 1);
            const glm::vec2 at = Cell(row, i, Small.x);
            GameObject* back =
                PanelLayout::Element(panel, "Back " + event, {0.f, 1.f}, at, Small)->gameObject();
            auto* backImage = back->AddComponent<engine::ui::Image>();
            // The back is just a frame and must not take the press meant for the button in front
            // of it.
            backImage->raycastTarget = false;
            group->colorBacks.emplace_back(backImage);
            // The button is 12 smaller than its back, 52 by 44 in a cell of 64 by 56, which leaves
            // 6 of the back visible on each side as the selection mark.
            engine::ui::Button* b = PanelLayout::MakeButton(back, event, "", event, {0.5f, 0.5f}, {0.f, 0.f},
                                                            Small - glm::vec2(12.f));
            group->buttonList.emplace_back(b);
        }
        return group;
    }
};

}  // namespace

// Creates the panels and their buttons under one holder, keeps the groups and marks that
// GetContextType later updates, and registers the panels as views at the end. The buttons carry
// event names, not handlers; the angle toggles are the exception and call their functions
// directly.
ContextPopup* ContextPopup::Build(GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Context Popup")->gameObject();
    auto* popup = holder->AddComponent<ContextPopup>();
    PopupBuilder b{holder, {}};
    using PB = PopupBuilder;

    GameObject* track = b.Panel(TrackView, "Context/track_title", 3);
    auto* tc = track->AddComponent<TrackContext>();
    tc->rotateUi = {PB::Button(track, "Context/rotate_cw", "Rotate Clockwise", 0, 0)->gameObject(),
                    PB::Button(track, "Context/rotate_ccw", "Rotate Counter Clockwise", 0, 1)->gameObject()};
    tc->changeTypeUi = {PB::Button(track, "Context/straight", "Context Route Straight", 1, 0)->gameObject(),
                        PB::Button(track, "Context/corner", "Context Route Conner", 1, 1)->gameObject()};
    PB::Closing(track, 2);
    popup->trackContext = tc;

    GameObject* rotator = b.Panel(RotatorView, "Context/rotator_title", 3);
    popup->turnBlockColorGroup = PB::Colors<UIColorGroup>(rotator, 0, 5);
    PB::Button(rotator, "Context/rotate_cw", "Rotate Clockwise", 1, 0);
    PB::Button(rotator, "Context/rotate_ccw", "Rotate Counter Clockwise", 1, 1);
    PB::Closing(rotator, 2);

    GameObject* portal = b.Panel(PortalView, "Context/portal_title", 3);
    popup->portalColorGroup = PB::Colors<UIColorGroup>(portal, 0, 5);
    PB::Button(portal, "Context/flip", "Flip", 1, 0);
    PB::Closing(portal, 2);

    GameObject* gate = b.Panel(GateView, "Context/gate_title", 4);
    popup->gateColorGroup = PB::Colors<UIColorGroup>(gate, 0, 5);
    PB::Button(gate, "Context/open", "Set Open", 1, 0);
    PB::Button(gate, "Context/shut", "Set Close", 1, 1);
    PB::Button(gate, "Context/flip", "Flip", 2, 0);
    PB::Closing(gate, 3);

    GameObject* trigger = b.Panel(TriggerView, "Context/trigger_title", 4);
    popup->triggerColorGroup = PB::Colors<UIColorGroup>(trigger, 0, 5);
    // The group links the three toggles so that choosing one angle releases the others.
    auto* steps = trigger->AddComponent<engine::ui::ToggleGroup>();
    const std::array<const char*, 3> angleTerms = {"Context/angle_60", "Context/angle_120",
                                                   "Context/angle_180"};
    const std::array<void (*)(), 3> angleHandlers = {&OnTurnAngle60, &OnTurnAngle120, &OnTurnAngle180};
    for (int i = 0; i < 3; ++i) {
        // Three of these fit in a row: 12 + 3 * 108 + 2 * 8 = 352.
        const glm::vec2 size{108.f, 56.f};
        GameObject* go = PanelLayout::Element(trigger, std::string("Angle ") + std::to_string(i + 1),
                                              {0.f, 1.f}, PB::Cell(1, i, size.x), size)
                             ->gameObject();
        go->AddComponent<engine::ui::Image>()->color = {0.15f, 0.15f, 0.18f, 0.85f};
        auto* mark = PanelLayout::Cover(go, "Mark")->gameObject()->AddComponent<engine::ui::Image>();
        mark->color = UIColorGroup::SelectedColor;
        mark->raycastTarget = false;
        PanelLayout::TermLabel(go, "Caption", angleTerms[static_cast<std::size_t>(i)], {0.5f, 0.5f},
                               {0.f, 0.f}, size);
        auto* toggle = go->AddComponent<engine::ui::Toggle>();
        toggle->graphic = mark;
        toggle->SetGroup(steps);
        auto handler = angleHandlers[static_cast<std::size_t>(i)];
        // A toggle also reports when it is switched off, as happens to the old choice when another
        // is picked, so the handler runs just for the one that goes on. It is captured by value
        // because the local variable ends with the loop pass.
        toggle->onValueChanged.AddListener([handler](bool on) {
            if (on) handler();
        });
        // The order matters: toggle i stands for a TurnStep of i + 1 in GetContextType.
        popup->triggerStepToggles.emplace_back(toggle);
    }
    PB::Button(trigger, "Context/flip", "Flip", 2, 0);
    PB::Closing(trigger, 3);

    GameObject* train = b.Panel(TrainView, "Context/train_title", 3);
    for (int i = 0; i < 4; ++i) {
        // These events count from 0, unlike the colour buttons, and the number on the button is
        // the one sent.
        const std::string event = "Train" + std::to_string(i);
        GameObject* back =
            PanelLayout::Element(train, "Back " + event, {0.f, 1.f}, PB::Cell(0, i, PB::Small.x), PB::Small)
                ->gameObject();
        auto* backImage = back->AddComponent<engine::ui::Image>();
        // All four backs get the selected colour; SetTrainLink shows the choice by enabling one of
        // them.
        backImage->color = UIColorGroup::SelectedColor;
        backImage->raycastTarget = false;
        popup->trainLinkNumberBacks.emplace_back(backImage);
        PanelLayout::MakeButton(back, event, std::to_string(i), event, {0.5f, 0.5f}, {0.f, 0.f},
                                PB::Small - glm::vec2(12.f));
    }
    PB::Button(train, "Context/flip", "Flip", 1, 0);
    PB::Closing(train, 2);

    GameObject* factory = b.Panel(FactoryView, "Context/building_title", 2);
    PB::Button(factory, "Context/flip", "Flip", 0, 0);
    PB::Closing(factory, 1);

    // The paint colours open above the building's pop-up.
    GameObject* paint = b.Panel(PaintView, "Context/paint_title", 1);
    // Sends the same "Num" events as the other colour rows, so CheckEvent cannot tell the rows
    // apart; the editor's current context decides what a number means.
    popup->paintColorGroup = PB::Colors<PaintColorButtonGroup>(paint, 0, 4);

    GameObject* solo = b.Panel(SoloView, "Context/solo_title", 2);
    PB::Button(solo, "Context/rotate_cw", "Rotate Clockwise", 0, 0);
    PB::Button(solo, "Context/rotate_ccw", "Rotate Counter Clockwise", 0, 1);
    PB::Closing(solo, 1);

    for (auto& [name, panel] : b.panels) {
        // The rectangle is kept by view name so that ShowContextUIByType can find and place the
        // panel.
        popup->_panels.emplace_back(name, panel->GetComponent<engine::ui::RectTransform>());
        std::function<void()> onShow;
        // The track pop-up has work to do on opening. The other panels are bound with an empty
        // function.
        if (name == TrackView) onShow = [tc] { tc->OnShowContext(); };
        PanelView::BindIn(kCategory, name, panel, std::move(onShow));
    }
    // The backs were added after the component was created, so an Awake that ran at creation found
    // an empty list. This sets the mark on 0 now that they exist.
    popup->SetTrainLink(0);
    // Tells OnDestroy that the views were registered here and have to be unbound.
    popup->_bound = true;
    return popup;
}

void ContextPopup::Awake() {
    _inst = this;
    SetTrainLink(0);
}

void ContextPopup::OnDestroy() {
    // Views are registered by name, so an older pop-up must not unbind them once another instance
    // has taken over.
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound)
        for (const char* name : kAllViews) PanelView::UnbindIn(kCategory, name);
}

void ContextPopup::SetTrainLink(int num) {
    // Enables the back whose index equals num and disables the rest. A number outside the list
    // switches them all off.
    for (int i = 0; i < static_cast<int>(trainLinkNumberBacks.size()); ++i)
        if (auto* back = trainLinkNumberBacks[static_cast<std::size_t>(i)].Get()) back->SetEnabled(i == num);
}

void ContextPopup::_select(UIColorGroup* group, int index) {
    if (group) group->SetSelected(index);
}

// ---- which pop-up ----

ContextType ContextPopup::GetContextType(GameObject* targetObject) {
    // Decides by order, first match wins: solo object, train, rotatable block, trigger, track, and
    // then the kinds of station. It is more than a query, since it also sets the marks in the
    // pop-up to the object's present values. None means there is nothing to open.
    LandBlock* block = blockOfObject(targetObject);
    Land* land = Land::Inst;
    if (!block || !land || !block->Visible) return ContextType::None;
    // This lock covers trains, rotatable blocks, triggers and stations. Solo objects and plain
    // tracks are checked against layers of their own.
    const bool onTrackLocked = LayerManager::IsLocking(EditorLayer::OnTrack);
    // A solo object ends the search either way: if it may not be edited now, nothing else on its
    // block is offered.
    if (block->AttachObject->IsSolo())
        return designing() && !LayerManager::IsLocking(EditorLayer::SoloObjects) ? ContextType::Solo
                                                                                 : ContextType::None;
    if (Train* train = land->GetTrainAt(block->Coords)) {
        if (!train->CanModify() || onTrackLocked) return ContextType::None;
        // The buttons count one less than the parts, so a train of 3 parts marks button 2.
        if (_inst) _inst->SetTrainLink(static_cast<int>(train->Parts.size()) - 1);
        return ContextType::Train;
    }
    Station& station = *block->Station;
    if (station.IsEmpty()) {
        // A rotatable block comes before the track on it, so its pop-up opens even where the track
        // could be edited too.
        if (block->IsRotatable() && block->CanModifyRotatable()) {
            if (onTrackLocked) return ContextType::None;
            // Groups of rotatable blocks count from 1 and the colour row from 0: group 3 marks the
            // third colour, index 2.
            if (_inst) _select(_inst->turnBlockColorGroup.Get(), block->LogicGroup - 1);
            return ContextType::Rotator;
        }
        if (land->HasTrigger(block)) {
            TriggerObject* trigger = land->GetTrigger(block->Coords);
            if (_inst)
                for (int i = 0; i < static_cast<int>(_inst->triggerStepToggles.size()); ++i)
                    if (auto* t = _inst->triggerStepToggles[static_cast<std::size_t>(i)].Get())
                        t->SetIsOnWithoutNotify(trigger->TurnStep == i + 1);
            if (!trigger->CanModify() || onTrackLocked) return ContextType::None;
            if (_inst) _select(_inst->triggerColorGroup.Get(), trigger->LogicGroup - 1);
            return ContextType::Trigger;
        }
        const TrackObject* track = block->GetTrack();
        if (track && track->CanModify() && !LayerManager::IsLocking(EditorLayer::Track)) {
            // Static, so a value set earlier would carry over; it is cleared here before the track
            // pop-up opens.
            TrackContext::HideModifyUi = false;
            return ContextType::Track;
        }
        return ContextType::None;
    }
    if (!station.CanModify() || onTrackLocked) return ContextType::None;
    if (station.IsGate()) {
        // Gates keep their group in NumberPara1 counted from 0, so it is used as the index
        // directly, with no subtraction. Portals and paint buildings do the same below.
        if (_inst) _select(_inst->gateColorGroup.Get(), station.NumberPara1);
        return ContextType::Gate;
    }
    if (station.IsPortal()) {
        if (_inst) _select(_inst->portalColorGroup.Get(), station.NumberPara1);
        return ContextType::Portal;
    }
    if (station.IsWareHouse()) return ContextType::Store;
    if (station.IsPaint()) {
        if (_inst) _select(_inst->paintColorGroup.Get(), station.NumberPara1);
        return ContextType::Paint;
    }
    if (station.IsClockTower()) return ContextType::ClockTower;
    // Catalog may be null, so the pointer is tested before the text it points to.
    if (station.Catalog && *station.Catalog == "Factory") return ContextType::Factory;
    return ContextType::None;
}

// The object stored here is the one the commands act on and the pop-up is placed beside, so it has
// to be set before ShowContextUIByType is called.
void ContextPopup::SetContextBlockObject(GameObject* obj, ContextType contextType) {
    _contextBlockObject = obj;
    ObjectHighlightManager::ContextSetSelection(obj, contextType);
}

void ContextPopup::ShowContextUIByType(ContextType type) {
    PlatformManager::Vibrate(VibrationType::ShowContext);
    // Touch has panels of its own, so this branch returns before any of the registered views is
    // shown.
    if ((_inst && _inst->isTouchUI) || GameSceneLocal::IsTouchUI()) {
        TouchUX::ShowTouchContext(false);
        if (_inst) _inst->ActivateTouchPanel(type);
        return;
    }
    const char* view = viewOf(type);
    // Stops for types without a pop-up and for views that nobody has registered.
    if (!view || !engine::Views::IsRegistered(kCategory, view)) return;
    // Paint opens two views, the building pop-up and the colours. Most other types hide the
    // colours so that they do not linger from an earlier paint building; Portal leaves them as
    // they are.
    engine::Views::Show(kCategory, view, false);
    if (type == ContextType::Paint)
        engine::Views::Show(kCategory, PaintView, true);
    else if (type != ContextType::Portal)
        engine::Views::Hide(kCategory, PaintView, true);
    // Beside the object: to the right of its point on screen, kept on the canvas.
    engine::Camera* cam = engine::Camera::main();
    engine::ui::RectTransform* rt = _inst ? _inst->_panel(view) : nullptr;
    auto* canvas = rt ? engine::ui::Canvas::RootOf(rt->gameObject()) : nullptr;
    // The view is already showing at this point. Without a camera, canvas or target it just keeps
    // its last position.
    if (!cam || !rt || !canvas || !_contextBlockObject) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(_contextBlockObject->transform()->position());
    const glm::vec2 at = canvas->ScreenToCanvas(glm::vec2(screen));
    // The furthest the panel's corner may go with the whole panel still on the canvas. The lower
    // bound of 0 covers a panel larger than the canvas and keeps the clamp below from getting a
    // maximum under its minimum.
    const glm::vec2 room = glm::max(canvas->size() - rt->sizeDelta, glm::vec2(0.f));
    // Starts 80 to the right of the object and is centred on it in height. On a canvas 1920 wide,
    // a panel of 384 may reach x = 1536, so an object at x = 1700 asks for 1780 and gets 1536.
    rt->anchoredPosition = glm::clamp(at + glm::vec2(80.f, -rt->sizeDelta.y * 0.5f), glm::vec2(0.f), room);
    // The colours sit 8 above the top edge of the building pop-up, measured from its position
    // after clamping.
    if (engine::ui::RectTransform* paint = type == ContextType::Paint ? _inst->_panel(PaintView) : nullptr)
        paint->anchoredPosition = rt->anchoredPosition + glm::vec2(0.f, rt->sizeDelta.y + 8.f);
}

// Goes through all the panels, switching on the one whose types include the given type and
// switching off the others, so None closes them all. A panel that is not set is skipped.
void ContextPopup::ActivateTouchPanel(ContextType type) {
    using T = ContextType;
    struct Entry {
        GameObject* panel;
        std::array<T, 3> types;  // padded with None
    };
    const Entry panels[] = {
        {touchContextTrigger.Get(), {T::Trigger}},
        {touchContextTrack.Get(), {T::Track}},
        {touchContextTrain.Get(), {T::Train}},
        {touchContextPaint.Get(), {T::Paint}},
        {touchContextRotator.Get(), {T::Rotator}},
        {touchContextFactory.Get(), {T::Store, T::Factory, T::Manufacture}},
        {touchContextGate.Get(), {T::Portal, T::Gate}},
        {touchContextSolo.Get(), {T::Village, T::Solo}},
        {touchContextBlock.Get(), {T::Block}},
    };
    for (const Entry& e : panels)
        if (e.panel)
            e.panel->SetActive(type != T::None &&
                               std::find(e.types.begin(), e.types.end(), type) != e.types.end());
    // Touch panels are switched on directly, not through a view, so the call that the view makes
    // on opening has to be made here.
    if (type == T::Track && trackContext) trackContext->OnShowContext();
}

// Null when no panel of that name was built, as with a component that did not come from Build.
engine::ui::RectTransform* ContextPopup::_panel(std::string_view name) const {
    for (const auto& [n, rt] : _panels)
        if (n == name) return rt.Get();
    return nullptr;
}

void ContextPopup::HideAll(bool instantAction) {
    ++HideAllCount;
    // Views may be missing, for instance when the pop-up was not made by Build, so each is looked
    // up before it is hidden.
    for (const char* name : kAllViews)
        if (engine::Views::IsRegistered(kCategory, name)) engine::Views::Hide(kCategory, name, instantAction);
    if (GameSceneLocal::IsTouchUI()) TouchUX::HideTouchContext(instantAction);
}

// ---- events ----

bool ContextPopup::CheckEvent(const std::string& eventName) {
    // Returns true when the name belongs to the pop-up, even if OnContextButton then ignores it
    // because no context is open. The number is passed on as it stands, from 1, and the handlers
    // subtract 1 where they need an index.
    for (int i = 1; i <= 5; ++i)
        if (eventName == "Num " + std::to_string(i)) {
            OnContextButton("num", i);
            return true;
        }
    for (int i = 0; i <= 3; ++i)
        if (eventName == "Train" + std::to_string(i)) {
            OnContextButton("TrainLength", i);
            return true;
        }
    // Turns button names into the command words that the Do... handlers compare. Both spellings
    // have to match exactly, "Conner" included.
    static const std::array<std::pair<std::string_view, std::pair<const char*, int>>, 10> kButtons = {{
        {"Flip", {"Flip", 0}},
        {"Set Open", {"SetOpen", 0}},
        {"Set Close", {"SetClose", 0}},
        {"Rotate Clockwise", {"RotateClockWise", 0}},
        {"Rotate Counter Clockwise", {"RotateCounterClockWise", 0}},
        {"Context Route Straight", {"TrackStraight", 0}},
        {"Context Route Conner", {"TrackConner", 0}},
        {"manufacture cube", {"ManufactureType", 0}},
        {"manufacture pyramid", {"ManufactureType", 1}},
        {"Input Number", {"InputNumber", 0}},
    }};
    for (const auto& [name, call] : kButtons)
        if (eventName == name) {
            OnContextButton(call.first, call.second);
            return true;
        }
    // Comes before the plain "Context Remove" below, so that on touch the event goes to TouchUX
    // and not to EditorCore.
    if (GameSceneLocal::IsTouchUI() && CheckTouchEvent(eventName)) return true;
    if (eventName == "Context Remove") {
        // Copied before the context is left, so the removal does not depend on what
        // ForceExitContext does to the stored object.
        GameObject* target = _contextBlockObject;
        EditorUIManager::ForceExitContext();
        MainToolPanel::ShowToolBar(false);
        // A press on the pop-up arms no undo step of its own; the removal gets one so it can be undone.
        if (LandBlock* block = target ? target->GetComponent<LandBlock>() : nullptr) {
            EditorCore::CheckHistoryOnClickLMB();
            EditorCore::ToolErase(block, true);
            EditorCore::CheckHistoryOnReleaseLMB();
        }
        return true;
    }
    if (eventName == "Close Context") {
        EditorUIManager::ForceExitContext();
        return true;
    }
    return false;
}

bool ContextPopup::CheckTouchEvent(const std::string& eventName) {
    static const std::array<std::pair<std::string_view, void (*)()>, 5> kTouch = {{
        {"Context Raise Block", &TouchUX::ContextBlockRaise},
        {"Context Lower Block", &TouchUX::ContextBlockLower},
        {"Touch Context Block", &TouchUX::OnUIContextLayerButtonBlock},
        {"Touch Context Attach", &TouchUX::OnUIContextLayerButtonAttach},
        {"Touch Context Track", &TouchUX::OnUIContextLayerButtonTrack},
    }};
    // False lets CheckEvent go on to the names it handles itself, such as "Close Context".
    for (const auto& [name, call] : kTouch)
        if (eventName == name) {
            call();
            return true;
        }
    if (eventName != "Context Remove") return false;
    // Removal comes first here and the context is left afterwards, the other way round from
    // CheckEvent, since this call is given no target to work on.
    TouchUX::ContextBlockRemove();
    EditorUIManager::ForceExitContext();
    return true;
}

// Looks at the stored object alone, without the search for an owner that GetContextType makes. For
// an object that is not itself a block this is null and the handlers that ask for a block return.
LandBlock* ContextPopup::_block() {
    return _contextBlockObject ? _contextBlockObject->GetComponent<LandBlock>() : nullptr;
}

void ContextPopup::OnContextButton(const std::string& eventString, int eventIndex) {
    // Events that arrive after the context was left, or without a target, are dropped.
    if (!EditorCore::IsInState(EditorState::Context) || !_contextBlockObject) return;
    // The editor's current context picks the handler, not the panel that was pressed. "Num 3"
    // arrives as "num" and 3: for a gate it sets group 2, for a trigger group 3.
    switch (EditorCore::CurrContext) {
        case ContextType::Track:
        case ContextType::Rotator:
            DoTrackContextEvent(eventString, eventIndex);
            break;
        case ContextType::Portal:
            DoPortalContextEvent(eventString, eventIndex);
            break;
        case ContextType::Gate:
            DoGateContextEvent(eventString, eventIndex);
            break;
        case ContextType::Trigger:
            DoTriggerContextEvent(eventString, eventIndex);
            break;
        case ContextType::Train:
            DoTrainContextEvent(eventString, eventIndex);
            break;
        case ContextType::Store:
            DoStoreContextEvent(eventString, eventIndex);
            break;
        case ContextType::ClockTower:
            DoClockTowerContextEvent(eventString, eventIndex);
            break;
        case ContextType::Solo:
            DoSoloObjectContextEvent(eventString, eventIndex);
            break;
        case ContextType::Factory:
            DoFactoryContextEvent(eventString, eventIndex);
            break;
        case ContextType::Block:
            engine::Log::Debug("block");
            break;
        default:
            break;
    }
    // Runs after any command that got past the first check, even if the handler found nothing to
    // do.
    LevelManager::CleanAutomatonPass();
}

// Shared by tracks and rotatable blocks. The colour numbers come from the rotator pop-up, as the
// track pop-up has no colour row.
void ContextPopup::DoTrackContextEvent(const std::string& e, int index) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "num") {
        // The number goes in from 1, and the mark uses one less, which agrees with how
        // GetContextType reads LogicGroup.
        EditorCore::ChangeBlockRotatable(block, index);
        if (_inst) _select(_inst->turnBlockColorGroup.Get(), index - 1);
    } else if (e == "RotateClockWise" || e == "RotateCounterClockWise") {
        const TrackObject* track = block->GetTrack();
        // A block without a track passes this check, so an empty rotatable block can still be
        // turned.
        if (track && !track->CanModify()) {
            engine::Log::Debug("ContextPopup: the track may not be turned");
            return;
        }
        // 1 turns clockwise and -1 turns the other way.
        EditorCore::RotateTrack(block, e == "RotateClockWise" ? 1 : -1);
    } else if (e == "TrackStraight" || e == "TrackConner") {
        // The command word itself is handed on to name the wanted shape, so renaming it in
        // CheckEvent affects ChangeTrack too.
        EditorCore::ChangeTrack(_contextBlockObject, e);
    }
}

void ContextPopup::DoPortalContextEvent(const std::string& e, int index) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "num") {
        // Portal groups count from 0: the button "Num 4" sets group 3 and marks index 3.
        EditorCore::SetBlockGroup(block, index - 1);
        if (_inst) _select(_inst->portalColorGroup.Get(), index - 1);
    } else if (e == "Flip") {
        EditorCore::FlipStation(block);
    }
}

void ContextPopup::DoGateContextEvent(const std::string& e, int index) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "num") {
        EditorCore::SetBlockGroup(block, index - 1);
        if (_inst) _select(_inst->gateColorGroup.Get(), index - 1);
    } else if (e == "Flip") {
        EditorCore::FlipStation(block);
    } else if (e == "SetOpen" || e == "SetClose") {
        // Both commands end in one call; the comparison yields true for open and false for close.
        EditorCore::ChangeStationOpenState(block, e == "SetOpen");
    }
}

void ContextPopup::DoTriggerContextEvent(const std::string& e, int index) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "num") {
        // Trigger groups count from 1, unlike those of gates and portals, so the number is passed
        // unchanged and just the mark is shifted.
        EditorCore::SetBlockGroup(block, index);
        if (_inst) _select(_inst->triggerColorGroup.Get(), index - 1);
    } else if (e == "Flip") {
        EditorCore::FlipTrigger(block);
    } else if (e == "TurnAngle") {
        EditorCore::ChangeTriggerTurnAngle(block, index);
    }
}

void ContextPopup::DoTrainContextEvent(const std::string& e, int index) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "Flip") {
        EditorCore::FlipTrain(block);
    } else if (e == "TrainLength") {
        // The mark is moved directly, as GetContextType refreshes it just when the context is
        // determined again.
        if (_inst) _inst->SetTrainLink(index);
        EditorCore::ChangeTrainLengthOnBlock(block, index);
    }
}

void ContextPopup::DoStoreContextEvent(const std::string& e, int) {
    // A store can be flipped and nothing else; other commands fall through without effect.
    if (LandBlock* block = _block(); block && e == "Flip") EditorCore::FlipStation(block);
}

void ContextPopup::DoClockTowerContextEvent(const std::string& e, int) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "Flip")
        EditorCore::FlipStation(block);
    else if (e == "SetOpen" || e == "SetClose")
        EditorCore::ChangeStationOpenState(block, e == "SetOpen");
}

// Works on the stored object directly, so unlike the other handlers it does not need a LandBlock
// on it.
void ContextPopup::DoSoloObjectContextEvent(const std::string& e, int) {
    if (e == "RotateClockWise")
        EditorCore::RotateSolo(_contextBlockObject, 1);
    else if (e == "RotateCounterClockWise")
        EditorCore::RotateSolo(_contextBlockObject, -1);
}

void ContextPopup::DoFactoryContextEvent(const std::string& e, int index) {
    LandBlock* block = _block();
    if (!block) return;
    if (e == "num") {
        EditorCore::SetPaintColor(_contextBlockObject, index - 1);
        if (_inst) _select(_inst->paintColorGroup.Get(), index - 1);
    } else if (e == "Flip") {
        EditorCore::FlipStation(block);
    }
}

}  // namespace TamselPuzzle
