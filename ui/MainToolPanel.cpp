// The tool catalog's layout, its catalog toggles and scroll tracking, badges and tool visibility.
#include "ui/MainToolPanel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Views.h"
#include "levels/GameSceneLocal.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "ui/ControlHint.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ResourceNumberButton.h"
#include "ui/ResourceUIObject.h"
#include "ui/ToolIcon.h"
#include "ui/ToolTipArea.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/Def.h"

namespace TamselPuzzle {

namespace {

using Kind = ToolIcon::Kind;
using Cat = MainToolPanel::Catalog;

// The index of a name is its Catalog value, so the order here must follow the enum. The names also
// build the localization terms, the object names and the key by which OnClickCatalogToggle finds
// its catalog.
constexpr const char* kCatalogNames[] = {"track", "train",   "factory",  "crane",
                                         "block", "village", "creature", "weather"};
// Cell width and height of a tool, height of a catalog's header and width of the list. Two columns
// start at x 4 and 120; with buttons 8 narrower than their cell, the right one ends at 228 of the
// 244.
constexpr float kToolW = 116.f, kToolH = 104.f, kHeaderH = 40.f, kListW = 244.f;

// One button of the list. The event serves as object name, as the button's event string and as the
// key for its tool type; the term feeds both caption and tooltip. A res of None keeps the button
// out of the resource handling, and badge asks for a number button on it.
struct ToolEntry {
    std::string event;
    std::string term;
    ResType res;
    Kind icon;
    glm::vec4 tile;
    bool badge;
};

constexpr glm::vec4 kWood{0.78f, 0.62f, 0.42f, 1.f};
constexpr glm::vec4 kGrass{0.45f, 0.7f, 0.4f, 1.f};
constexpr glm::vec4 kSky{0.5f, 0.68f, 0.88f, 1.f};
constexpr glm::vec4 kSand{0.9f, 0.8f, 0.55f, 1.f};

// The order of the entries is the order on screen, filled left to right and then down, and the
// number of entries sets the height of the catalog's box.
std::vector<ToolEntry> ToolsOf(Cat c) {
    std::vector<ToolEntry> t;
    switch (c) {
        case Cat::Track:
            // The six track tools draw on the same resource, so the first one alone carries the
            // badge.
            t = {{"Track Create Mode", "Editor/tool_track_draw", ResType::Track, Kind::Track, kWood, true},
                 {"single_straight", "Editor/tool_straight", ResType::Track, Kind::Track, kWood, false},
                 {"single_conner", "Editor/tool_curve", ResType::Track, Kind::Curve, kWood, false},
                 {"single_slope", "Editor/tool_slope", ResType::Track, Kind::Slope, kWood, false},
                 {"single_slope_conner1", "Editor/tool_slope_curve_left", ResType::Track, Kind::Curve, kWood,
                  false},
                 {"single_slope_conner2", "Editor/tool_slope_curve_right", ResType::Track, Kind::Curve, kWood,
                  false}};
            break;
        case Cat::Train:
            t = {{"Train", "Editor/tool_train", ResType::Train, Kind::Train, kSky, true}};
            break;
        case Cat::Factory: {
            t = {{"manufacture_a", "Editor/tool_producer_prism", ResType::ProduceA, Kind::Building, kSand,
                  true},
                 {"manufacture_b", "Editor/tool_producer_pyramid", ResType::ProduceB, Kind::Building, kSand,
                  true}};
            static constexpr std::pair<const char*, ResType> kShops[] = {
                {"Editor/tool_shop_scale", ResType::Scale},      {"Editor/tool_shop_squash", ResType::Squash},
                {"Editor/tool_shop_pull", ResType::Pull},        {"Editor/tool_shop_polish", ResType::Polish},
                {"Editor/tool_shop_cut", ResType::Cut},          {"Editor/tool_shop_paint", ResType::Paint},
                {"Editor/tool_shop_subtract", ResType::Subtract}};
            int n = 1;
            // The event number comes from the position in kShops: Scale becomes factory1 and
            // Subtract factory7. Inserting an entry in the middle would therefore rename the ones
            // after it.
            for (const auto& [term, res] : kShops)
                t.push_back({"factory" + std::to_string(n++), term, res, Kind::Building, kSand, true});
            t.push_back({"assembly", "Editor/tool_assembly", ResType::Assembly, Kind::Building, kSand, true});
            break;
        }
        case Cat::Crane:
            t = {
                {"Add Trigger", "Editor/tool_trigger", ResType::Trigger, Kind::Crane, kSky, true},
                {"Set Active Block", "Editor/tool_turn_block", ResType::ActiveBlock, Kind::Block, kSky, true},
                {"Gate", "Editor/tool_gate", ResType::Gate, Kind::Crane, kSky, true},
                {"Portal", "Editor/tool_portal", ResType::Portal, Kind::Crane, kSky, true},
                {"ClockTower", "Editor/tool_clock_tower", ResType::ClockTower, Kind::Crane, kSky, true},
                {"Warehouse", "Editor/tool_warehouse", ResType::Warehouse, Kind::Building, kSky, true}};
            break;
        case Cat::Block:
            t = {{"Tool Raise Block", "Editor/tool_block_raise", ResType::None, Kind::BlockUp, kGrass, false},
                 {"Tool Lower Block", "Editor/tool_block_lower", ResType::None, Kind::BlockDown, kGrass,
                  false},
                 {"Tool Earth Block", "Editor/tool_block_earth", ResType::None, Kind::Block, kGrass, false},
                 {"Tool Water Block", "Editor/tool_block_water", ResType::None, Kind::Block, kSky, false},
                 {"Tool Show Block", "Editor/tool_block_show", ResType::None, Kind::Block, kWood, false},
                 {"Tool Hide Block",
                  "Editor/tool_block_hide",
                  ResType::None,
                  Kind::Block,
                  {0.5f, 0.5f, 0.5f, 1.f},
                  false}};
            break;
        case Cat::Village:
            // These buttons share one term, so caption and tooltip are the same and the event name
            // alone tells them apart.
            for (int i = 1; i <= 23; ++i)
                t.push_back({"village" + std::to_string(i), "Editor/tool_village", ResType::None,
                             Kind::Village, kGrass, false});
            break;
        case Cat::Creature:
            for (int i = 1; i <= 12; ++i)
                t.push_back({"creature" + std::to_string(i), "Editor/tool_creature", ResType::None,
                             Kind::Creature, kGrass, false});
            for (int i = 1; i <= 4; ++i)
                t.push_back({"creature_human" + std::to_string(i), "Editor/tool_human", ResType::None,
                             Kind::Creature, kSand, false});
            break;
        case Cat::Weather:
            // Not tools: each button sets the map's weather at once.
            t = {{"Weather Normal", "Editor/weather_normal", ResType::None, Kind::Block, kGrass, false},
                 {"Weather Desert", "Editor/weather_desert", ResType::None, Kind::Block, kSand, false},
                 {"Weather Snow",
                  "Editor/weather_snow",
                  ResType::None,
                  Kind::Block,
                  {0.95f, 0.97f, 1.f, 1.f},
                  false}};
            break;
    }
    return t;
}

// A label showing a term, with an optional number after it.
engine::ui::Text* TermText(engine::GameObject* parent, const char* name, const std::string& term,
                           glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, float fontSize) {
    auto* text = PanelLayout::Label(parent, name, "", anchor, pos, size);
    text->fontSize = fontSize;
    text->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return text;
}

// The tool a button chooses, for its highlight frame.
ToolType ToolOfButton(const std::string& event) {
    // This name is matched before the lookup. A name that Name2ToolType rejects with an exception
    // becomes None, which OnToolChanged treats as a button without a highlight, so such a button
    // can stay in the list.
    if (event == "Track Create Mode") return ToolType::TrackCreate;
    try {
        return Def::Name2ToolType(event);
    } catch (const std::exception&) {
        return ToolType::None;
    }
}

// A test run inside the editor counts as playing, so the editing tools and solution marks go away
// during it.
bool EditingOutsideTest() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}

// Builds one tool button with its highlight frame, icon, caption and tooltip. It appends the frame
// to boxes, which OnToolChanged walks later, and a number button to badges if the entry asks for
// one. The position is measured from the parent's top left corner, so y values go negative
// downwards.
engine::GameObject* ToolButton(engine::GameObject* parent, const ToolEntry& e, glm::vec2 pos,
                               std::vector<ResourceNumberButton*>& badges,
                               std::vector<ToolHighlightBox*>& boxes, ToolType tool) {
    engine::ui::Button* b =
        PanelLayout::MakeButton(parent, e.event, "", e.event, {0.f, 1.f}, pos, {kToolW - 8.f, kToolH - 8.f});
    engine::GameObject* go = b->gameObject();
    auto* frame = PanelLayout::Cover(go, "Highlight")->gameObject();
    auto* frameImage = frame->AddComponent<engine::ui::Image>();
    frameImage->color = {0.95f, 0.85f, 0.3f, 0.35f};
    // The frame covers the whole button and would otherwise lie in the way of its clicks.
    frameImage->raycastTarget = false;
    auto* box = frame->AddComponent<ToolHighlightBox>();
    box->toolType = tool;
    frame->SetActive(false);
    boxes.push_back(box);
    auto* icon = PanelLayout::Element(go, "Icon", {0.5f, 1.f}, {0.f, -6.f}, {58.f, 58.f})
                     ->gameObject()
                     ->AddComponent<ToolIcon>();
    icon->kind = e.icon;
    icon->tile = e.tile;
    TermText(go, "Caption", e.term, {0.5f, 0.f}, {0.f, 4.f}, {kToolW - 10.f, 30.f}, 18.f);
    go->AddComponent<ToolTipArea>()->term = e.term;
    if (e.badge) badges.push_back(ResourceNumberButton::Build(go, e.res));
    return go;
}

}  // namespace

