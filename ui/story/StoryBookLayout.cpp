/*
 * Builds the object trees of the story book and the credits from the story data, and wires them to
 * their controllers. Small helpers make boxes, labels and buttons; BuildLevelPage and AddPage
 * assemble whole pages from them. Build stores what it creates in StoryBookManager for the 3D
 * pages, in StoryBook for the 2D view and in CreditManager for the credits. The 3D and 2D lists
 * are filled side by side, so an index or map name means the same page in both. Views are bound
 * only after their contents exist.
 */
#include "ui/story/StoryBookLayout.h"

#include <functional>
#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/NCM.h"
#include "levels/StoryData.h"
#include "ui/Localize.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/StoryBook.h"
#include "ui/StoryBookManager.h"
#include "ui/story/BookModel.h"
#include "ui/story/BookPageSkin.h"
#include "ui/story/BookPageTurn.h"
#include "ui/story/CoinProgress.h"
#include "ui/story/CreditManager.h"
#include "ui/story/LevelArrow.h"
#include "ui/story/LevelFlag.h"
#include "ui/story/LevelIcon.h"
#include "ui/story/LevelPicture.h"
#include "ui/story/NarrativeButton.h"
#include "ui/story/StoryTerms.h"
#include "ui/story/TaskAchievementLine.h"

