/*
 * Builds a 3D book from slabs and two-sided page quads, then holds it before the camera each frame
 * and picks which pages are seen. Build sets the manager that the later steps need; Start uploads
 * the page pictures and, where there is a renderer, adds a render hook. While a story is read,
 * LateUpdate leaves its key in _printWanted. The hook takes the key, draws the 2D pages into
 * textures and names them on the page skins, and the next LateUpdate copies those names to the
 * materials. _printed keeps each print's language, so a story is printed again only after a
 * language change.
 */
#include "ui/story/BookModel.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/backend/Graphics.h"
#include "engine/backend/RenderTexture.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTexture.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "ui/Localize.h"
#include "ui/StoryBook.h"
#include "ui/StoryBookManager.h"
#include "ui/story/BookPageSkin.h"
#include "ui/story/BookPageTurn.h"
#include "ui/story/BookTextures.h"

namespace TamselPuzzle {

namespace {

using engine::GameObject;

const glm::vec4 kCover{0.42f, 0.14f, 0.11f, 1.f};
const glm::vec4 kPageEdge{0.86f, 0.8f, 0.66f, 1.f};
// The turning page lies between the two: -0.0015 is above the resting spread and still below 0. A
// turn is about the page's own origin, so it keeps this height on both sides of the spine.
constexpr float kSpreadHeight = -0.003f;  // under the stacked story pages, which start at 0
constexpr float kTurningHeight = -0.0015f;

// One side of a page: a unit square in x/z (x from the spine), facing +y or -y. The inset keeps the
// projected texture off its wrap.
std::shared_ptr<const engine::Mesh> PageSide(bool back) {
    // Two meshes serve all pages, made on first use. A change to one of them would show on every
    // page of the book.
    static std::shared_ptr<engine::Mesh> sides[2];
    std::shared_ptr<engine::Mesh>& mesh = sides[back ? 1 : 0];
    if (mesh) return mesh;
    mesh = std::make_shared<engine::Mesh>();
    const float lo = 0.002f, hi = 0.998f;
    const glm::vec3 a{lo, 0.f, lo}, b{lo, 0.f, hi}, c{hi, 0.f, hi}, d{hi, 0.f, lo};
    // The reversed corner order turns the quad's face round: a, b, c, d runs along z and then x,
    // which faces +y, and a, d, c, b faces -y.
    if (back)
        mesh->AddQuad(a, d, c, b);
    else
        mesh->AddQuad(a, b, c, d);
    return mesh;
}

engine::MeshRenderer* Slab(GameObject* parent, const char* name, glm::vec3 pos, glm::vec3 size,
                           glm::vec4 colour) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(pos);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // The size goes into the mesh and not into the transform, whose scale stays untouched.
    r->mesh = std::make_shared<engine::Mesh>(
        engine::Mesh::Make("Box", {{"width", size.x}, {"height", size.y}, {"depth", size.z}}));
    r->SetMaterial(engine::Material("Book " + std::string(name), colour));
    return r;
}

// Finds a page side by its place among the children that have a MeshRenderer; other children do
// not count. Dress makes the front first and the back second, so index 0 is the front and 1 the
// back, and that order must stay. Null when there are too few sides, which ShowTexture accepts.
engine::MeshRenderer* Side(GameObject* skin, int index) {
    engine::Transform* t = skin->transform();
    for (int k = 0, seen = 0; k < t->childCount(); ++k) {
        auto* r = t->GetChild(k)->gameObject()->GetComponent<engine::MeshRenderer>();
        if (r && seen++ == index) return r;
    }
    return nullptr;
}

void ShowTexture(engine::MeshRenderer* r, const std::string& name) {
    // Called each frame for the pages in view, so the name is written only when it differs.
    if (r && r->material()->mainTexture != name) r->material()->mainTexture = name;
}

}  // namespace

float BookModel::Distance(float fieldOfView) {
    // The camera must see 1080 canvas units where the page fills 900, so the view at the book is
    // 1.8 * 1080 / 900 = 2.16 high. At a field of view of 60 degrees that gives 2.16 / (2 * tan
    // 30) = about 1.87 units.
    const float screenHeight = kPageHeight * 1080.f / kViewHeight;
    return screenHeight / (2.f * std::tan(glm::radians(fieldOfView) * 0.5f));
}