// Lays out the view 330 wide: catalog toggles from x 8 to 72, the list from 78 to 322. The boxes
// are stacked first, because the content height is their sum, and the toggles come after them.
// Both loops run over the same catalog index, which ties catalogBoxes and catalogToggles together.
MainToolPanel* MainToolPanel::Build(engine::GameObject* canvas, bool touch) {
    auto* holder =
        PanelLayout::Cover(canvas, touch ? "Tool Panel Holder" : "Main Tool Bar Holder")->gameObject();
    auto* panel = holder->AddComponent<MainToolPanel>();
    panel->isTouch = touch;
    // The desktop bar stands on the right, below the corner panel (the goal list and the system bar hold
    // the left); the touch panel on the left, where it folds away.
    auto* viewRect = touch
                         ? PanelLayout::Element(holder, kTouchView, {0.f, 0.f}, {0.f, 16.f}, {330.f, 824.f})
                         : PanelLayout::Element(holder, kMouseView, {1.f, 0.f}, {-8.f, 16.f}, {330.f, 824.f});
    panel->_rect = viewRect;
    engine::GameObject* view = viewRect->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.05f, 0.05f, 0.07f, 0.6f};

    // The scroll list of catalog boxes.
    auto* listRect = PanelLayout::Element(view, "Tool List", {0.f, 1.f}, {78.f, -8.f}, {kListW, 700.f});
    auto* scroll = listRect->gameObject()->AddComponent<engine::ui::ScrollRect>();
    listRect->gameObject()->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.2f};
    scroll->horizontal = false;
    auto* content =
        PanelLayout::Element(listRect->gameObject(), "Content", {0.5f, 1.f}, {0.f, 0.f}, {kListW, 100.f});
    scroll->content = content;
    panel->scrollbar = scroll;
    panel->contentArea = content;
    panel->mainToolBarButtonGroup = content->gameObject();

    float top = 0.f;
    for (int c = 0; c < CatalogCount; ++c) {
        const std::vector<ToolEntry> tools = ToolsOf(static_cast<Cat>(c));
        // Rounds up to whole rows of two: the 10 factory tools take 5 rows and a box of 40 + 5 *
        // 104 = 560, the single train takes 1 row and 144. The maximum keeps room for one row in a
        // catalog without tools.
        const int rows = static_cast<int>((tools.size() + 1) / 2);
        const float h = kHeaderH + std::max(rows, 1) * kToolH;
        // The box is placed by its centre. Track is 352 high and sits at -176; Train starts at
        // 352, is 144 high and sits at -424. _scrollTo and OnScroll work the top edge back out of
        // these two values, so they depend on this centre placement.
        auto* box = PanelLayout::Element(content->gameObject(), std::string("Box ") + kCatalogNames[c],
                                         {0.5f, 1.f}, {0.f, -(top + h * 0.5f)}, {kListW, h});
        box->pivot = {0.5f, 0.5f};
        panel->catalogBoxes[c] = box;
        TermText(box->gameObject(), "Header", std::string("Editor/catalog_") + kCatalogNames[c], {0.f, 1.f},
                 {8.f, -4.f}, {kListW - 16.f, kHeaderH - 8.f}, 22.f)
            ->alignment = engine::ui::TextAnchor::MiddleLeft;
        std::vector<ResourceUIObject*> catalogTools;
        for (size_t i = 0; i < tools.size(); ++i) {
            // Index 3 is the right column of the second row: x = 4 + 116 = 120 and y = -(40 + 104)
            // = -144.
            const glm::vec2 pos{4.f + static_cast<float>(i % 2) * kToolW,
                                -(kHeaderH + static_cast<float>(i / 2) * kToolH)};
            const ToolType tool = ToolOfButton(tools[i].event);
            engine::GameObject* go = ToolButton(box->gameObject(), tools[i], pos, panel->_allResNumButtons,
                                                panel->_toolHighlightBoxes, tool);
            // Tools with a resource decide their own visibility through ResourceUIObject. The
            // others go into one of four lists that UpdateToolVisible switches together; a tool
            // without a resource from a catalog not named below lands in creatureTools.
            if (tools[i].res != ResType::None) {
                auto* res = go->AddComponent<ResourceUIObject>();
                res->type = tools[i].res;
                panel->resourceUiObjects.push_back(res);
                catalogTools.push_back(res);
            } else {
                auto& list = c == static_cast<int>(Cat::Block)     ? panel->blockTools
                             : c == static_cast<int>(Cat::Village) ? panel->villageTools
                             : c == static_cast<int>(Cat::Weather) ? panel->weatherTools
                                                                   : panel->creatureTools;
                list.push_back(go);
            }
        }
        // The gap takes the slot after the last tool and receives the catalog's resource tools,
        // collected above. Train has a single tool and gets no gap.
        if (!catalogTools.empty() && tools.size() > 1) {
            // The blank that keeps an odd row of a level's tools even.
            auto* gap = PanelLayout::Element(box->gameObject(), "Tool Gap", {0.f, 1.f},
                                             {4.f + static_cast<float>(tools.size() % 2) * kToolW,
                                              -(kHeaderH + static_cast<float>(tools.size() / 2) * kToolH)},
                                             {kToolW - 8.f, kToolH - 8.f});
            auto* res = gap->gameObject()->AddComponent<ResourceUIObject>();
            res->isToolGap = true;
            res->catalogToolUiList = catalogTools;
            panel->resourceUiObjects.push_back(res);
        }
        // Relies on the editor catalogs standing at the end of the enum, from Block on. The box is
        // collected here and the matching toggle further down, so that SetLevelMode can switch off
        // both.
        if (c >= static_cast<int>(Cat::Block)) panel->editorOnlyCatalogs.push_back(box->gameObject());
        top += h;
    }
    // The sum of the box heights, which is what the list scrolls through: 4168 for the present
    // tools, seen through a window of 700.
    content->sizeDelta = {kListW, top};

    // One toggle per catalog down the left edge.
    auto* group = view->AddComponent<engine::ui::ToggleGroup>();
    for (int c = 0; c < CatalogCount; ++c) {
        auto* rt = PanelLayout::Element(view, std::string("Catalog ") + kCatalogNames[c], {0.f, 1.f},
                                        {8.f, -8.f - static_cast<float>(c) * 72.f}, {64.f, 64.f});
        rt->gameObject()->AddComponent<engine::ui::Image>()->color = {0.2f, 0.2f, 0.25f, 0.95f};
        auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
        auto* on = PanelLayout::Element(rt->gameObject(), "On", {0.f, 0.5f}, {0.f, 0.f}, {6.f, 64.f})
                       ->gameObject()
                       ->AddComponent<engine::ui::Image>();
        on->color = {0.95f, 0.85f, 0.3f, 1.f};
        on->raycastTarget = false;
        toggle->graphic = on;
        toggle->SetGroup(group);
        TermText(rt->gameObject(), "Caption", std::string("Editor/catalog_") + kCatalogNames[c], {0.5f, 0.5f},
                 {0.f, 0.f}, {64.f, 64.f}, 16.f);
        const std::string name = kCatalogNames[c];
        // The toggle going off reports as well, and is ignored, so a change of catalog is handled
        // once. The name is captured by value because the listener outlives this pass of the loop.
        toggle->onValueChanged.AddListener([panel, name](bool isOn) {
            if (isOn) panel->OnClickCatalogToggle(name);
        });
        panel->catalogToggles[c] = toggle;
        if (c >= static_cast<int>(Cat::Block)) panel->editorOnlyCatalogs.push_back(rt->gameObject());
    }
    // The vertical part of the scroll position runs from 1 at the top to 0 at the bottom.
    scroll->onValueChanged.AddListener([panel](glm::vec2 v) { panel->OnScroll(v.y); });

    // Erase and the solution marks, below the list.
    const ToolEntry erase{"Tool Erase", "Editor/tool_erase",        ResType::None,
                          Kind::Erase,  {0.85f, 0.85f, 0.85f, 1.f}, false};
    const ToolEntry mark{"Solution Mark", "Editor/tool_mark",         ResType::None,
                         Kind::Mark,      {0.85f, 0.85f, 0.85f, 1.f}, false};
    const ToolEntry unmark{"Solution Unmark", "Editor/tool_unmark",       ResType::None,
                           Kind::UnMark,      {0.85f, 0.85f, 0.85f, 1.f}, false};
    // ToolButton wants a list for badges; the three entries ask for none, so this one stays empty.
    // Their frames do join the highlight boxes of the panel.
    std::vector<ResourceNumberButton*> none;
    panel->eraseButton =
        ToolButton(view, erase, {78.f, -716.f}, none, panel->_toolHighlightBoxes, ToolType::Erase);
    panel->solutionMarkButton = ToolButton(view, mark, {78.f + kToolW * 0.7f, -716.f}, none,
                                           panel->_toolHighlightBoxes, ToolType::Mark);
    panel->solutionUnMarkButton = ToolButton(view, unmark, {78.f + kToolW * 1.4f, -716.f}, none,
                                             panel->_toolHighlightBoxes, ToolType::UnMark);
    // ToolButton made them 108 wide, too wide for a step of 81.2. Narrowed to 75.2 they stand at x
    // 78, 159.2 and 240.4, and the last ends at 315.6, inside the view.
    for (auto* b :
         {panel->eraseButton.Get(), panel->solutionMarkButton.Get(), panel->solutionUnMarkButton.Get()})
        b->GetComponent<engine::ui::RectTransform>()->sizeDelta = {kToolW * 0.7f - 6.f, kToolH - 8.f};

    // The tooltip, over the list.
    auto* tip = PanelLayout::Label(holder, "Tool Tip", "", {0.f, 0.f}, {0.f, 0.f}, {260.f, 40.f});
    tip->gameObject()->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.8f};
    // The tip must not catch the pointer, or it could end the hover that opened it.
    tip->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    tip->gameObject()->SetActive(false);
    panel->_tip = tip;

    // The two layouts are bound under different view names, and OnDestroy picks the name by the
    // same isTouch flag. The desktop bar passes true as last argument, as the info bar does for a
    // view present from the start.
    if (touch)
        PanelView::Bind(kTouchView, view);
    else
        PanelView::Bind(kMouseView, view, {}, true);
    if (!panel->isTouch) ControlHint::Build(canvas);
    // The static functions work on the panel built last.
    _inst = panel;
    return panel;
}

