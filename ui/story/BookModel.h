// The story book as the title shows it: a 3D book held before the title's camera, its spreads and turning
// pages drawn on meshes with their page textures, and the 2D page layer lying on it (the book is placed
// so that its spread covers the 2D book view exactly). Shown while the book is open.
//
// Book frame: x along the spread (spine at x 0, right page at x > 0), y towards the reader (pages stack
// upwards), z up the page.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace TamselPuzzle {

class BookPageSkin;
class StoryBookManager;

class BookModel : public engine::Component {
  public:
    static constexpr float kPageWidth = 1.6f;
    static constexpr float kPageHeight = 1.8f;
    // The 2D book view the spread covers, in canvas units (of a canvas 1080 high).
    static constexpr float kViewHeight = 900.f;

    static inline BookModel* Inst = nullptr;

    engine::Ref<engine::Camera> camera;
    // The 2D groups that fade in as a page lands.
    std::vector<engine::ui::CanvasGroup*> printedPages;

    // Adds the 3D model to the controller's object: covers, page blocks, and the spreads' page quads.
    static BookModel* Build(StoryBookManager& manager);
    // Gives a page (the object of its BookPageSkin) its front and back quads.
    static void Dress(engine::GameObject* skinObject);
    // How far before the camera the book stands so its spread is as high as the 2D view.
    static float Distance(float fieldOfView);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    void _place();
    void _showTextures();
    // The story being read gets its pages printed: pictures of its 2D pages on the 3D pages' sides, so
    // a turning page shows what it carries. Runs in the UI frame.
    void _printStory();
    void _print(engine::Transform* pages3d, engine::GameObject* pages2d, const std::string& key);
    std::string _printWanted;                     // the story to print; empty: none
    std::map<std::string, std::string> _printed;  // story -> language it was printed in
    int _printHook = 0;
    StoryBookManager* _manager = nullptr;
    engine::GameObject* _binding = nullptr;
    std::vector<BookPageSkin*> _skins;
};

}  // namespace TamselPuzzle