void BookModel::Dress(GameObject* skinObject) {
    for (bool back : {false, true}) {
        GameObject* go = GameObject::Create(back ? "Back" : "Front", skinObject->transform());
        go->transform()->SetLocalScale({kPageWidth, 1.f, kPageHeight});
        // The unit square becomes 1.6 by 1.8 and moves back by 0.9, so the page runs from x 0 to
        // 1.6 and from z -0.9 to 0.9. Its edge stays on the skin's origin, which is why turning
        // the skin about z turns the page about the spine.
        go->transform()->SetLocalPosition({0.f, 0.f, -kPageHeight * 0.5f});
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = PageSide(back);
        engine::Material paper("Book Page", glm::vec4(1.f));
        paper.mainTexture = back ? BookTextures::BackName(BookTextures::kPaper) : BookTextures::kPaper;
        r->SetMaterial(paper);
    }
}

BookModel* BookModel::Build(StoryBookManager& manager) {
    GameObject* root = manager.gameObject();
    auto* model = root->AddComponent<BookModel>();
    model->_manager = &manager;
    model->camera = engine::Camera::main();

    // The binding: the cover boards and the two blocks of pages under the open spread.
    model->_binding = GameObject::Create("Binding", root->transform());
    // Heights meet without overlap: the cover is centred at -0.045 and 0.05 thick, so its top is
    // at -0.02. The page blocks reach from -0.02 to -0.004, just under the spreads at -0.003.
    Slab(model->_binding, "Cover", {0.f, -0.045f, 0.f}, {2.f * kPageWidth + 0.12f, 0.05f, kPageHeight + 0.1f},
         kCover);
    for (float side : {-1.f, 1.f})
        Slab(model->_binding, "Pages", {side * (kPageWidth * 0.5f + 0.004f), -0.012f, 0.f},
             {kPageWidth - 0.01f, 0.016f, kPageHeight - 0.01f}, kPageEdge);

    // The spreads: the left pages lie turned over the spine.
    for (BookPageSkin* skin :
         {manager.chapterLeftPageRenderer, manager.chapterRightPageRenderer, manager.levelLeftPageRenderer,
          manager.levelRightPageRenderer, manager.levelTmpPageRenderer}) {
        if (!skin) continue;
        Dress(skin->gameObject());
        const bool left = skin == manager.chapterLeftPageRenderer || skin == manager.levelLeftPageRenderer;
        const bool turning = skin == manager.levelTmpPageRenderer;
        skin->transform()->SetLocalPosition({0.f, turning ? kTurningHeight : kSpreadHeight, 0.f});
        // A left page rests at 180 degrees, so the reader sees its back side there, while a right
        // page shows its front.
        skin->transform()->SetLocalEulerAngles({0.f, 0.f, left ? BookPageTurn::kLeft : 0.f});
    }
    if (BookPageSkin* tmp = manager.levelTmpPageRenderer) {
        auto* animator = tmp->gameObject()->AddComponent<engine::Animator>();
        // The animator has to exist before Follow, which adds its listener to it at once.
        tmp->gameObject()->AddComponent<BookPageTurn>()->Follow(animator);
    }
    // Puts the book in place now, without waiting for the first LateUpdate.
    model->_place();
    return model;
}

void BookModel::Awake() {
    Inst = this;
    // No page of an earlier scene (or engine) is still turning.
    BookPageTurn::lastTurnStart = -100.f;
}

void BookModel::OnDestroy() {
    // Another book may have taken Inst since, and its entry must not be wiped. The hook captures
    // this object, so it has to go when the object does.
    if (Inst == this) Inst = nullptr;
    if (engine::Engine* eng = engine::Engine::Inst(); eng && _printHook) eng->RemoveFrameHook(_printHook);
}

void BookModel::Start() {
    // The manager is set by Build after the component is added; without one there are no names to
    // upload and nothing is hooked.
    if (!_manager) return;
    std::vector<std::string> names = _manager->chapterTexturesA;
    for (const auto* list : {&_manager->chapterTexturesB, &_manager->chapterLevelLeftPageTexture,
                             &_manager->chapterLevelRightPageTexture})
        names.insert(names.end(), list->begin(), list->end());
    names.push_back(_manager->levelTmpPageTexture);
    BookTextures::Upload(names);
    // Gathered once: a skin added after this point gets no textures from _showTextures.
    _skins = gameObject()->GetComponentsInChildren<BookPageSkin>(true);
    // Without a renderer _printHook stays 0, and LateUpdate then asks for no prints.
    if (engine::Engine* eng = engine::Engine::Inst(); eng && eng->renderer())
        _printHook = eng->AddFrameHook(engine::FramePhase::Render, [this] { _printStory(); });
}