void MainToolPanel::Start() {
    // With None no frame matches, so the highlights start switched off.
    OnToolChanged(ToolType::None);
    // The list starts at the top, with its first toggle lit.
    StartRoutine([](MainToolPanel* self) -> engine::Routine {
        // The routine gets the panel as a parameter and not as a capture: the lambda object is a
        // temporary that is gone after this call, while parameters are kept in the coroutine's own
        // frame across the wait.
        co_await engine::RealSeconds(1.f);
        if (self->scrollbar) self->scrollbar->SetVerticalNormalizedPosition(1.f);
        self->OnScroll(1.f);
        // OnScroll does nothing if Track is already the current catalog, which would leave its
        // toggle unlit, so the toggle is set directly as well.
        self->_setCurrent(static_cast<int>(Cat::Track), true);
    }(this));
}

void MainToolPanel::OnDestroy() {
    // An older panel that was replaced leaves the shared pointer and the view binding alone.
    if (_inst != this) return;
    _inst = nullptr;
    PanelView::Unbind(isTouch ? kTouchView : kMouseView);
}

void MainToolPanel::OnToolChanged(ToolType tool) {
    if (_inst) {
        // Buttons that stand for the same tool type light up together. A frame whose own type is
        // None stays off even while the tool is None, since equality alone would light it.
        for (ToolHighlightBox* b : _inst->_toolHighlightBoxes)
            b->gameObject()->SetActive(tool != ToolType::None && b->toolType != ToolType::None &&
                                       b->toolType == tool);
    }
    // The hint is told of the change even without a panel, but only while the mouse interface is
    // in use.
    if (GameSceneLocal::IsMouseUI()) ControlHint::OnMouseToolChanged(tool);
}