namespace TamselPuzzle {

namespace {

using engine::GameObject;
using glm::vec2;

// The book's view takes only the colour from this and sets its own alpha to 0; the credits use it
// whole, as light text on an ink ground.
const glm::vec4 kPaper{0.93f, 0.88f, 0.76f, 0.97f};
const glm::vec4 kInk{0.22f, 0.16f, 0.1f, 1.f};
const glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1.f};
const glm::vec4 kGold{0.95f, 0.75f, 0.2f, 1.f};
// The look of what is not reached yet, paired with kGold for arrows, flags and coin marks.
const glm::vec4 kFaded{0.6f, 0.55f, 0.5f, 0.6f};
// The colours of the toy blocks in the pages' pictures, one set per chapter.
const glm::vec4 kToyColours[5] = {{0.85f, 0.3f, 0.25f, 1.f},
                                  {0.25f, 0.55f, 0.85f, 1.f},
                                  {0.3f, 0.7f, 0.35f, 1.f},
                                  {0.9f, 0.65f, 0.2f, 1.f},
                                  {0.6f, 0.35f, 0.75f, 1.f}};

GameObject* Box(GameObject* parent, std::string name, vec2 anchor, vec2 pos, vec2 size, glm::vec4 colour) {
    GameObject* go = PanelLayout::Element(parent, std::move(name), anchor, pos, size)->gameObject();
    go->AddComponent<engine::ui::Image>()->color = colour;
    return go;
}

// The label is always given the ink colour here, so a caller that needs another one, as the
// credits do, sets it on the returned label.
engine::ui::Text* TermLabel(GameObject* parent, std::string name, const std::string& term, vec2 anchor,
                            vec2 pos, vec2 size, float fontSize = 28.f) {
    engine::ui::Text* label = StoryTerms::Label(parent, std::move(name), term, anchor, pos, size, fontSize);
    label->color = kInk;
    return label;
}

engine::ui::Button* TermButton(GameObject* parent, std::string name, const std::string& term, vec2 anchor,
                               vec2 pos, vec2 size, std::function<void()> onClick) {
    engine::ui::Button* b = StoryTerms::Button(parent, std::move(name), term, "", anchor, pos, size);
    if (auto* image = b->gameObject()->GetComponent<engine::ui::Image>()) image->color = kWood;
    b->onClick.AddListener(std::move(onClick));
    return b;
}

// A small train drawn in blocks: the picture of a story page.
void TrainPicture(GameObject* parent, int chapter, int cars, vec2 pos) {
    // Cars run from right to left, 120 apart and 100 wide: centres at 180, 60, -60 and -180 for
    // four cars. Car 0 leads the train, drawn in ink and without a toy; the others carry one in
    // the chapter's colour.
    GameObject* root =
        PanelLayout::Element(parent, "Picture", {0.5f, 0.5f}, pos, {560.f, 140.f})->gameObject();
    Box(root, "Rail", {0.5f, 0.f}, {0.f, 10.f}, {560.f, 8.f}, kWood);
    // Chapters beyond the fifth start again with the first colour.
    const glm::vec4 colour = kToyColours[chapter % 5];
    for (int i = 0; i < cars; ++i) {
        const float x = 180.f - static_cast<float>(i) * 120.f;
        Box(root, "Car", {0.5f, 0.f}, {x, 40.f}, {100.f, 50.f}, i == 0 ? kInk : kWood);
        Box(root, "Wheel", {0.5f, 0.f}, {x - 30.f, 18.f}, {22.f, 22.f}, kInk);
        Box(root, "Wheel", {0.5f, 0.f}, {x + 30.f, 18.f}, {22.f, 22.f}, kInk);
        if (i > 0) Box(root, "Toy", {0.5f, 0.f}, {x, 90.f}, {50.f, 44.f}, colour);
    }
}

// A graph that fails to load is logged and the runner is returned without one, so building the
// book goes on.
engine::FsmRunner* Graph(GameObject* owner, const char* file) {
    auto* runner = owner->AddComponent<engine::FsmRunner>();
    auto loaded = engine::FsmGraph::LoadFile(engine::Paths::AssetsDir() / "graphs" / file);
    if (!loaded) {
        engine::Log::Error(std::string("story book graph ") + file + ": " + loaded.error);
        return runner;
    }
    runner->SetGraph(loaded.graph);
    return runner;
}

// One story page in both layers: the 3D page with its animator and content side, the 2D page with its
// text and picture.
void AddPage(GameObject* root3d, GameObject* root2d, const std::string& term, int chapter, int cars) {
    // Each call adds one child to both roots. The siblings all carry the same name, so only their
    // order ties the 3D page k to the 2D page k; add to both roots or to neither.
    GameObject* page = GameObject::Create("Page", root3d->transform());
    auto* animator = page->AddComponent<engine::Animator>();
    // The page turn follows this page's animator, so the animator has to be added first.
    page->AddComponent<BookPageTurn>()->Follow(animator);
    GameObject::Create("Mesh", page->transform());
    GameObject* content = GameObject::Create("Content", page->transform());
    content->AddComponent<BookPageSkin>();
    BookModel::Dress(content);
    GameObject* page2d = PanelLayout::Cover(root2d, "Page")->gameObject();
    TermLabel(page2d, "Text", term, {0.5f, 0.5f}, {0.f, 120.f}, {1200.f, 360.f}, 34.f);
    TrainPicture(page2d, chapter, cars, {0.f, -200.f});
}

// Lays out one chapter's levels as a row from left to right, joined by arrows and ended by a flag.
// Each level depends on the one before it, by map name. Pages are appended to levelPages, so calls
// must come in chapter order for the index to match the chapter.
void BuildLevelPage(StoryBook& book, GameObject* levelContent, const ChapterData& chapter, int c) {
    GameObject* page = PanelLayout::Cover(levelContent, "Level Page " + std::to_string(c))->gameObject();
    book.levelPages.push_back(page);
    TermLabel(page, "Chapter Title", StoryBookLayout::ChapterTitleTerm(c), {0.5f, 1.f}, {0.f, -60.f},
              {900.f, 60.f}, 40.f);
    const int n = static_cast<int>(chapter.levels.size());
    // The row is 1100 wide and centred, with each icon in the middle of its share. Four levels
    // give a step of 275 and icons at -412.5, -137.5, 137.5 and 412.5.
    const float step = n > 1 ? 1100.f / static_cast<float>(n) : 0.f;
    auto xAt = [&](int k) { return -550.f + step * (static_cast<float>(k) + 0.5f); };
    // Every second icon sits 50 higher, so the path zigzags between 190 and 240.
    auto yAt = [&](int k) { return 190.f + (k % 2 == 0 ? 0.f : 50.f); };
    for (int k = 0; k < n; ++k) {
        const LevelData& level = chapter.levels[static_cast<std::size_t>(k)];
        if (k > 0) {
            // The arrow sits midway between its two icons: with four levels, the one before level
            // 2 is at x -275 and y 215. It depends on the earlier level, whose completion opens
            // the way.
            GameObject* go =
                PanelLayout::Element(page, "Arrow", {0.5f, 0.5f},
                                     {xAt(k) - step / 2.f, (yAt(k) + yAt(k - 1)) / 2.f}, {60.f, 12.f})
                    ->gameObject();
            auto* arrow = go->AddComponent<LevelArrow>();
            arrow->depMapName = chapter.levels[static_cast<std::size_t>(k - 1)].mapName;
            arrow->imageEmpty = Box(go, "Empty", {0.5f, 0.5f}, {}, {60.f, 12.f}, kFaded);
            arrow->imageFinished = Box(go, "Finished", {0.5f, 0.5f}, {}, {60.f, 12.f}, kGold);
        }
        auto* rt = PanelLayout::Element(page, "Level " + std::to_string(k + 1), {0.5f, 0.5f},
                                        {xAt(k), yAt(k)}, {130.f, 130.f});
        GameObject* go = rt->gameObject();
        auto* icon = go->AddComponent<LevelIcon>();
        icon->mapName = level.mapName;
        // The first level gets no dependency, so nothing in its own chapter holds it back.
        if (k > 0) icon->depMapNames = {chapter.levels[static_cast<std::size_t>(k - 1)].mapName};
        // The picture is a child: hiding it leaves the icon and its empty look in place.
        GameObject* picture = Box(go, "Image", {0.5f, 0.5f}, {}, {130.f, 130.f}, kToyColours[c % 5]);
        icon->iconImage = picture->GetComponent<engine::ui::Image>();
        icon->iconTexture = "";
        icon->button = go->AddComponent<engine::ui::Button>();
        // The raw pointer is captured because the icon and the button sit on the same object.
        icon->button->onClick.AddListener([icon] { icon->OnButtonClicked(); });
        PanelLayout::Label(picture, "Number", std::to_string(k + 1), {0.5f, 0.5f}, {}, {120.f, 60.f})
            ->fontSize = 44.f;
        icon->iconEmpty = Box(go, "Empty", {0.5f, 0.5f}, {}, {130.f, 130.f}, kFaded);
        icon->coinIconLayout =
            PanelLayout::Element(go, "Coins", {0.5f, 0.f}, {0.f, -30.f}, {40.f, 24.f})->gameObject();
        GameObject* coin = Box(icon->coinIconLayout, "Coin", {0.5f, 0.5f}, {}, {24.f, 24.f}, kFaded);
        auto* toggle = coin->AddComponent<engine::ui::Toggle>();
        // The mark's colour follows the toggle's value, so code that sets coin counts need not
        // touch the image. It starts faded, the colour for off.
        toggle->onValueChanged.AddListener(
            [coin](bool on) { coin->GetComponent<engine::ui::Image>()->color = on ? kGold : kFaded; });
        icon->coinIcons = {toggle};
        // Build uses the same test when it adds narrative pages, so a button appears exactly for
        // the levels that have them.
        if (level.narrativePages > 0) {
            auto* b = TermButton(page, "Narrative " + std::to_string(k + 1), "Book/read_narrative",
                                 {0.5f, 0.5f}, {xAt(k), yAt(k) - 110.f}, {170.f, 48.f}, {});
            auto* narrative = b->gameObject()->AddComponent<NarrativeButton>();
            narrative->mapName = level.mapName;
            narrative->coinNeeded = level.narrativeCoinNeeded;
            b->onClick.AddListener([narrative] { narrative->OnClick(); });
        }
    }
    // An empty chapter gets no flag: there is no last icon to place it by, and back() on an empty
    // vector is undefined. With four levels it stands at x 560 and y 280, just past the row's end.
    if (n > 0) {
        GameObject* go =
            PanelLayout::Element(page, "Flag", {0.5f, 0.5f},
                                 {xAt(n - 1) + step / 2.f + 10.f, yAt(n - 1) + 40.f}, {30.f, 70.f})
                ->gameObject();
        auto* flag = go->AddComponent<LevelFlag>();
        flag->depMapName = chapter.levels.back().mapName;
        flag->imageEmpty = Box(go, "Empty", {0.5f, 0.5f}, {}, {30.f, 70.f}, kFaded);
        flag->imageFinished = Box(go, "Finished", {0.5f, 0.5f}, {}, {30.f, 70.f}, kGold);
    }
}

}  // namespace

