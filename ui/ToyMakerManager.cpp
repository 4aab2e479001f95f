// The toy maker.
#include "ui/ToyMakerManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/History.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ToyBlockImage.h"
#include "ui/ToyGoalListUi.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/ToyCode.h"
#include "world/objects/ToyCodeTable.h"

namespace TamselPuzzle {

namespace {

constexpr glm::vec2 kCell{104.f, 104.f};
constexpr int kColumns = 4;
constexpr float kAreaWidth = 200.f;
// Canvas units per layout unit of the block heights.
constexpr float kDrawScale = 1.6f;

// Pointer positions come in screen units while the panels are laid out in canvas units. Without an
// object or a root canvas the point is returned unchanged.
glm::vec2 toCanvas(glm::vec2 screen, const engine::GameObject* any) {
    const engine::ui::Canvas* canvas = any ? engine::ui::Canvas::RootOf(any) : nullptr;
    return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

}  // namespace

// Creates the widgets and hands the maker references to those its methods change later. The
// position in toyPages, scrollbars, catalogToggles and toyAreas is the very index those methods
// use, so the loops below have to fill them in order.
ToyMakerManager* ToyMakerManager::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Toy Maker Holder")->gameObject();
    engine::GameObject* view =
        PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {0.f, 0.f}, {1120.f, 780.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.12f, 0.11f, 0.1f, 0.96f};
    // On the holder, which stays active: the maker starts before its view is first shown.
    auto* maker = holder->AddComponent<ToyMakerManager>();
    PanelLayout::TermLabel(view, "Title", "Toy/maker_title", {0.5f, 1.f}, {0.f, -12.f}, {600.f, 48.f});