void MainToolPanel::ResourceNumberButtons_Update() {
    // Counted before the check for a panel, so the number tells the calls and not the refreshes
    // done.
    ++UpdateCount;
    if (!_inst) return;
    for (ResourceNumberButton* b : _inst->_allResNumButtons) b->UpdateState();
}

void MainToolPanel::ResourceNumberButtons_Snap() {
    engine::Log::Debug("MainToolPanel.ResourceNumberButtons_Snap");
    if (!_inst) return;
    // Badges inside the scroll view and badges of hidden buttons are passed over.
    for (ResourceNumberButton* b : _inst->_allResNumButtons)
        if (!b->InScrollView && b->gameObject()->activeInHierarchy()) b->SnapToToolButtonPos();
}

bool MainToolPanel::ShowView_Mouse(bool instant) {
    engine::Views::Show("General", kMouseView, instant);
    return true;
}
bool MainToolPanel::HideView_Mouse(bool instant) {
    engine::Views::Hide("General", kMouseView, instant);
    return true;
}
bool MainToolPanel::ShowView_Touch(bool instant) {
    engine::Views::Show("General", kTouchView, instant);
    // Puts the panel back at its unfolded position, without touching _folded; clearing that flag
    // is the work of ResetFold.
    if (_inst && _inst->isTouch && _inst->_rect) _inst->_rect->anchoredPosition.x = 0.f;
    return true;
}
bool MainToolPanel::HideView_Touch(bool instant) {
    engine::Views::Hide("General", kTouchView, instant);
    return true;
}
void MainToolPanel::ResetFold() {
    if (!_inst) return;
    _inst->_folded = false;
    _inst->_applyFoldPosition();
}

