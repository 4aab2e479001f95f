// Order of component hooks across frames, activation through the hierarchy and end-of-frame destruction.
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {
// Recorder components write each hook they receive to this shared list as tag.Hook, and the tests
// compare it with the expected sequence. Some hooks run inside the call that causes them, such as
// Awake and OnEnable on adding a component to an active object; others, such as Start or
// OnDestroy, wait for a frame to run. The tests clear the list between these phases to tell the
// two kinds apart. Spawner and Thrower disturb a frame from inside an Update.
std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// The flag limits it to one spawn, so the second frame shows the spawned object's own hooks and
// not another creation.
struct Spawner : Component {
    void Update() override {
        if (!spawned) {
            spawned = true;
            GameObject::Create("late")->AddComponent<Recorder>("late");
        }
    }
    bool spawned = false;
};

struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
};
}  // namespace

class LifecycleTest : public EngineTest {
  protected:
    // The list is global, so entries left by an earlier test would otherwise be compared here.
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // Both hooks have run by the time AddComponent returns, before any frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    Frames(2);
    // Start runs once, just before the first Update; the second frame has only the two update
    // hooks.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(g_calls.empty());  // nothing until the end of the frame
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("p");
    // The parent is switched off before the child exists, so the child is inactive in the
    // hierarchy from the start although its own flag is on.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    Ref<Recorder> rec = child->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_calls.empty());
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    // Activation reaches down to the child within the SetActive call; no frame is needed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_calls.clear();
    child->SetActive(false);
    parent->SetActive(false);  // child already inactive: no second OnDisable
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    GameObject::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(rec);  // the reference sees the destruction
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    // Awake and OnEnable run inside the Update that spawned the object, but Start, Update and
    // LateUpdate are all held back for that frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    // The thrower is added first, so its exception comes before the recorder's Update, which must
    // still run.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Recorder>("a");
    Frames(1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "a.Update"), g_calls.end());
    // One frame ran and the thrower threw once in it, hence one error.
    ExpectErrorsAndClear(1);
}

TEST_F(LifecycleTest, SceneLoadHappensAtEndOfFrameAndDestroysOldObjects) {
    int built = 0;
    SceneManager::RegisterBuilder("Next", [&](Scene&) {
        ++built;
        GameObject::Create("fresh")->AddComponent<Recorder>("fresh");
    });
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>("keep");
    GameObject::DontDestroyOnLoad(keep);
    GameObject::Create("old")->AddComponent<Recorder>("old");
    // Drops the hooks from creation, so what follows comes from the scene change alone.
    g_calls.clear();
    SceneManager::Load("Next");
    // Load only notes the request; the builder runs when the frame ends.
    EXPECT_EQ(built, 0);
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "old.OnDestroy"), g_calls.end());
    EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "keep.OnDestroy"), g_calls.end());
    // The kept object can still be found from the new scene, while the old one is gone by name as
    // well as by its hook.
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    // The builder holds a reference to the local counter, so it is removed before that local goes
    // out of scope.
    SceneManager::ClearBuilders();
}
