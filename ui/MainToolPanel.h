// The build tool catalog: the desktop "Main Tool Bar" and the touch "Tool Panel" are both this one
// component over one layout. Eight catalogs of tool buttons lie one below the other in a scroll list, with
// a toggle per catalog that scrolls to it and lights up as the list is scrolled by hand. Resource tools
// carry a badge (ResourceNumberButton); the level decides which tools are offered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/objects/ToolType.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace TamselPuzzle {

class ResourceNumberButton;
class ResourceUIObject;
class ToolTipArea;

// The frame each highlight box lights for its tool.
class ToolHighlightBox : public engine::Component {
  public:
    ToolType toolType = ToolType::None;
};

class MainToolPanel : public engine::Component {
  public:
    enum class Catalog {
        Track = 0,
        Train = 1,
        Factory = 2,
        Crane = 3,
        Block = 4,
        Village = 5,
        Creature = 6,
        Weather = 7
    };
    static constexpr int CatalogCount = 8;
    static constexpr const char* kMouseView = "Main Tool Bar";
    static constexpr const char* kTouchView = "Tool Panel";
    static constexpr float FoldedX = -380.f;

    static inline MainToolPanel* _inst = nullptr;
    // Refreshes so far (tests read it).
    static inline int UpdateCount = 0;

    bool isTouch = false;
    bool _hasToolInToolBar = false;
    engine::Ref<engine::GameObject> solutionMarkButton, solutionUnMarkButton, eraseButton;
    engine::Ref<engine::GameObject> mainToolBarButtonGroup;
    std::vector<ResourceUIObject*> resourceUiObjects;
    std::vector<engine::GameObject*> blockTools, weatherTools, creatureTools, villageTools;
    std::vector<ToolHighlightBox*> _toolHighlightBoxes;
    bool _folded = false;
    engine::Ref<engine::ui::RectTransform> _rect;
    std::vector<ResourceNumberButton*> _allResNumButtons;
    engine::Ref<engine::ui::ScrollRect> scrollbar;
    engine::Ref<engine::ui::RectTransform> contentArea;
    // The first box of each catalog in the scroll content (index by Catalog; Track and Weather unused).
    std::array<engine::Ref<engine::ui::RectTransform>, CatalogCount> catalogBoxes;
    std::array<engine::Ref<engine::ui::Toggle>, CatalogCount> catalogToggles;
    int _catalogToggleFrame = -1;
    int _catalogScrollMatchFrame = -1;
    int _currentCatalogIndex = 0;
    std::vector<engine::GameObject*> editorOnlyCatalogs;
    engine::Ref<engine::ui::Text> _tip;
    ToolTipArea* _tipOwner = nullptr;

    // The layout under `canvas`, bound to the desktop or the touch view.
    static MainToolPanel* Build(engine::GameObject* canvas, bool touch);

    void Start() override;
    void OnDestroy() override;

    static void OnToolChanged(ToolType tool);
    static void ResourceNumberButtons_Update();
    static void ResourceNumberButtons_Snap();
    static bool ShowView_Mouse(bool instantAction);
    static bool HideView_Mouse(bool instantAction);
    static bool ShowView_Touch(bool instantAction);
    static bool HideView_Touch(bool instantAction);
    static void ResetFold();
    static void UpdateSolutionMarkButtonsVisible();
    static void HideSolutionMarkButtons();
    static void UpdateToolVisible();
    static void CheckToolBarVisible();
    static void CheckAndSetToolPanelVisibleNextFrame();
    static void ShowToolBar(bool instantAction);
    static void UpdateToggleVisibleWithLevel();
    static void SetLevelMode();
    // The catalog toggle names "track" ... "weather"; any other name changes nothing.
    void OnClickCatalogToggle(const std::string& catalog);
    void OnScroll(float value);
    void RecoverCatalog();
    void _checkFold(bool isToggle);
    void Unfold() { _folded = false; }

    // The tooltip of a tool button.
    static void ShowTip(ToolTipArea* area);
    static void HideTip(ToolTipArea* area);

    // Rows the catalog toggles take in a level (below 6 no toggle is worth showing).
    static int ToggleRows();

  private:
    void _scrollTo(int catalog);
    void _setCurrent(int catalog, bool switchToggle);
    void _applyFoldPosition();
};

}  // namespace TamselPuzzle