void MainToolPanel::UpdateSolutionMarkButtonsVisible() {
    // On the touch panel this leaves the mark buttons as they are, while HideSolutionMarkButtons
    // works for both layouts.
    if (!_inst || _inst->isTouch) return;
    const bool shown = EditingOutsideTest();
    for (auto* b : {_inst->solutionMarkButton.Get(), _inst->solutionUnMarkButton.Get()})
        if (b) b->SetActive(shown);
}
void MainToolPanel::HideSolutionMarkButtons() {
    if (!_inst) return;
    for (auto* b : {_inst->solutionMarkButton.Get(), _inst->solutionUnMarkButton.Get()})
        if (b) b->SetActive(false);
}

void MainToolPanel::UpdateToolVisible() {
    if (!_inst) return;
    // The resource tools are asked one by one, as each holds its own resource type; the tools
    // without a resource follow the editing state as a block.
    for (ResourceUIObject* r : _inst->resourceUiObjects) r->UpdateVisible();
    const bool editing = EditingOutsideTest();
    for (auto* list : {&_inst->weatherTools, &_inst->villageTools, &_inst->creatureTools, &_inst->blockTools})
        for (engine::GameObject* g : *list) g->SetActive(editing);
}

// Decides whether the bar is shown at all. The editor gets it in any case; other modes get it if
// at least one tool is left visible. The result stays in _hasToolInToolBar, which ShowToolBar
// reads later to refuse an empty bar in level mode.
void MainToolPanel::CheckToolBarVisible() {
    engine::Log::Debug("MainToolPanel.CheckToolBarVisible");
    if (!_inst) return;
    _inst->_hasToolInToolBar = false;
    // Must come before the loop below, which reads the active flags set here.
    UpdateToolVisible();
    if (LevelManager::IsEditorMode()) {
        ShowView_Mouse(true);
        ShowView_Touch(true);
        return;
    }
    for (ResourceUIObject* r : _inst->resourceUiObjects) {
        // A gap is a blank and does not count as a tool. activeSelf is the button's own flag;
        // activeInHierarchy would be false for tools in a bar that is hidden at the moment.
        if (!r->isToolGap && r->gameObject()->activeSelf()) {
            _inst->_hasToolInToolBar = true;
            break;
        }
    }
    if (_inst->_hasToolInToolBar)
        ShowToolBar(true);
    else
        HideView_Mouse(true);
}

