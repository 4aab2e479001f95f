/*
 * Builds and runs a drawing pad over the game scene. Build lays out the frame, sheets and tool bar
 * and connects the controls to the board's methods. Those record the chosen tool, colour or sheet,
 * and _updateTool passes the result to the drawing tool of the active sheet. Until Start has run,
 * _sceneStarted keeps the tool handlers away from the sheets. While the pointer is over the paper
 * a drawn cursor is shown, which LateUpdate moves along with it.
 */
#include "ui/ScratchBoard.h"

#include <string>

#include "engine/backend/Cursor.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "levels/DZBtn.h"
#include "levels/GameSceneLocal.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ScratchBoardDragArea.h"

namespace TamselPuzzle {

namespace {
constexpr const char* kCategory = "General";
// In the 820 high frame the paper starts 90 below the top and is 600 high, which leaves 130 at the
// bottom; the tool bar takes 16 + 100 = 116 of that. A taller paper would run into the bar.
constexpr glm::vec2 kPaperSize{1000.f, 600.f};

// Tells the board when the pointer comes onto the paper and leaves it.
class PaperHover : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
  public:
    ScratchBoard* board = nullptr;
    void OnPointerEnter(const engine::PointerEventData&) override {
        if (board) board->OnPointerEnterPaper();
    }
    void OnPointerExit(const engine::PointerEventData&) override {
        if (board) board->OnPointerExitPaper();
    }
};

engine::ui::Image* Swatch(engine::GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                          glm::vec4 color) {
    auto* image = PanelLayout::Element(parent, name, {0.5f, 0.5f}, at, size)
                      ->gameObject()
                      ->AddComponent<engine::ui::Image>();
    image->color = color;
    // The swatches sit right under the pointer. If they took pointer hits, they would come between
    // the pointer and the paper whose hover events show them.
    image->raycastTarget = false;
    return image;
}
}  // namespace