void BookModel::_printStory() {
    // A request made before the 2D book exists is kept and tried again at the next render phase.
    if (_printWanted.empty() || !_manager || !StoryBook::Inst) return;
    const std::string key = _printWanted;
    _printWanted.clear();
    // Recorded before the pages are looked up, so a story that has none is not asked for again
    // every frame.
    _printed[key] = engine::Localization::CurrentLanguage();
    StoryBook& book = *StoryBook::Inst;
    if (!StoryBookManager::IsLevelStoryMode) {
        // The same chapter index picks the 3D root and the 2D page object, so it is checked
        // against both lists; outside either one, nothing is printed.
        const int c = SystemTool::Inst ? SystemTool::Inst->PlayerProgress.PlayingChapter : 0;
        if (c >= 0 && c < static_cast<int>(_manager->chapterStoryPageRoots.size()) &&
            c < static_cast<int>(book.storyPages.size()))
            _print(_manager->chapterStoryPageRoots[static_cast<std::size_t>(c)],
                   book.storyPages[static_cast<std::size_t>(c)], key);
        return;
    }
    // A level's story is matched by name in both lists, and the last match counts. Printing needs
    // the 3D and the 2D pages.
    GameObject* pages3d = nullptr;
    GameObject* pages2d = nullptr;
    for (const TextObjectPair& pair : _manager->levelStory)
        if (pair.text == LevelManager::CurrentLevelName) pages3d = pair.obj;
    for (const TextObjectPair& pair : book.levelStory)
        if (pair.text == LevelManager::CurrentLevelName) pages2d = pair.obj;
    if (pages3d && pages2d) _print(pages3d->transform(), pages2d, key);
}

void BookModel::_print(engine::Transform* pages3d, GameObject* pages2d, const std::string& key) {
    engine::Renderer* renderer = engine::Engine::Inst()->renderer();
    const int w = BookTextures::kWidth, h = BookTextures::kHalfHeight;
    auto target = engine::RenderTexture::Create(2 * w, h);
    // Pages are paired by child order, and surplus children on either side are left alone. The
    // skin is looked for on the second child of each 3D page.
    const int n = std::min(pages3d->childCount(), pages2d->transform()->childCount());
    auto skinOf = [&](int k) {
        return pages3d->GetChild(k)->GetChild(1)->gameObject()->GetComponent<BookPageSkin>();
    };
    for (int k = 0; k < n; ++k) {
        GameObject* page = pages2d->transform()->GetChild(k)->gameObject();
        // A page never shown may still hold the words of the language it was built in.
        for (Localize* loc : page->GetComponentsInChildren<Localize>(true)) loc->SetTerm(loc->Term());
        if (!engine::UiTexture::Draw(*page, *target)) return;
        // One target serves all the pages, so each picture is read back before the next page is
        // drawn.
        const engine::Image spread = engine::Graphics::ReadPixels(*target);
        engine::Image halves[2] = {engine::Image(w, h), engine::Image(w, h)};
        // A row of the spread holds both halves side by side, 2 * w pixels of 4 bytes. With w = 4,
        // row 1 of the right half starts at byte (8 + 4) * 4 = 48 and goes to byte 16 of its own
        // image.
        for (int y = 0; y < h; ++y)
            for (int half = 0; half < 2; ++half)
                std::copy_n(&spread.Pixels()[(static_cast<std::size_t>(y) * 2 * w + half * w) * 4], w * 4,
                            &halves[half].Pixels()[static_cast<std::size_t>(y) * w * 4]);
        // The name carries no language, so a reprint sets the same texture names and the skins
        // need no new ones.
        const std::string name = "book/print/" + key + "/" + std::to_string(k);
        // The spread's left half is this page's back once turned; its right half the next page's front.
        renderer->SetTexture(BookTextures::BackName(name + "/left"),
                             BookTextures::ForQuad(BookTextures::PrintOn(halves[0], true), true));
        renderer->SetTexture(name + "/right",
                             BookTextures::ForQuad(BookTextures::PrintOn(halves[1], false), false));
        // The skin keeps the plain name; _showTextures applies BackName when it fills the
        // material. With three pages, spread 0 gives page 0 its back and page 1 its front, and the
        // right half of spread 2 has no page to go to.
        if (BookPageSkin* skin = skinOf(k)) skin->back = name + "/left";
        if (k + 1 < n)
            if (BookPageSkin* next = skinOf(k + 1)) next->front = name + "/right";
    }
}