// Chapters count from 0 in the terms, while object names and OnChapterSelected count from 1: the
// button "Chapter 1" shows the term "Chapter/0.title".
std::string StoryBookLayout::ChapterTitleTerm(int chapter) {
    return "Chapter/" + std::to_string(chapter) + ".title";
}
// Both numbers count from 0, so the second chapter's first page is "Story/chapter1.page0".
std::string StoryBookLayout::ChapterStoryTerm(int chapter, int page) {
    return "Story/chapter" + std::to_string(chapter) + ".page" + std::to_string(page);
}
std::string StoryBookLayout::NarrativeTerm(const std::string& mapName, int page) {
    return "Level/" + mapName + ".story" + std::to_string(page);
}
std::string StoryBookLayout::CreditTerm(int page) {
    return "Credits/page" + std::to_string(page);
}

// Call it once the story data is complete: the number of pages, buttons and roots is fixed here.
// Chapter i has the same index in the buttons, titles, locks, coin labels, level pages and story
// roots, so a new per-chapter list must be filled in the same order.
StoryBookManager* StoryBookLayout::Build(engine::GameObject* canvas, const StoryData& story) {
    const int chapters = static_cast<int>(story.chapters.size());

    // ---- the controller and its 3D pages; it starts first, so the chapter opening comes before any page
    GameObject* bookObject = GameObject::Create("Story Book 3D");
    auto* spreads = GameObject::Create("Spreads", bookObject->transform());
    auto skin = [&](const char* name) {
        return GameObject::Create(name, spreads->transform())->AddComponent<BookPageSkin>();
    };
    // The controller, then its graph: the book's opening rule runs before the graph takes its first event.
    auto* manager = bookObject->AddComponent<StoryBookManager>();
    Graph(bookObject, kBookGraph);
    manager->chapterLeftPageRenderer = skin("Chapter Left");
    manager->chapterRightPageRenderer = skin("Chapter Right");
    manager->levelRightPageRenderer = skin("Level Right");
    manager->levelLeftPageRenderer = skin("Level Left");
    manager->levelTmpPageRenderer = skin("Level Turning");
    manager->chapterTexturesA = {"book/chapters_a0", "book/chapters_a1", "book/chapters_a2",
                                 "book/chapters_a3"};
    manager->chapterTexturesB = {"book/chapters_b0", "book/chapters_b1", "book/chapters_b2"};
    manager->chapterLevelLeftPageTexture = story.chapterLevelLeftPageTexture;
    manager->chapterLevelRightPageTexture = story.chapterLevelRightPageTexture;
    // Created before the narrative loop below, which hangs one root per narrative level under it.
    manager->levelStoryRoot = GameObject::Create("Level Stories", bookObject->transform());
    // The model gets the manager once its page renderers and textures are set; the returned model
    // then receives the printed layers below.
    BookModel* model = BookModel::Build(*manager);

    // ---- the book's view
    GameObject* holder = PanelLayout::Cover(canvas, "Story Book")->gameObject();
    auto* book = holder->AddComponent<StoryBook>();
    // The view lies on the 3D book's spread, whose paper shows through it.
    GameObject* view = Box(holder, "Book", {0.5f, 0.5f}, {}, {1600.f, BookModel::kViewHeight},
                           {kPaper.x, kPaper.y, kPaper.z, 0.f});
    // Only the view is hidden. The StoryBook component sits on the holder above it, so closing the
    // view does not deactivate the component's own object.
    view->SetActive(false);

    book->chapterContent = PanelLayout::Cover(view, "Chapters")->gameObject();
    book->levelContent = PanelLayout::Cover(view, "Levels")->gameObject();
    book->chapterStoryContent = PanelLayout::Cover(view, "Chapter Story")->gameObject();
    book->levelStoryContent = PanelLayout::Cover(view, "Level Story")->gameObject();
    // The chapter select is left out of the printed layers; the other three get a canvas group
    // that the model can reach.
    for (GameObject* printed : {book->levelContent, book->chapterStoryContent, book->levelStoryContent})
        model->printedPages.push_back(printed->AddComponent<engine::ui::CanvasGroup>());

    // Chapter select.
    TermLabel(book->chapterContent, "Heading", "Book/chapters", {0.5f, 1.f}, {0.f, -70.f}, {800.f, 60.f},
              44.f);
    for (int i = 0; i < chapters; ++i) {
        // Five chapters give x from -600 to 600. Buttons 260 wide at steps of 300 leave gaps of
        // 40, and a lock 40 wide at x + 150 fills one exactly: for the middle chapter, from 130 to
        // 170.
        const float x = -600.f + 300.f * static_cast<float>(i);
        auto* b = TermButton(book->chapterContent, "Chapter " + std::to_string(i + 1), "", {0.5f, 0.5f},
                             {x, 20.f}, {260.f, 360.f}, [book, i] { book->OnChapterSelected(i + 1); });
        if (auto* image = b->gameObject()->GetComponent<engine::ui::Image>())
            image->color = kToyColours[i % 5];
        book->hoverButtons.push_back(b);
        book->chapterTitles.push_back(TermLabel(b->gameObject(), "Title", ChapterTitleTerm(i), {0.5f, 0.5f},
                                                {0.f, 40.f}, {240.f, 160.f}, 30.f)
                                          ->gameObject());
        // Lock i bars the way from chapter i to the next one: it sits between the two buttons.
        GameObject* lock = Box(book->chapterContent, "Lock " + std::to_string(i + 1), {0.5f, 0.5f},
                               {x + 150.f, 20.f}, {40.f, 120.f}, kInk);
        // The lock only shows a state; it must not take pointer events.
        lock->GetComponent<engine::ui::Image>()->raycastTarget = false;
        // Under the buttons: between them the next button would cover it.
        TermLabel(lock, "Text", "Book/locked", {0.5f, 0.5f}, {0.f, -205.f}, {140.f, 40.f}, 20.f);
        book->locks.push_back(lock);
        auto* coins =
            PanelLayout::Label(b->gameObject(), "Coins", "", {0.5f, 0.f}, {0.f, 30.f}, {200.f, 40.f});
        coins->color = kInk;
        book->chapterCoins.push_back(coins);
    }

    // Level pages, coin bar, task area.
    for (int c = 0; c < chapters; ++c)
        BuildLevelPage(*book, book->levelContent, story.chapters[static_cast<std::size_t>(c)], c);
    // One marker serves all level pages, so it hangs under the shared level content and not under
    // a single page.
    book->currLevelArrow =
        PanelLayout::Element(book->levelContent, "Selected", {0.5f, 0.5f}, {}, {40.f, 20.f});
    book->currLevelArrow->gameObject()->AddComponent<engine::ui::Image>()->color = kInk;

    GameObject* coinBar =
        PanelLayout::Element(book->levelContent, "Coin Bar", {0.5f, 0.f}, {0.f, 330.f}, {700.f, 70.f})
            ->gameObject();
    auto* progress = coinBar->AddComponent<CoinProgress>();
    GameObject* track = Box(coinBar, "Track", {0.f, 0.f}, {0.f, 0.f}, {700.f, 20.f}, kFaded);
    // CoinProgress::UpdateValue scales by the width of the bar's parent, so the bar must stay a
    // direct child of the 700 wide track, and the marker must share that parent to use the same
    // scale. The bar starts with no width; 30 of 40 coins make it 525.
    progress->bar = PanelLayout::Element(track, "Bar", {0.f, 0.f}, {}, {0.f, 20.f});
    progress->bar->gameObject()->AddComponent<engine::ui::Image>()->color = kGold;
    progress->nextChapterMeter = PanelLayout::Element(track, "Next Chapter", {0.f, 0.f}, {}, {6.f, 34.f});
    progress->nextChapterMeter->gameObject()->AddComponent<engine::ui::Image>()->color = kInk;
    progress->progressLabel =
        PanelLayout::Label(coinBar, "Progress", "", {0.5f, 1.f}, {0.f, 0.f}, {200.f, 36.f});
    progress->currentCoinLabel =
        PanelLayout::Label(coinBar, "Current", "", {0.f, 1.f}, {0.f, 0.f}, {80.f, 36.f});
    progress->chapterCoinLabel =
        PanelLayout::Label(coinBar, "Needed", "", {1.f, 1.f}, {0.f, 0.f}, {80.f, 36.f});
    for (auto* label : {progress->progressLabel, progress->currentCoinLabel, progress->chapterCoinLabel})
        label->color = kInk;
    book->coinProgress = progress;

    TermButton(book->levelContent, "Back To Chapters", "Book/back_to_chapters", {0.f, 1.f}, {40.f, -40.f},
               {260.f, 56.f}, [book] { book->OnBackToChapter(); });
    TermButton(book->levelContent, "Chapter Story", "Book/chapter_story", {0.f, 1.f}, {320.f, -40.f},
               {260.f, 56.f}, [book] { book->OnClickShowCurrentChapterStory(); });

    // The panel is part of the level content but is also bound as a view of its own at the end, so
    // it can be shown and hidden separately.
    GameObject* info = Box(book->levelContent, "Level Info Panel", {0.5f, 0.f}, {0.f, 120.f}, {1100.f, 200.f},
                           {1.f, 1.f, 1.f, 0.35f});
    book->levelInfoPanel = info;
    book->levelTitle = TermLabel(info, "Title", "", {0.f, 1.f}, {20.f, -10.f}, {700.f, 50.f}, 34.f);
    book->levelTitle->alignment = engine::ui::TextAnchor::MiddleLeft;
    book->taskInfoText = TermLabel(info, "Task", "", {0.f, 1.f}, {20.f, -70.f}, {560.f, 110.f}, 26.f);
    book->taskInfoText->alignment = engine::ui::TextAnchor::UpperLeft;
    book->taskInfoText->wrap = true;
    // The level's picture, between its task and the play button.
    book->taskScreenImage = PanelLayout::Element(info, "Picture", {1.f, 0.5f}, {-236.f, 0.f},
                                                 {static_cast<float>(LevelPicture::kWidth) * 0.8f,
                                                  static_cast<float>(LevelPicture::kHeight) * 0.8f})
                                ->gameObject()
                                ->AddComponent<engine::ui::Image>();
    book->taskScreenImage->raycastTarget = false;
    book->passStamp = Box(info, "Passed", {1.f, 1.f}, {-20.f, -20.f}, {150.f, 50.f}, kGold);
    TermLabel(book->passStamp, "Text", "Book/passed", {0.5f, 0.5f}, {}, {150.f, 50.f}, 26.f);
    TermButton(info, "Play", "Book/play", {1.f, 0.f}, {-20.f, 20.f}, {200.f, 70.f},
               [book] { book->OnPlayButton(); });
    GameObject* line =
        PanelLayout::Element(info, "Achievement", {0.f, 0.f}, {20.f, 10.f}, {600.f, 30.f})->gameObject();
    auto* achievement = line->AddComponent<TaskAchievementLine>();
    achievement->infoText = TermLabel(line, "Text", "", {0.f, 0.5f}, {}, {600.f, 30.f}, 22.f);
    book->achievementLines = {achievement};

    // Chapter stories and level narratives.
    for (int c = 0; c < chapters; ++c) {
        // Both roots of chapter c are appended in the same pass, which keeps chapterStoryPageRoots
        // and storyPages aligned.
        GameObject* root3d =
            GameObject::Create("Chapter Story " + std::to_string(c), bookObject->transform());
        manager->chapterStoryPageRoots.push_back(root3d->transform());
        GameObject* root2d =
            PanelLayout::Cover(book->chapterStoryContent, "Chapter " + std::to_string(c))->gameObject();
        book->storyPages.push_back(root2d);
        // A chapter without an entry in the page counts still gets one story page.
        const int pages = c < static_cast<int>(story.chapterStoryPages.size())
                              ? story.chapterStoryPages[static_cast<std::size_t>(c)]
                              : 1;
        // The train grows as the story goes on: page 0 shows two cars, counting the leading one,
        // and page 1 shows three.
        for (int k = 0; k < pages; ++k) AddPage(root3d, root2d, ChapterStoryTerm(c, k), c, k + 2);
        for (const LevelData& level : story.chapters[static_cast<std::size_t>(c)].levels) {
            if (level.narrativePages <= 0) continue;
            // The map name ties a narrative together: it names both roots and is the key in both
            // levelStory lists, so it should be unique among the story's levels.
            GameObject* n3d = GameObject::Create(level.mapName, manager->levelStoryRoot->transform());
            GameObject* n2d = PanelLayout::Cover(book->levelStoryContent, level.mapName)->gameObject();
            for (int k = 0; k < level.narrativePages; ++k)
                AddPage(n3d, n2d, NarrativeTerm(level.mapName, k), c, 3);
            manager->levelStory.push_back({level.mapName, n3d});
            book->levelStory.push_back({level.mapName, n2d});
        }
    }

    // Navigation and the unlock marks.
    book->closeButton =
        TermButton(view, "Close", "Book/close", {1.f, 1.f}, {-30.f, -30.f}, {160.f, 56.f}, [book] {
            book->OnCloseButton();
        })->gameObject();
    // The navigation buttons hang on the view itself, so they stay available whichever content
    // layer is showing.
    book->prevButton = TermButton(view, "Prev", "Book/prev", {0.f, 0.f}, {30.f, 30.f}, {160.f, 64.f}, [book] {
                           book->OnPrevPageButton();
                       })->gameObject();
    book->nextButton =
        TermButton(view, "Next", "Book/next", {1.f, 0.f}, {-30.f, 30.f}, {160.f, 64.f}, [book] {
            book->OnNextPageButton();
        })->gameObject();
    // As a child of the next button, the lock disappears with it.
    book->nextButtonLock = Box(book->nextButton, "Lock", {0.5f, 1.f}, {0.f, 30.f}, {160.f, 36.f}, kFaded);
    TermLabel(book->nextButtonLock, "Text", "Book/needs_coins", {0.5f, 0.5f}, {}, {160.f, 36.f}, 20.f);
    GameObject* coinIcon = Box(view, "Coin Book Icon", {1.f, 0.f}, {-210.f, 40.f}, {40.f, 40.f}, kGold);
    book->coinBookIconLock = coinIcon->AddComponent<engine::ui::Toggle>();
    // Proportions follow from the one size: 140 gives a mark of 560 by 140 with text of 56. It
    // starts inactive, so nothing shows until it is switched on.
    auto unlockMark = [&](const char* name, vec2 pos, float size) {
        GameObject* go = Box(view, name, {0.5f, 0.5f}, pos, {size * 4.f, size}, kGold);
        TermLabel(go, "Text", "Book/chapter_unlocked", {0.5f, 0.5f}, {}, {size * 4.f, size}, size * 0.4f);
        go->SetActive(false);
        return go->AddComponent<engine::Animator>();
    };
    book->chapterUnlockAnimation = unlockMark("Unlock Big", {0.f, 0.f}, 140.f);
    book->chapterUnlockAnimationNext = unlockMark("Unlock Small", {600.f, -380.f}, 60.f);

    // Called only here, after the chapter and narrative page lists are complete; pages added later
    // would not be part of this pass.
    book->InitStoryPages();
    PanelView::Bind(NCM::kStoryBook, view, [book] { book->OnViewStartToShowed(); });
    PanelView::Bind(StoryBook::kLevelInfoPanel, info);

    // ---- the credits
    GameObject* creditsHolder = PanelLayout::Cover(canvas, "Credits")->gameObject();
    GameObject* creditsView =
        Box(creditsHolder, "CreditsBackground", {0.5f, 0.5f}, {}, {1920.f, 1080.f}, kInk);
    creditsView->SetActive(false);
    // The runner goes on the holder because CreditManager::Start looks for it on its own object.
    // The holder also stays active while the credits view is hidden.
    Graph(creditsHolder, kCreditsGraph);
    auto* credits = creditsHolder->AddComponent<CreditManager>();
    for (int k = 0; k < story.creditPages; ++k) {
        GameObject* page = PanelLayout::Cover(creditsView, "Page " + std::to_string(k))->gameObject();
        TermLabel(page, "Text", CreditTerm(k), {0.5f, 0.5f}, {0.f, 60.f}, {1400.f, 500.f}, 40.f)->color =
            kPaper;
        credits->pageList.push_back(page);
    }
    // The button does not turn the page itself. CheckFinished sends an event, and the graph
    // decides whether to run the NextPage command or end the credits.
    TermButton(creditsView, "Next", "Book/next", {0.5f, 0.f}, {0.f, 60.f}, {220.f, 70.f},
               [] { CreditManager::CheckFinished(); });
    // The page list is full only now, so this pass shows page 0 and hides the others. It acts
    // through _inst, so the component must exist first.
    CreditManager::ResetPage();
    PanelView::Bind(CreditManager::kViewName, creditsView);
    return manager;
}

}  // namespace TamselPuzzle