ScratchBoard* ScratchBoard::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Scratch Board Holder")->gameObject();
    // The holder stays inactive until the end of Build, so the board is switched on only when its
    // sheets, toggles and cursor are in place and its view is bound.
    holder->SetActive(false);
    auto* board = holder->AddComponent<ScratchBoard>();
    board->drawColors = {{0.1f, 0.1f, 0.12f, 1.f},
                         {0.85f, 0.15f, 0.12f, 1.f},
                         {0.12f, 0.35f, 0.85f, 1.f},
                         {0.15f, 0.6f, 0.2f, 1.f},
                         {0.95f, 0.55f, 0.1f, 1.f}};
    auto* frameRect = PanelLayout::Element(holder, kViewName, {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 820.f});
    engine::GameObject* frame = frameRect->gameObject();
    frame->AddComponent<engine::ui::Image>()->color = {0.42f, 0.3f, 0.2f, 0.97f};
    board->view = frame;

    // The handle along the top.
    auto* handle =
        PanelLayout::Element(frame, "Drag Area", {0.5f, 1.f}, {0.f, 0.f}, {1080.f, 70.f})->gameObject();
    handle->AddComponent<engine::ui::Image>()->color = {0.32f, 0.22f, 0.14f, 1.f};
    auto* drag = handle->AddComponent<ScratchBoardDragArea>();
    drag->board = frameRect;
    drag->clipper = handle->GetComponent<engine::ui::RectTransform>();
    PanelLayout::TermLabel(handle, "Title", "ScratchBoard/title", {0.f, 0.5f}, {24.f, 0.f}, {400.f, 50.f})
        ->alignment = engine::ui::TextAnchor::MiddleLeft;
    PanelLayout::TermButton(handle, "Close", "ScratchBoard/close", std::string(DZBtn::Close_ScratchBoard),
                            {1.f, 0.5f}, {-12.f, 0.f}, {160.f, 54.f});

    // The paper: five sheets on top of each other, one shown.
    engine::GameObject* paper =
        PanelLayout::Element(frame, "Paper", {0.5f, 1.f}, {0.f, -90.f}, kPaperSize)->gameObject();
    paper->AddComponent<engine::ui::Image>()->color = kPaperColor;
    paper->AddComponent<PaperHover>()->board = board;
    for (int i = 0; i < kSheetCount; ++i) {
        engine::GameObject* sheet = PanelLayout::Cover(paper, "Sheet " + std::to_string(i + 1))->gameObject();
        sheet->AddComponent<engine::ui::Image>()->raycastTarget = false;
        auto* tool = sheet->AddComponent<SimpleDrawingTool>();
        tool->_backgroundColor = kPaperColor;
        board->boards.emplace_back(tool);
        // Only the first sheet starts active, matching the first tab below. ActiveSheet and
        // _updateTool find the current sheet by this flag; no index is stored.
        sheet->SetActive(i == 0);
    }

    // The bottom bar: sheet tabs, pen and eraser, colours, clear.
    engine::GameObject* bar =
        PanelLayout::Element(frame, "Tools", {0.5f, 0.f}, {0.f, 16.f}, {1040.f, 100.f})->gameObject();
    auto* sheets = bar->AddComponent<engine::ui::ToggleGroup>();
    for (int i = 0; i < kSheetCount; ++i) {
        auto* tab = PanelLayout::MakeToggle(bar, "Sheet Tab " + std::to_string(i + 1),
                                            "ScratchBoard/sheet_" + std::to_string(i + 1), {0.f, 0.5f},
                                            {static_cast<float>(i) * 84.f, 0.f}, {80.f, 56.f});
        // Set without notifying and before the listener is added, so building the tabs does not
        // call ToggleBoard.
        tab->SetIsOnWithoutNotify(i == 0);
        tab->SetGroup(sheets);
        tab->onValueChanged.AddListener([board, i](bool on) {
            // The tab that the group switches off reports false, which is ignored; the newly
            // chosen tab does the whole change.
            if (on) board->ToggleBoard(i);
        });
    }
    engine::GameObject* toolsRow =
        PanelLayout::Element(bar, "Pen And Eraser", {0.f, 0.5f}, {440.f, 0.f}, {240.f, 56.f})->gameObject();
    auto* tools = toolsRow->AddComponent<engine::ui::ToggleGroup>();
    board->drawToggle =
        PanelLayout::MakeToggle(toolsRow, "Pen", "ScratchBoard/pen", {0.f, 0.5f}, {0.f, 0.f}, {116.f, 56.f});
    board->eraseToggle = PanelLayout::MakeToggle(toolsRow, "Eraser", "ScratchBoard/eraser", {0.f, 0.5f},
                                                 {120.f, 0.f}, {120.f, 56.f});
    board->drawToggle->SetIsOnWithoutNotify(true);
    board->drawToggle->SetGroup(tools);
    board->eraseToggle->SetGroup(tools);
    board->drawToggle->onValueChanged.AddListener([board](bool on) {
        if (on) board->SetToolDraw();
    });
    board->eraseToggle->onValueChanged.AddListener([board](bool on) {
        if (on) board->SetToolErase();
    });
    for (std::size_t i = 0; i < board->drawColors.size(); ++i) {
        // The colours begin where the pen and eraser row ends, at 440 + 240 = 680, and step by 48:
        // the fifth is at 680 + 4 * 48 = 872 and ends at 916. The 100 wide clear button at the
        // right of the 1040 wide bar begins at 940, so a sixth colour would overlap it.
        auto* button = PanelLayout::MakeButton(bar, "Color " + std::to_string(i + 1), "", "", {0.f, 0.5f},
                                               {680.f + static_cast<float>(i) * 48.f, 0.f}, {44.f, 44.f});
        button->gameObject()->GetComponent<engine::ui::Image>()->color = board->drawColors[i];
        button->onClick.AddListener([board, i] { board->ToggleColor(static_cast<int>(i)); });
    }
    auto* clean = PanelLayout::TermButton(bar, "Clean", "ScratchBoard/clear", "", {1.f, 0.5f}, {0.f, 0.f},
                                          {100.f, 56.f});
    clean->onClick.AddListener([board] { board->CleanCurrent(); });

    // The cursor over the paper, on top of the board.
    auto* cursor = PanelLayout::Element(frame, "Draw Cursor", {0.f, 0.f}, {0.f, 0.f}, {24.f, 24.f});
    // With anchors at the frame's lower left corner and the pivot in the middle, anchoredPosition
    // is the offset from that corner to the cursor's centre, which is what LateUpdate computes.
    cursor->pivot = {0.5f, 0.5f};
    board->drawCursor = cursor->gameObject();
    board->cursorPen =
        Swatch(cursor->gameObject(), "Pen Look", {0.f, 0.f}, {8.f, 8.f}, board->drawColors[0])->gameObject();
    board->cursorRubber =
        Swatch(cursor->gameObject(), "Eraser Look", {0.f, 0.f}, {22.f, 22.f}, {0.6f, 0.6f, 0.6f, 0.8f})
            ->gameObject();
    board->cursorRubber->SetActive(false);

    PanelView::Bind(kViewName, frame);
    holder->SetActive(true);
    return board;
}

void ScratchBoard::Awake() {
    _inst = this;
}

void ScratchBoard::OnDestroy() {
    // A board that has already been replaced as _inst must not uncover the cursor or unbind the
    // view, since both now belong to its successor.
    if (_inst != this) return;
    engine::Cursor::SetCovered(false);
    _inst = nullptr;
    PanelView::Unbind(kViewName);
}

void ScratchBoard::Start() {
    if (drawCursor) drawCursor->SetActive(false);
    // The first _updateTool waits one frame. By then _sceneStarted is set, and a colour picked
    // before Start is used, because ToggleColor stores the index even when it returns early.
    StartRoutine(_applyToolNextFrame());
    _sceneStarted = true;
}

engine::Routine ScratchBoard::_applyToolNextFrame() {
    co_await engine::NextFrame();
    _updateTool();
}

bool ScratchBoard::ShowView(bool instant) {
    engine::Views::Show(kCategory, kViewName, instant);
    // The touch camera is off while the pad is up, so every show needs a matching HideView to turn
    // it on again.
    GameSceneLocal::DisableTouchCamera();
    return true;
}