void MainToolPanel::CheckAndSetToolPanelVisibleNextFrame() {
    if (!_inst) return;
    _inst->StartRoutine([]() -> engine::Routine {
        co_await engine::NextFrame();
        // Asked after the wait and not before it, because a run may have started in the meantime
        // and the bar should then be left alone.
        if (AutomatonSystem::IsStopped()) CheckToolBarVisible();
    }());
}

void MainToolPanel::ShowToolBar(bool instantAction) {
    // In level mode the flag from the last CheckToolBarVisible decides. Without a panel both views
    // are requested, since the layout is not known.
    if (LevelManager::IsLevelMode() && _inst && !_inst->_hasToolInToolBar) return;
    if (!_inst || !_inst->isTouch) ShowView_Mouse(instantAction);
    if (!_inst || _inst->isTouch) ShowView_Touch(instantAction);
}

// Estimates how many rows of tools the level offers. A resource counts once however many of it
// there are, and the factory and crane tools pair up two to a row.
int MainToolPanel::ToggleRows() {
    auto u = [](ResType t) { return LevelManager::GetUsableRes(t) ? 1 : 0; };
    int f = 0, c = 0;
    for (ResType t : {ResType::ProduceA, ResType::ProduceB, ResType::Squash, ResType::Cut, ResType::Pull,
                      ResType::Polish, ResType::Paint, ResType::Subtract, ResType::Assembly})
        f += u(t);
    for (ResType t :
         {ResType::Trigger, ResType::ActiveBlock, ResType::Gate, ResType::Portal, ResType::Warehouse})
        c += u(t);
    // Adding 1 before halving rounds up. With track, train, 3 factory and 4 crane tools this gives
    // 1 + 1 + 2 + 2 = 6, just enough for UpdateToggleVisibleWithLevel to keep the toggles.
    return u(ResType::Track) + u(ResType::Train) + (f + 1) / 2 + (c + 1) / 2;
}