    // The catalog: four pages by kind of block (plain, squashed or stretched, cut, pyramids), each a
    // scroll view of three sections (no hole, one hole, two holes); every slot is named by its code.
    const auto codes = ToyCodeTable::ValidCodes();
    // The page follows from the start of the code: pyramid codes go to page 3, while prism_100
    // matches none of the tests and lands on page 0.
    auto pageOf = [](std::string_view id) {
        if (id.starts_with("pyramid")) return 3;
        if (id.starts_with("prism_h")) return 2;
        if (id.starts_with("prism_s") || id.starts_with("prism_t")) return 1;
        return 0;
    };
    auto sectionOf = [](std::string_view id) {
        // The last two characters are the two hole slots: 00 gives section 0, 01 gives 1 and 12
        // gives 2. The id must have at least two characters, or substr throws.
        const std::string_view holes = id.substr(id.size() - 2);
        return holes == "00" ? 0 : holes[0] == '0' ? 1 : 2;
    };
    const std::array<const char*, 4> pageTerms = {"Toy/page_plain", "Toy/page_size", "Toy/page_cut",
                                                  "Toy/page_pyramid"};
    const std::array<const char*, 3> sectionTerms = {"Toy/section_basic", "Toy/section_one",
                                                     "Toy/section_two"};
    const glm::vec2 viewSize{kCell.x * kColumns + 16.f, 500.f};
    for (int page = 0; page < 4; ++page) {
        PanelLayout::TermButton(view, "Page " + std::to_string(page + 1),
                                pageTerms[static_cast<std::size_t>(page)], "", {0.f, 1.f},
                                {24.f + page * 112.f, -72.f}, {104.f, 48.f})
            ->onClick.AddListener([maker, page] { maker->OnToyPageToggled(page); });
        auto* viewport = PanelLayout::Element(view, "Toy Page " + std::to_string(page + 1), {0.f, 1.f},
                                              {24.f, -196.f}, viewSize);
        viewport->gameObject()->AddComponent<engine::ui::Image>()->color = {0.16f, 0.15f, 0.14f, 1.f};
        auto* content =
            PanelLayout::Element(viewport->gameObject(), "Content", {0.f, 1.f}, {0.f, 0.f}, viewSize);
        float y = 0.f;
        for (int section = 0; section < 3; ++section) {
            PanelLayout::TermLabel(content->gameObject(), "Section",
                                   sectionTerms[static_cast<std::size_t>(section)], {0.f, 1.f}, {8.f, -y},
                                   {300.f, 36.f})
                ->alignment = engine::ui::TextAnchor::MiddleLeft;
            y += 40.f;
            int n = 0;
            for (const auto& e : codes) {
                const std::string id(e.poolId);
                if (pageOf(id) != page || sectionOf(id) != section) continue;
                // Slots fill row by row. For n = 5 both column and row are 1, so x is 8 + 104 =
                // 112 and the slot sits one cell below the first row.
                const glm::vec2 pos{8.f + (n % kColumns) * kCell.x, -(y + (n / kColumns) * kCell.y)};
                engine::GameObject* slot =
                    PanelLayout::Element(content->gameObject(), id, {0.f, 1.f}, pos, kCell)->gameObject();
                // The picture is a child of the slot because a drag moves the picture away to the
                // drag layer, while the slot keeps its place in the grid.
                auto* entry = PanelLayout::Cover(slot, "Entry")->gameObject()->AddComponent<ToyBlockImage>();
                entry->poolId = id;
                entry->SetAsList();
                // OnPointerDownStackToy finds the picture by its code here, so a block picked out
                // of the stack is carried by the matching catalog entry.
                maker->_toyImageDict[id] = entry;
                ++n;
            }
            // Rounds up to whole rows: 5 entries need (5 + 3) / 4 = 2 rows, 208 units. A section
            // without entries adds only the 8 units of spacing.
            y += ((n + kColumns - 1) / kColumns) * kCell.y + 8.f;
        }
        // A page with few entries still fills the viewport.
        content->sizeDelta.y = std::max(y, viewSize.y);
        auto* scroll = viewport->gameObject()->AddComponent<engine::ui::ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        // Scrolling by hand lights the matching section toggle through OnScroll.
        scroll->onValueChanged.AddListener([maker](glm::vec2 v) { maker->OnScroll(v.y); });
        viewport->gameObject()->SetActive(page == 0);
        maker->toyPages.emplace_back(viewport->gameObject());
        maker->scrollbars.emplace_back(scroll);
    }
    auto* sections = view->AddComponent<engine::ui::ToggleGroup>();
    // OnClickCatalogToggle compares with exactly these names, and their order has to match the
    // section numbers that OnScroll uses as an index.
    const std::array<const char*, 3> sectionNames = {"basic", "one", "two"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go =
            PanelLayout::Element(view, std::string("Section ") + sectionNames[static_cast<std::size_t>(i)],
                                 {0.f, 1.f}, {24.f + i * 144.f, -132.f}, {136.f, 52.f})
                ->gameObject();
        go->AddComponent<engine::ui::Image>()->color = {0.15f, 0.15f, 0.18f, 0.85f};
        auto* lit = PanelLayout::Cover(go, "Lit")->gameObject()->AddComponent<engine::ui::Image>();
        lit->color = {0.53f, 0.49f, 0.43f, 1.f};
        // The highlight covers the toggle's face, so it must not catch the pointer itself.
        lit->raycastTarget = false;
        PanelLayout::TermLabel(go, "Caption", sectionTerms[static_cast<std::size_t>(i)], {0.5f, 0.5f},
                               {0.f, 0.f}, {136.f, 52.f});
        auto* toggle = go->AddComponent<engine::ui::Toggle>();
        toggle->graphic = lit;
        toggle->SetGroup(sections);
        toggle->SetIsOnWithoutNotify(i == 0);
        const std::string name = sectionNames[static_cast<std::size_t>(i)];
        // Within the group one toggle goes off as another goes on; only the one that goes on may
        // scroll the page.
        toggle->onValueChanged.AddListener([maker, name](bool on) {
            if (on) maker->OnClickCatalogToggle(name);
        });
        maker->catalogToggles.emplace_back(toggle);
    }

