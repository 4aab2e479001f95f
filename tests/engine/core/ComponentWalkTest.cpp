// The frame's walks of components: who is visited, in which order, after activity and scene changes.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {
// Components append a tag to this shared list from their update hooks, and the tests compare the
// list after a frame with the expected visits. An entry ends in .U for the update walk or .L for
// the late walk, so one list shows both who was visited and in which order. Activity, parents and
// scenes are changed between frames, and the next frame must reflect the change. The list is
// global and outlives a test, so the fixture clears it before each test and before each measured
// frame.
std::vector<std::string> g_walk;

struct Ticker : Component {
    std::string tag;
    explicit Ticker(std::string t) : tag(std::move(t)) {}
    void Update() override { g_walk.push_back(tag + ".U"); }
    void LateUpdate() override { g_walk.push_back(tag + ".L"); }
};

// Only a late hook: the update walk drops it, the late walk keeps it.
struct LateOnly : Component {
    void LateUpdate() override { g_walk.push_back("late"); }
};

// Has no hooks of its own, so it must leave no trace in either walk and must not disturb its
// neighbours' order.
struct Silent : Component {};
}  // namespace

class ComponentWalkTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_walk.clear();
    }
    // Clearing first makes the result hold the calls of exactly one frame; it is returned as a
    // copy, so a later frame does not change it.
    std::vector<std::string> Frame() {
        g_walk.clear();
        Frames(1);
        return g_walk;
    }
};

TEST_F(ComponentWalkTest, ActivityFollowsEveryAncestorThroughMovesAndToggles) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    GameObject* other = GameObject::Create("other");
    leaf->AddComponent<Ticker>("leaf");
    Frames(1);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafActive;
    };
    // The steps build on each other, so their order matters. Turning the root back on does not
    // wake the leaf, because mid was switched off itself in the step before and keeps that state
    // until the last step.
    const std::vector<Step> steps = {
        {"root off", [&] { root->SetActive(false); }, false},
        {"mid off while root off", [&] { mid->SetActive(false); }, false},
        {"root back, mid still off", [&] { root->SetActive(true); }, false},
        {"leaf moved to an active root", [&] { leaf->transform()->SetParent(other->transform()); }, true},
        {"new root turned off", [&] { other->SetActive(false); }, false},
        {"leaf moved to the top", [&] { leaf->transform()->SetParent(nullptr); }, true},
        {"leaf back under the inactive mid", [&] { leaf->transform()->SetParent(mid->transform()); }, false},
        {"mid back on", [&] { mid->SetActive(true); }, true},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(leaf->activeInHierarchy(), s.leafActive) << s.what;
        const auto walk = Frame();
        // An active leaf leaves two entries, one from Update and one from LateUpdate; an inactive
        // one leaves none.
        EXPECT_EQ(walk.size(), s.leafActive ? 2u : 0u) << s.what;
    }
}

TEST_F(ComponentWalkTest, WalksKeepTheOrderOfAddingWhateverTheOrderOfStarting) {
    GameObject* sleeping = GameObject::Create("sleeping");
    // Switched off before its component is added, so "a" is added first but starts only after "b"
    // has already run.
    sleeping->SetActive(false);
    sleeping->AddComponent<Ticker>("a");
    GameObject::Create("silent")->AddComponent<Silent>();
    GameObject* awake = GameObject::Create("awake");
    awake->AddComponent<Ticker>("b");
    awake->AddComponent<LateOnly>();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b.U", "b.L", "late"}));
    sleeping->SetActive(true);
    // "a" goes before "b" although it started a frame later. All updates finish before the first
    // late update.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a.U", "b.U", "a.L", "b.L", "late"}));
    // A destroyed component leaves the walks; the others go on in order.
    GameObject::Destroy(sleeping);
    // Destruction waits for the end of a frame, so one frame passes before the walk is measured.
    Frames(1);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b.U", "b.L", "late"}));
}

TEST_F(ComponentWalkTest, AnObjectMovedToThePersistentSceneIsWalkedOnceAFrame) {
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Ticker>("k");
    // This frame lets the component start in its first scene, so the move concerns one that is
    // already being walked.
    Frames(1);
    GameObject::DontDestroyOnLoad(keeper);
    // Had the old scene kept its entry after the move, "k.U" and "k.L" would each appear twice.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"k.U", "k.L"}));
    // A component added after the move starts in its new scene.
    keeper->AddComponent<Ticker>("n");
    Frames(1);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"k.U", "n.U", "k.L", "n.L"}));
}