void MainToolPanel::UpdateToggleVisibleWithLevel() {
    engine::Log::Debug("MainToolPanel.UpdateToggleVisibleWithLevel");
    // The editor keeps its toggles untouched. Elsewhere the four toggles of the level catalogs are
    // switched here and the boxes in the list are left alone.
    if (!_inst || LevelManager::IsEditorMode()) return;
    auto parentOf = [](Cat c) {
        auto& t = _inst->catalogToggles[static_cast<int>(c)];
        return t ? t->gameObject() : nullptr;
    };
    auto show = [&](Cat c, bool on) {
        if (engine::GameObject* g = parentOf(c)) g->SetActive(on);
    };
    // Five rows or fewer need no jumps between catalogs, so the four toggles go away together.
    if (ToggleRows() < 6) {
        for (Cat c : {Cat::Track, Cat::Train, Cat::Crane, Cat::Factory}) show(c, false);
        return;
    }
    auto any = [](std::initializer_list<ResType> ts) {
        for (ResType t : ts)
            if (LevelManager::GetUsableRes(t)) return true;
        return false;
    };
    show(Cat::Track, LevelManager::GetUsableRes(ResType::Track));
    show(Cat::Train, LevelManager::GetUsableRes(ResType::Train));
    show(Cat::Crane,
         any({ResType::Trigger, ResType::ActiveBlock, ResType::Gate, ResType::Portal, ResType::Warehouse}));
    show(Cat::Factory,
         any({ResType::ProduceA, ResType::ProduceB, ResType::Squash, ResType::Cut, ResType::Pull,
              ResType::Polish, ResType::Paint, ResType::Subtract, ResType::Assembly}));
}

void MainToolPanel::SetLevelMode() {
    if (!_inst) return;
    // Switches off and has no counterpart here: calling it in the editor would take the editor
    // catalogs away.
    for (engine::GameObject* g : _inst->editorOnlyCatalogs) g->SetActive(false);
}

// Brings the top edge of a catalog to the top of the list. The catalog must be a valid index, as
// it is used on catalogBoxes unchecked.
void MainToolPanel::_scrollTo(int catalog) {
    if (!scrollbar || !contentArea) return;
    if (catalog == static_cast<int>(Cat::Track)) {
        scrollbar->SetVerticalNormalizedPosition(1.f);
    } else if (catalog == static_cast<int>(Cat::Weather)) {
        scrollbar->SetVerticalNormalizedPosition(0.f);
    } else if (auto& box = catalogBoxes[catalog]) {
        // Works the top edge out of the centre. For Train, -0.5 * 144 + 424 = 352, the height of
        // the Track box above it.
        contentArea->anchoredPosition.y = -0.5f * box->sizeDelta.y - box->anchoredPosition.y;
    }
}

void MainToolPanel::_setCurrent(int catalog, bool switchToggle) {
    _currentCatalogIndex = catalog;
    // Set without notify, because a notification would run OnClickCatalogToggle and scroll the
    // list the user is moving. The new toggle is lit before the others go off, so there is no
    // moment with none lit.
    if (switchToggle && catalogToggles[catalog]) catalogToggles[catalog]->SetIsOnWithoutNotify(true);
    if (switchToggle)
        for (int c = 0; c < CatalogCount; ++c)
            if (c != catalog && catalogToggles[c]) catalogToggles[c]->SetIsOnWithoutNotify(false);
}

// Handles a click on a catalog toggle. The toggles and the list drive each other, and two frame
// stamps keep that from going round in circles: a change that the scroll caused in this frame is
// ignored here, and a scroll that this click causes is ignored by OnScroll.
void MainToolPanel::OnClickCatalogToggle(const std::string& catalog) {
    if (_catalogScrollMatchFrame == engine::Time::frameCount) return;
    int index = -1;
    for (int c = 0; c < CatalogCount; ++c)
        if (catalog == kCatalogNames[c]) index = c;
    if (index < 0) return;
    _catalogToggleFrame = engine::Time::frameCount;
    if (isTouch) {
        // On touch, a click on the current catalog folds or unfolds the panel, and a click on
        // another one unfolds it. The comparison needs the old index, so it has to run before
        // _currentCatalogIndex is replaced below.
        _folded = _currentCatalogIndex == index ? !_folded : false;
    }
    _scrollTo(index);
    _currentCatalogIndex = index;
    if (isTouch) _applyFoldPosition();
}