// Run every LateUpdate, so the book follows a camera that moves or changes its field of view.
void BookModel::_place() {
    if (!camera) return;
    engine::Transform* eye = camera->transform();
    const float d = Distance(camera->fieldOfView);
    // Upright before the camera, facing it: the book's y towards the eye, its z up the screen.
    transform()->SetPositionAndRotation(
        eye->position() + eye->forward() * d,
        eye->rotation() * glm::quat(glm::radians(glm::vec3(-90.f, 0.f, 0.f))));
}

void BookModel::_showTextures() {
    for (BookPageSkin* skin : _skins) {
        // Hidden pages are passed over and catch up once they are active. A side with no picture
        // of its own shows plain paper.
        if (!skin->gameObject()->activeInHierarchy()) continue;
        ShowTexture(Side(skin->gameObject(), 0), skin->front.empty() ? BookTextures::kPaper : skin->front);
        ShowTexture(Side(skin->gameObject(), 1),
                    BookTextures::BackName(skin->back.empty() ? BookTextures::kPaper : skin->back));
    }
}

void BookModel::LateUpdate() {
    if (!_manager) return;
    _place();
    const StoryBookState state = StoryBookManager::State;
    const bool open = state != StoryBookState::Closed;
    const bool chapterSpread = state == StoryBookState::Chapter;
    if (_binding) _binding->SetActive(open);
    auto show = [](BookPageSkin* skin, bool on) {
        if (skin) skin->gameObject()->SetActive(on);
    };
    // The chapter spread belongs to the Chapter state alone; every other open state shows the
    // level spread.
    show(_manager->chapterLeftPageRenderer, open && chapterSpread);
    show(_manager->chapterRightPageRenderer, open && chapterSpread);
    show(_manager->levelLeftPageRenderer, open && !chapterSpread);
    show(_manager->levelRightPageRenderer, open && !chapterSpread);
    if (BookPageSkin* tmp = _manager->levelTmpPageRenderer) {
        auto* turn = tmp->gameObject()->GetComponent<BookPageTurn>();
        // The loose page is seen only during a turn. Its listener restarts the clock even while
        // the page is inactive, which makes turning() true here and brings the page up; when the
        // time is used up it is hidden again.
        show(tmp, open && turn && turn->turning());
    }
    if (state == StoryBookState::Story && _printHook) {
        // The prefix keeps chapter and level prints apart: chapter 2 gives "chapter/2". Without a
        // SystemTool it falls back to chapter 0, as _printStory does.
        const std::string key =
            StoryBookManager::IsLevelStoryMode
                ? "narrative/" + LevelManager::CurrentLevelName
                : "chapter/" +
                      std::to_string(SystemTool::Inst ? SystemTool::Inst->PlayerProgress.PlayingChapter : 0);
        auto it = _printed.find(key);
        if (it == _printed.end() || it->second != engine::Localization::CurrentLanguage()) _printWanted = key;
    }
    // Comes after the pages are switched on or off, so a page that appears in this frame already
    // has its textures.
    _showTextures();
    // The printed page appears as the turning page settles.
    const float since = engine::Time::time - BookPageTurn::lastTurnStart;
    const float t = BookPageTurn::kTurnSeconds;
    // With a turn of 0.7 s the print stays hidden for 0.315 s, is at half strength after about
    // 0.51 s and full at 0.7 s.
    const float alpha = glm::clamp((since - 0.45f * t) / (0.55f * t), 0.f, 1.f);
    for (engine::ui::CanvasGroup* group : printedPages)
        if (group) group->alpha = alpha;
}

}  // namespace TamselPuzzle