    // The stack: four areas from the bottom of the drop area.
    auto* drop =
        PanelLayout::Element(view, "Drop Area", {0.5f, 0.f}, {80.f, 120.f}, {kAreaWidth + 40.f, 560.f});
    drop->gameObject()->AddComponent<engine::ui::Image>()->color = {0.3f, 0.28f, 0.25f, 1.f};
    maker->dropArea = drop;
    engine::GameObject* scale = PanelLayout::Cover(drop->gameObject(), "Scale Area")->gameObject();
    maker->scaleArea = scale;
    // GETStackIdFromString reads these names back, so both places must change together. The areas
    // start with height 0 and get their size from _updateStackDraw.
    for (int i = 0; i < 4; ++i)
        maker->toyAreas[static_cast<std::size_t>(i)] = PanelLayout::Element(
            scale, "toy_area" + std::to_string(i + 1), {0.5f, 0.f}, {0.f, 0.f}, {kAreaWidth, 0.f});

    // Palette, count and the two closing buttons.
    for (int c = 0; c < 4; ++c) {
        engine::ui::Button* swatch =
            PanelLayout::MakeButton(view, "Colour " + std::to_string(c + 1), "", "", {1.f, 1.f},
                                    {-260.f + c * 64.f, -120.f}, {56.f, 56.f});
        // Without Global or a palette entry the swatch keeps the colour it was built with, but it
        // still selects its group.
        if (Global::Inst)
            if (const glm::vec4* col = Global::Inst->settings.PaintUiColor(c))
                swatch->gameObject()->GetComponent<engine::ui::Image>()->color = *col;
        swatch->onClick.AddListener([maker, c] { maker->OnToyColorToggled(c); });
    }
    PanelLayout::TermLabel(view, "Count Title", "Toy/count", {1.f, 1.f}, {-150.f, -220.f}, {240.f, 40.f});
    PanelLayout::MakeButton(view, "Minus", "-", "", {1.f, 1.f}, {-260.f, -280.f}, {64.f, 64.f})
        ->onClick.AddListener([maker] { maker->OnNumberMinusClicked(); });
    maker->numberUi = PanelLayout::Label(view, "Number", "1", {1.f, 1.f}, {-150.f, -280.f}, {80.f, 64.f});
    PanelLayout::MakeButton(view, "Plus", "+", "", {1.f, 1.f}, {-56.f, -280.f}, {64.f, 64.f})
        ->onClick.AddListener([maker] { maker->OnNumberPlusClicked(); });
    PanelLayout::TermButton(view, "Confirm", "Toy/confirm", "Confirm Toy Maker", {1.f, 0.f}, {-160.f, 32.f},
                            {200.f, 64.f});
    PanelLayout::TermButton(view, "Close", "Toy/close", "Close Toy Maker", {1.f, 0.f}, {-160.f, 112.f},
                            {200.f, 64.f});
    // _lift moves the dragged entry in here, out of its scrolling page, and _carry places it
    // relative to this layer's lower left corner.
    maker->dragLayer = PanelLayout::Cover(view, "Drag Layer")->gameObject();
    PanelView::Bind(kViewName, view);
    maker->_bound = true;
    return maker;
}

void ToyMakerManager::Awake() {
    _inst = this;
}

// Sets the idle state: count 1, colour group 0 and a lone pyramid. A goal loaded by SetEdit before
// this runs would be overwritten.
void ToyMakerManager::Start() {
    CurrentNumber = 1;
    _updateNumber();
    OnToyColorToggled(0);
    InitToyStack();
}

void ToyMakerManager::OnDestroy() {
    // Another instance may have taken over _inst in its Awake; the shared state is then no longer
    // this one's to clear.
    if (_inst != this) return;
    _inst = nullptr;
    // The pointer is static and would otherwise outlive the entry it points to.
    _draggingObject = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

void ToyMakerManager::Update() {
    // A block picked out of the stack follows the pointer until the accept button comes up.
    if (!_currentPickToy) return;
    // Either release ends the carry. _onEndDragging clears _currentPickToy, so the next frame
    // returns early above; catalog drags never set it and run through the entry's own drag events.
    if (ControlManager::IsButtonUp_Accept() || engine::Input::GetMouseButtonUp(0))
        _onEndDragging(engine::Input::mousePosition);
    else
        _onDragging(engine::Input::mousePosition);
}

// ---- statics ----

void ToyMakerManager::SetEdit(int index, const ToyCodeStack& code, int num) {
    CurrentEditId = index;
    // The maker works on its own clone, so closing without confirming leaves the goal's stack as
    // it was. The edit state is stored even without an instance; only the widgets need one.
    CodeStack = code.Clone();
    CurrentNumber = num;
    if (!_inst) return;
    _inst->_updateNumber();
    _inst->_updateStackDraw();
    _inst->OnToyColorToggled(0);
}

void ToyMakerManager::ShowView() {
    engine::Views::Show("General", kViewName, false);
}

// The stack is reset to a single pyramid and not to nothing, because OnDropOnDropArea reads the
// code at Count() - 1 and so needs at least one block.
void ToyMakerManager::InitToyStack() {
    CodeStack = ToyCodeStack();
    CodeStack.Add(ToySourceType::Pyramid);
    if (_inst) _inst->_updateStackDraw();
}

// The order matters: the history is saved while the goals are still unchanged, and
// EditFromToyMaker has to run before InitToyStack replaces the edited stack.
void ToyMakerManager::OnToyMakerConfirmed() {
    engine::Log::Info("save goal in history");
    History::Save(HistoryTargetType::Goal, HistoryAction::Change, true);
    GoalManager::EditFromToyMaker();
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    ModalOverlay::DisableBlocking();
    InitToyStack();
    engine::Views::Hide("General", kViewName, false);
    LevelManager::CleanAutomatonPass();
}

// Leaves without EditFromToyMaker, so the edit is lost when the stack is reset. As no goal
// changes, there is no history entry and no CleanAutomatonPass.
void ToyMakerManager::OnToyMakerClosed() {
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    ModalOverlay::DisableBlocking();
    InitToyStack();
    engine::Views::Hide("General", kViewName, false);
}

// Turns an area name back into its index: toy_area3 gives 2. Any other name gives -1, on which
// OnPointerDownStackToy does nothing.
int ToyMakerManager::GETStackIdFromString(const std::string& id) {
    for (int i = 0; i < 4; ++i)
        if (id == "toy_area" + std::to_string(i + 1)) return i;
    engine::Log::Info("GETStackIdFromString error");
    return -1;
}

// The result stays within 0 to n - 1, so a block inserted there goes below the top block and not
// above it. A stack of one gives 0.
int ToyMakerManager::getStackIndexByDraggingY(float y) {
    const int n = CodeStack.Count();
    if (n <= 1) return 0;
    float sum = 0.f;
    for (int k = 0; k < n; ++k) {
        sum += ToyBlockImage::GetToyHeight(CodeStack.GetCode(k).GetPoolId()) * 0.5f;
        if (sum > y) return k;
    }
    return n - 1;
}

// ---- editing ----

void ToyMakerManager::OnToyColorToggled(int colorGroup) {
    // Kept as the colour for the next catalog drag. The catalog entries are retinted to show it,
    // while blocks already in the stack keep their own colour.
    _currentToyColorGroup = colorGroup;
    for (auto& [id, entry] : _toyImageDict)
        if (entry) entry->SetGroupColor(colorGroup);
}

void ToyMakerManager::OnToyPageToggled(int pageId) {
    // Refusing page numbers outside toyPages keeps _currentToyPage usable as an index into the
    // scroll views.
    if (pageId == _currentToyPage || pageId < 0 || pageId >= static_cast<int>(toyPages.size())) return;
    _currentToyPage = pageId;
    for (int i = 0; i < static_cast<int>(toyPages.size()); ++i)
        if (auto* page = toyPages[static_cast<std::size_t>(i)].Get()) page->SetActive(i == pageId);
}

void ToyMakerManager::OnClickCatalogToggle(const std::string& catalog) {
    const int frame = engine::Time::frameCount;
    // OnScroll sets this mark just before it switches a toggle on. The toggle's callback then
    // stops here and does not jerk the list while the user is scrolling it.
    if (frame == _catalogScrollMatchFrame) return;
    float value = 0.f;
    int index = 0;
    if (catalog == "basic") {
        // Position 1 is the top of the page. The two other targets fall into the ranges OnScroll
        // tests: 0.72 lies below 0.74 and 0.43 lies below 0.47.
        value = 1.f;
    } else if (catalog == "one") {
        value = onTouchDevice ? 0.725f : 0.72f;
        index = 1;
    } else if (catalog == "two") {
        value = onTouchDevice ? 0.433f : 0.43f;
        index = 2;
    } else {
        return;
    }
    // Has to be set before the scroll position changes, so that an OnScroll call in the same frame
    // sees the mark and returns.
    _catalogToggleFrame = frame;
    _currentCatalogIndex = index;
    if (_currentToyPage < static_cast<int>(scrollbars.size()))
        if (auto* s = scrollbars[static_cast<std::size_t>(_currentToyPage)].Get())
            s->SetVerticalNormalizedPosition(value);
}

void ToyMakerManager::OnScroll(float value) {
    const int frame = engine::Time::frameCount;
    if (frame == _catalogToggleFrame) return;
    // The position runs from 1 at the top down to 0: 0.8 gives section 0, 0.6 gives 1 and 0.3
    // gives 2.
    const int section = value >= 0.74f ? 0 : value >= 0.47f ? 1 : 2;
    // Has to be set before SetIsOn below, whose callback checks it.
    _catalogScrollMatchFrame = frame;
    if (section == _currentCatalogIndex) return;
    _currentCatalogIndex = section;
    if (section < static_cast<int>(catalogToggles.size()))
        if (auto* t = catalogToggles[static_cast<std::size_t>(section)].Get()) t->SetIsOn(true);
}

void ToyMakerManager::OnNumberMinusClicked() {
    // The outer max holds the count at 1 or more even if MINToyNumber is lower, so a goal edited
    // here does not drop to 0, which would hide it in the list.
    CurrentNumber = std::max(1, std::max(MINToyNumber, std::min(MAXToyNumber, CurrentNumber - 1)));
    _updateNumber();
}

void ToyMakerManager::OnNumberPlusClicked() {
    CurrentNumber = std::max(MINToyNumber, std::min(MAXToyNumber, CurrentNumber + 1));
    _updateNumber();
}

void ToyMakerManager::_updateNumber() {
    if (numberUi) numberUi->text = std::to_string(CurrentNumber);
}

// Prisms and cut blocks are inserted at the place under the pointer. An uncut pyramid replaces the
// top block instead, which leaves the count as it is and so works on a full stack too.
void ToyMakerManager::OnDropOnDropArea(float y) {
    if (!_draggingObject) return;
    const int k = getStackIndexByDraggingY(y);
    const std::string id = _draggingObject->poolId;
    const ToyCode dropped = ToyCode::FromPoolId(id, _draggingObjectColorGroup);
    if (dropped.IsPrism() || dropped.Cut) {
        // A block picked out of a stack of four has already left it, so putting it back finds
        // three blocks and fits.
        if (CodeStack.Count() >= 4) {
            engine::Log::Info("不能添加更多玩具块");
            _updateStackDraw();
            return;
        }
        CodeStack.Insert(k, dropped.SourceType).SetByPoolId(id);
        CodeStack.GetCode(k).Color = _draggingObjectColorGroup;
    } else {
        ToyCode& top = CodeStack.GetCode(CodeStack.Count() - 1);
        top.SetByPoolId(id);
        top.Color = _currentToyColorGroup;
    }
    _updateStackDraw();
}

void ToyMakerManager::OnPointerDownStackToy(const std::string& stackName, const std::string& toyName) {
    const int k = GETStackIdFromString(stackName);
    if (k < 0 || !_inst) return;
    // The top block stays in place: with three blocks a press on index 2 is refused. Dropping an
    // uncut pyramid swaps it instead.
    if (k == CodeStack.Count() - 1) {
        engine::Log::Info("不能删除最后一个积木");
        return;
    }
    // Read before Remove takes the code out of the stack.
    const int color = CodeStack.GetCode(k).Color;
    CodeStack.Remove(k);
    _inst->_updateStackDraw();
    auto it = _inst->_toyImageDict.find(toyName);
    if (it == _inst->_toyImageDict.end() || !it->second) return;
    _inst->_currentPickToy = it->second.Get();
    _onStartDragging(_inst->_currentPickToy, false, engine::Input::mousePosition);
    // The picked block keeps its own colour.
    _draggingObjectColorGroup = color;
}

void ToyMakerManager::_onStartDragging(ToyBlockImage* entry, bool fromPanel, glm::vec2 screen) {
    // A drag from the catalog takes the colour group chosen in the palette.
    if (fromPanel && _inst) _draggingObjectColorGroup = _inst->_currentToyColorGroup;
    _draggingObject = entry;
    if (_inst && entry) {
        entry->SetGroupColor(_draggingObjectColorGroup);
        _inst->_lift(entry, screen);
    }
}

void ToyMakerManager::_onDragging(glm::vec2 screen) {
    if (!_inst || !_draggingObject) return;
    _inst->_carry(screen);
    // A gap opens where the block would go.
    float y = 0.f;
    // A full stack takes no further block, so no gap opens for it. Otherwise the gap is as high as
    // the block will be drawn: height 50 gives 50 * 1.6 = 80 canvas units.
    if (CodeStack.Count() < 4 && _inst->_overDropArea(screen, y))
        _inst->_placeAreas(getStackIndexByDraggingY(y),
                           ToyBlockImage::GetToyHeight(_draggingObject->poolId) * kDrawScale);
    else
        _inst->_placeAreas();
}

bool ToyMakerManager::_overDropArea(glm::vec2 screen, float& y) const {
    engine::ui::RectTransform* area = dropArea.Get();
    if (!area) return false;
    const engine::ui::UiRect r = area->canvasRect();
    const glm::vec2 p = toCanvas(screen, area->gameObject());
    // The height above the area's bottom edge in the units of GetToyHeight: 160 canvas units up
    // give 160 / 1.6 = 100. It is also written when the point lies outside, so callers have to
    // check the result before using it.
    y = (p.y - r.y) / kDrawScale;
    return std::abs(p.x - r.center().x) <= r.width * 0.5f && p.y >= r.y && p.y <= r.y + r.height;
}

void ToyMakerManager::_lift(ToyBlockImage* entry, glm::vec2 screen) {
    engine::GameObject* layer = dragLayer.Get();
    auto* rt = entry->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!layer || !rt) return;
    // Noted before the entry changes its parent, so that _putDown can return it to its catalog
    // slot.
    _dragHome = entry->transform()->parent() ? entry->transform()->parent()->gameObject() : nullptr;
    entry->transform()->SetParent(layer->transform(), false);
    // With both anchors in the lower left corner, anchoredPosition is the offset from that corner
    // that _carry computes. The centred pivot puts the middle of the block under the pointer.
    rt->anchorMin = rt->anchorMax = {0.f, 0.f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = kCell;
    entry->scale = onTouchDevice ? 1.f : 2.f;
    // Has to follow SetParent, because _carry leaves an entry alone unless it sits in the drag
    // layer.
    _carry(screen);
}

void ToyMakerManager::_carry(glm::vec2 screen) {
    engine::GameObject* layer = dragLayer.Get();
    if (!layer || !_draggingObject) return;
    auto* rt = _draggingObject->gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* layerRt = layer->GetComponent<engine::ui::RectTransform>();
    if (!rt || !layerRt || _draggingObject->transform()->parent() != layer->transform()) return;
    // A pointer at canvas point (500, 300) over a layer whose lower left corner is (100, 50) puts
    // the block at (400, 250).
    rt->anchoredPosition = toCanvas(screen, layer) - layerRt->canvasRect().min();
}

// Undoes _lift: the entry returns to its slot and fills it again, at normal size. It works on
// _draggingObject, so it has to run before that is cleared.
void ToyMakerManager::_putDown() {
    ToyBlockImage* entry = _draggingObject;
    if (!entry) return;
    if (engine::GameObject* home = _dragHome.Get()) {
        entry->transform()->SetParent(home->transform(), false);
        if (auto* rt = entry->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->StretchToParent();
    }
    _dragHome.Reset();
    entry->scale = 1.f;
    // The drag may have tinted the entry with another group, so the palette colour is put back.
    // _draggingObjectColorGroup is left alone, since the drop that follows still reads it.
    entry->SetGroupColor(_currentToyColorGroup);
}

void ToyMakerManager::_onEndDragging(glm::vec2 screen) {
    ToyMakerManager* m = _inst;
    if (!m || !_draggingObject) {
        _draggingObject = nullptr;
        return;
    }
    // The entry goes home before the drop is handled; the drop needs only its code and the stored
    // colour group, not its place on screen.
    m->_putDown();
    float y = 0.f;
    if (m->_overDropArea(screen, y)) {
        m->OnDropOnDropArea(y);
    } else {
        // A block picked out of the stack was already removed at the press, so letting go outside
        // the area discards it, while a catalog block was never added. The redraw closes any gap
        // left open.
        m->_updateStackDraw();
        engine::Log::Info("OnToyDropFail : " + _draggingObject->poolId);
    }
    // Cleared last, because the drop and the log line still read the entry. Clearing
    // _currentPickToy stops Update from following the pointer.
    _draggingObject = nullptr;
    m->_currentPickToy = nullptr;
}

// Rebuilds the pictures of all four areas from CodeStack. Areas beyond the stack get height 0 and
// so take no room when _placeAreas piles them up.
void ToyMakerManager::_updateStackDraw() {
    float filled = 0.f;
    for (int i = 0; i < 4; ++i) {
        engine::ui::RectTransform* area = toyAreas[static_cast<std::size_t>(i)].Get();
        if (!area) continue;
        // A copy, so the loop does not depend on the parent's own list staying unchanged while its
        // children are destroyed.
        const std::vector<engine::Transform*> old = area->transform()->children();
        for (engine::Transform* child : old) engine::GameObject::Destroy(child->gameObject());
        float h = 0.f;
        if (i < CodeStack.Count()) {
            const ToyCode& code = CodeStack.GetCode(i);
            h = ToyBlockImage::GetToyHeight(code.GetPoolId());
            auto* image =
                PanelLayout::Cover(area->gameObject(), "Block")->gameObject()->AddComponent<ToyBlockImage>();
            image->poolId = code.GetPoolId();
            image->SetAsStack();
            image->SetGroupColor(code.Color);
        }
        area->sizeDelta = {kAreaWidth, h * kDrawScale};
        filled += h;
    }
    // Positions depend on the heights just set, so the areas are placed after the loop, without a
    // gap.
    _placeAreas();
    // A tall toy is shown smaller so it fits the drop area.
    if (auto* s = scaleArea.Get())
        s->transform()->SetLocalScale(filled >= 280.f ? glm::vec3(0.7f, 0.7f, 1.f) : glm::vec3(1.f));
}

// Piles the areas up from the bottom and raises those from gapAt on. Heights 80, 80 and 120 with
// gapAt 1 and a gap of 64 give the positions 0, 144 and 224.
void ToyMakerManager::_placeAreas(int gapAt, float gap) {
    float bottom = 0.f;
    for (int i = 0; i < 4; ++i) {
        engine::ui::RectTransform* area = toyAreas[static_cast<std::size_t>(i)].Get();
        if (!area) continue;
        // The gap goes into the position but not into bottom; otherwise each further area would be
        // raised by it once more.
        area->anchoredPosition = {0.f, bottom + (i >= gapAt ? gap : 0.f)};
        bottom += area->sizeDelta.y;
    }
}

}  // namespace TamselPuzzle