void MainToolPanel::_applyFoldPosition() {
    if (!_rect) return;
    const float margin = SystemTool::Inst ? SystemTool::Inst->CurrentSettings.screenMargin : 0.f;
    // The screen margin is taken off as well, which moves the folded panel further left by that
    // amount. Without a SystemTool the margin counts as 0.
    _rect->anchoredPosition.x = _folded ? FoldedX - margin : 0.f;
}

void MainToolPanel::_checkFold(bool isToggle) {
    _folded = isToggle ? !_folded : false;
}

void MainToolPanel::OnScroll(float value) {
    // After a jump made by a toggle in this frame the catalog is already chosen. Without this
    // check a jump to Weather, whose top edge is never reached, would be marked as Creature.
    if (_catalogToggleFrame == engine::Time::frameCount || !contentArea) return;
    if (value >= 1.f) {
        if (_currentCatalogIndex != static_cast<int>(Cat::Track)) {
            _setCurrent(static_cast<int>(Cat::Track), true);
            _catalogScrollMatchFrame = engine::Time::frameCount;
        }
        return;
    }
    // Searched from the bottom up, so the first box whose top edge has been passed is the one in
    // view. With the content at 400, Factory (496) is not reached and Train (352) is. Between the
    // top and 352 nothing matches, and the current catalog stays until the list is back at the
    // top.
    for (int c = static_cast<int>(Cat::Weather); c >= static_cast<int>(Cat::Train); --c) {
        auto& box = catalogBoxes[c];
        if (!box) continue;
        if (contentArea->anchoredPosition.y >= -0.5f * box->sizeDelta.y - box->anchoredPosition.y) {
            if (_currentCatalogIndex != c) {
                _setCurrent(c, true);
                _catalogScrollMatchFrame = engine::Time::frameCount;
            }
            return;
        }
    }
}

// Scrolls back to the current catalog. The frame stamp is set first, so that the scroll report
// this may cause in the same frame does not choose a new catalog.
void MainToolPanel::RecoverCatalog() {
    if (_catalogScrollMatchFrame == engine::Time::frameCount) return;
    _catalogToggleFrame = engine::Time::frameCount;
    _scrollTo(_currentCatalogIndex);
}

void MainToolPanel::ShowTip(ToolTipArea* area) {
    if (!_inst || !_inst->_tip || !area) return;
    // Remembers who opened the tip, so that HideTip can tell a late call from an area the pointer
    // has already left.
    _inst->_tipOwner = area;
    engine::ui::Text* tip = _inst->_tip.Get();
    tip->text = engine::Localization::Get(area->term);
    tip->gameObject()->SetActive(true);
    if (auto* rt = area->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        const engine::ui::UiRect r = rt->canvasRect();
        auto* tipRect = tip->gameObject()->GetComponent<engine::ui::RectTransform>();
        // Measured after the text is set. The tip adds 24 to the text's width but is at least 120
        // wide: a text of 80 gives 120, one of 150 gives 174.
        tipRect->sizeDelta = {std::max(120.f, tip->preferredWidth() + 24.f), 40.f};
        // Left of the whole bar, which stands at the screen's right edge: over the catalog tabs beside the
        // list it would hide under them.
        float left = r.x;
        if (!_inst->isTouch && _inst->_rect) left = std::min(left, _inst->_rect->canvasRect().x);
        // Ends 8 left of that edge, centred on the button by half the tip's height. With left at
        // 1500, a width of 174 and a button 96 high at y 300, the tip stands at 1318, 328.
        tipRect->anchoredPosition = {left - tipRect->sizeDelta.x - 8.f, r.y + r.height * 0.5f - 20.f};
    }
}

void MainToolPanel::HideTip(ToolTipArea* area) {
    // If the pointer enters a new area before the old one reports leaving, the old area's call
    // arrives here with the tip already owned by the new one, and the tip must stay.
    if (!_inst || !_inst->_tip || _inst->_tipOwner != area) return;
    _inst->_tipOwner = nullptr;
    _inst->_tip->gameObject()->SetActive(false);
}

}  // namespace TamselPuzzle
