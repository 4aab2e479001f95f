// The scratch board ("General"/"Scratch Board"): a note pad over the game scene with five sheets of paper,
// a pen in a choice of colours, an eraser that paints in the paper colour, a clear button and a handle
// to drag the pad around. The sheets are wiped whenever a level loads; nothing of the board is saved.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Toggle.h"
#include "ui/drawing/SimpleDrawingTool.h"

namespace TamselPuzzle {

class ScratchBoard : public engine::Component {
  public:
    static constexpr const char* kViewName = "Scratch Board";
    static constexpr int kSheetCount = 5;
    // The paper's colour; the eraser paints it.
    static constexpr glm::vec4 kPaperColor{1.f, 253.f / 255.f, 246.f / 255.f, 1.f};

    static inline ScratchBoard* _inst = nullptr;

    std::vector<engine::Ref<SimpleDrawingTool>> boards;
    std::vector<glm::vec4> drawColors;
    std::string brushTexture;  // asset name; empty: the round mark
    engine::Ref<engine::ui::Toggle> drawToggle, eraseToggle;
    float brushSize = 5.f;
    engine::Ref<engine::GameObject> drawCursor, cursorRubber, cursorPen;
    engine::Ref<engine::GameObject> view;
    bool _drawTool = true;
    int _currentColor = 0;
    bool _sceneStarted = false;

    // The board and its view on `canvas`, hidden.
    static ScratchBoard* Build(engine::GameObject* canvas);

    static bool ShowView(bool instant);
    static bool HideView(bool instant);
    static bool IsVisible();
    // Clears every sheet.
    static void CleanAll();
    // Calls so far (tests read it).
    static inline int CleanAllCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void ToggleBoard(int boardIndex);
    void ToggleColor(int colorIndex);
    void SetToolDraw();
    void SetToolErase();
    void CleanCurrent();
    void OnPointerEnterPaper();
    void OnPointerExitPaper();

    // The sheet being drawn on (null before any is active).
    SimpleDrawingTool* ActiveSheet() const;

  private:
    void _updateTool();
    engine::Routine _applyToolNextFrame();
};

}  // namespace TamselPuzzle