bool ScratchBoard::HideView(bool instant) {
    engine::Views::Hide(kCategory, kViewName, instant);
    GameSceneLocal::EnableTouchCamera();
    // Hiding does the work of OnPointerExitPaper itself, so the cursor is restored even if the pad
    // closes under the pointer and no exit event arrives.
    if (_inst && _inst->drawCursor) _inst->drawCursor->SetActive(false);
    engine::Cursor::SetCovered(false);
    return true;
}

bool ScratchBoard::IsVisible() {
    return engine::Views::IsVisible(kCategory, kViewName);
}

void ScratchBoard::CleanAll() {
    // Counted before the instance check, so calls without a board count too.
    ++CleanAllCount;
    engine::Log::Debug("ScratchBoard.CleanAll");
    if (!_inst) return;
    for (const auto& sheet : _inst->boards)
        if (sheet) sheet->Clear();
}

SimpleDrawingTool* ScratchBoard::ActiveSheet() const {
    for (const auto& sheet : boards)
        if (sheet && sheet->gameObject()->activeSelf()) return sheet.Get();
    return nullptr;
}

void ScratchBoard::_updateTool() {
    for (const auto& sheet : boards) {
        if (!sheet || !sheet->gameObject()->activeSelf()) continue;
        if (_drawTool) {
            // at() throws for an index outside drawColors, so ToggleColor must be given a valid
            // one; it does not check.
            sheet->SetColor(drawColors.at(static_cast<std::size_t>(_currentColor)));
            sheet->SetBrush(brushTexture);
            sheet->SetBrushSize(brushSize);
        } else {
            // Erasing is painting in the paper colour with a brush four times as wide: 5 for the
            // pen becomes 20. The sheet's background and this colour must stay the same, or erased
            // strokes would show.
            sheet->SetColor(kPaperColor);
            sheet->SetBrush(brushTexture);
            sheet->SetBrushSize(brushSize * 4.f);
        }
    }
}

void ScratchBoard::ToggleBoard(int boardIndex) {
    if (!_sceneStarted) return;
    // An index that matches no sheet switches them all off; ActiveSheet then returns null and
    // CleanCurrent does nothing.
    for (int i = 0; i < static_cast<int>(boards.size()); ++i)
        if (boards[static_cast<std::size_t>(i)])
            boards[static_cast<std::size_t>(i)]->gameObject()->SetActive(i == boardIndex);
    // Sheets that were inactive missed earlier tool changes, so the sheet just shown is given the
    // current colour and brush here.
    _updateTool();
}

void ScratchBoard::ToggleColor(int colorIndex) {
    _currentColor = colorIndex;
    if (!_sceneStarted) return;
    // Picking a colour also leaves the eraser: switching the pen toggle on runs SetToolDraw, which
    // swaps the cursor looks. The flag is set again below for the case that the pen was on already
    // and nothing was reported.
    if (drawToggle) drawToggle->SetIsOn(true);
    _drawTool = true;
    _updateTool();
    if (cursorPen) {
        if (auto* look = cursorPen->GetComponent<engine::ui::Image>())
            look->color = drawColors.at(static_cast<std::size_t>(colorIndex));
    }
}

void ScratchBoard::SetToolDraw() {
    if (!_sceneStarted) return;
    _drawTool = true;
    _updateTool();
    if (cursorPen) cursorPen->SetActive(true);
    if (cursorRubber) cursorRubber->SetActive(false);
}

void ScratchBoard::SetToolErase() {
    if (!_sceneStarted) return;
    _drawTool = false;
    _updateTool();
    if (cursorPen) cursorPen->SetActive(false);
    if (cursorRubber) cursorRubber->SetActive(true);
}

void ScratchBoard::CleanCurrent() {
    if (!_sceneStarted) return;
    if (SimpleDrawingTool* sheet = ActiveSheet()) sheet->Clear();
}

void ScratchBoard::OnPointerEnterPaper() {
    if (drawCursor) drawCursor->SetActive(true);
    engine::Cursor::SetCovered(true);
}

void ScratchBoard::OnPointerExitPaper() {
    if (drawCursor) drawCursor->SetActive(false);
    engine::Cursor::SetCovered(false);
}

void ScratchBoard::LateUpdate() {
    // activeInHierarchy also covers a hidden parent, so nothing is computed while the pad itself
    // is off.
    if (!drawCursor || !drawCursor->activeInHierarchy()) return;
    auto* rt = drawCursor->GetComponent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(drawCursor.Get());
    if (!rt || !canvas || !view) return;
    // Placed in the board's frame, which the cursor's anchors follow.
    const glm::vec2 pointer = canvas->ScreenToCanvas(glm::vec2(ControlManager::GetPointerPos()));
    const engine::ui::UiRect frame = view->GetComponent<engine::ui::RectTransform>()->canvasRect();
    // Both values are in canvas units. With the frame's corner at (420, 130) and the pointer at
    // (500, 200), the cursor goes to (80, 70).
    rt->anchoredPosition = pointer - glm::vec2(frame.x, frame.y);
}

}  // namespace TamselPuzzle
