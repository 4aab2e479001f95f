// The toy maker (view "General"/"Toy Maker"): a goal's toy built by dragging block pictures from a
// catalog into a stack of at most four, coloured from a palette of four, with a count of 1 to 9.
// Confirm writes the goal after one undo step; close discards the edit.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/objects/ToyCodeStack.h"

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

class ToyBlockImage;

class ToyMakerManager : public engine::Component {
  public:
    static constexpr const char* kViewName = "Toy Maker";
    static constexpr int MAXToyNumber = 9;
    static constexpr int MINToyNumber = 0;

    static inline ToyMakerManager* _inst = nullptr;
    static inline int CurrentEditId = 0;
    static inline int CurrentNumber = 1;
    // The toy being built, bottom first; never empty once the maker has started.
    static inline ToyCodeStack CodeStack;
    static inline ToyBlockImage* _draggingObject = nullptr;
    static inline int _draggingObjectColorGroup = 0;

    engine::Ref<engine::GameObject> scaleArea;
    engine::Ref<engine::ui::RectTransform> dropArea;
    std::array<engine::Ref<engine::ui::RectTransform>, 4> toyAreas;
    std::vector<engine::Ref<engine::GameObject>> toyPages;
    std::map<std::string, engine::Ref<ToyBlockImage>> _toyImageDict;
    engine::Ref<engine::ui::Text> numberUi;
    std::vector<engine::Ref<engine::ui::ScrollRect>> scrollbars;
    std::vector<engine::Ref<engine::ui::Toggle>> catalogToggles;
    int _catalogScrollMatchFrame = -1;
    int _catalogToggleFrame = -1;
    int _currentCatalogIndex = 0;
    int _currentToyColorGroup = 0;
    bool onTouchDevice = false;
    int _currentToyPage = 0;
    ToyBlockImage* _currentPickToy = nullptr;

    // The view under `canvas`, bound to "General"/"Toy Maker".
    static ToyMakerManager* Build(engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void SetEdit(int index, const ToyCodeStack& code, int num);
    static void ShowView();
    static void OnToyMakerConfirmed();
    static void OnToyMakerClosed();
    static void InitToyStack();

    void OnToyColorToggled(int colorGroup);
    void OnToyPageToggled(int pageId);
    // The catalog's sections "basic", "one" and "two": a toggle scrolls to its section, scrolling lights
    // the section in view; within one frame neither answers the other.
    void OnClickCatalogToggle(const std::string& catalog);
    void OnScroll(float value);
    void OnNumberMinusClicked();
    void OnNumberPlusClicked();
    // A block dropped with the pointer `y` units above the drop area's bottom.
    void OnDropOnDropArea(float y);
    static void OnPointerDownStackToy(const std::string& stackName, const std::string& toyName);
    static int GETStackIdFromString(const std::string& id);
    // The slot a block dropped `y` units above the drop area's bottom goes to.
    static int getStackIndexByDraggingY(float y);

    // The catalog entries' drag (canvas points come from screen pixels).
    static void _onStartDragging(ToyBlockImage* entry, bool fromPanel, glm::vec2 screen);
    static void _onDragging(glm::vec2 screen);
    static void _onEndDragging(glm::vec2 screen);

    void _updateStackDraw();
    void _updateNumber();
    // Areas from the bottom; from area `gapAt` up they stand `gap` higher (a dragged block's room).
    void _placeAreas(int gapAt = 4, float gap = 0.f);

    // What a dragged block is carried on, over the rest of the view.
    engine::Ref<engine::GameObject> dragLayer;

  private:
    // The pointer over the drop area: whether inside, and its height above the area's bottom in layout
    // units.
    bool _overDropArea(glm::vec2 screen, float& y) const;
    void _lift(ToyBlockImage* entry, glm::vec2 screen);
    void _carry(glm::vec2 screen);
    void _putDown();

    bool _bound = false;
    engine::Ref<engine::GameObject> _dragHome;
};

}  // namespace TamselPuzzle
