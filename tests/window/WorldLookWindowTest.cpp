// The world drawn in a real window: the full field's frame time at 1280x720, logged for CI to show.
// Skipped when there is no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDataDir.h"
#include "SmallWindow.h"
#include "bench/FullField.h"
#include "editor/EditorCore.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Paths.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "levels/EnvironmentPreset.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "levels/SettingsAsset.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/WorldModels.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"
#include "world/hex/HexGrid.h"
#include "world/hex/HexUtility.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/StationType.h"
#include "world/objects/ToyCode.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/views/ClockTower.h"
#include "world/views/Factory.h"
#include "world/views/ToyPart.h"

using namespace TamselPuzzle;

namespace {

// Writes the pixels drawn so far to <build folder>/gallery/<name>.png; call from a render hook.
void SavePng(engine::Engine& eng, const std::string& name) {
    const glm::ivec2 size = eng.window()->size();
    engine::Image px = eng.renderer()->ReadPixels(0, 0, size.x, size.y);
    const auto dir = std::filesystem::canonical("/proc/self/exe").parent_path() / "gallery";
    std::filesystem::create_directories(dir);
    auto png = px.EncodePng();
    ASSERT_TRUE(png.has_value());
    std::ofstream(dir / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

// One frame, its picture kept under the name.
void ShotFrame(engine::Engine& eng, const std::string& name) {
    const int hook = eng.AddFrameHook(engine::FramePhase::Render, [&] { SavePng(eng, name); });
    eng.Step(1.f / 60.f);
    eng.RemoveFrameHook(hook);
}

// CPU time of a clock (this thread's, or every thread's of the process), in ms.
double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

engine::EngineConfig Window720() {
    engine::EngineConfig config;
    config.headless = false;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    config.windowTitle = "world look";
    return config;
}

// The game scene's world without its UI: the map (floor in x/z), a sun and a camera.
struct WorldScene {
    explicit WorldScene(engine::EngineConfig config) : eng(config) {
        WorldModels::RegisterAll();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::GameObject* sys = engine::GameObject::Create("Systems");
        sys->AddComponent<LevelManager>();
        sys->AddComponent<Global>()->LoadAssets();
        sys->AddComponent<SystemTool>();
        sys->AddComponent<AutomatonSystem>();
        sys->AddComponent<GoalManager>();
        engine::GameObject* map = engine::GameObject::Create("Land");
        map->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
        map->AddComponent<HexMapTools::HexGrid>();
        land = map->AddComponent<Land>();
        auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->transform()->SetLocalEulerAngles({50.f, -30.f, 0.f});
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        camera->backgroundColor = {0.55f, 0.7f, 0.85f, 1.f};
        eng.Step(1.f / 60.f);
    }

    void Shot(const std::string& name) { ShotFrame(eng, name); }

    // Looks down at the point from `distance` away at `tilt` degrees above the floor.
    void LookAt(glm::vec3 target, float distance, float tilt) {
        auto* t = camera->transform();
        t->SetLocalEulerAngles({tilt, 0.f, 0.f});
        t->SetPosition(target - t->forward() * distance);
    }

    engine::Engine eng;
    Land* land = nullptr;
    engine::Camera* camera = nullptr;
};

// Boxes under a sun shining straight down, seen by a camera looking along +z.
struct BoxScene {
    explicit BoxScene(const char* title) : eng(SmallWindow(title)) {
        cam = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        cam->backgroundColor = {0.f, 0.f, 0.f, 1.f};
        auto* sun = engine::GameObject::Create("sun")->AddComponent<engine::Light>();
        sun->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    }

    engine::Transform* Put(glm::vec3 at, glm::vec3 scale, glm::vec4 color) {
        auto* go = engine::GameObject::Create("part");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = box;
        r->SetSharedMaterial(std::make_shared<engine::Material>("m", color));
        return go->transform();
    }

    // The pixel drawn at a world point; call from a render hook.
    glm::ivec3 Pixel(glm::vec3 world) const {
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        engine::Image px = eng.renderer()->ReadPixels(static_cast<int>(s.x), static_cast<int>(s.y), 1, 1);
        return glm::ivec3(px.Pixels()[0], px.Pixels()[1], px.Pixels()[2]);
    }

    engine::Engine eng;
    engine::Camera* cam = nullptr;
    std::shared_ptr<const engine::Mesh> box = std::make_shared<const engine::Mesh>(
        engine::Mesh::Make("Box", {{"width", 1.f}, {"height", 1.f}, {"depth", 1.f}}));
};

}  // namespace

TEST(WorldLook, FullFieldFrameTimeIsLogged) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    engine::Log::SetQuiet(true);
    WorldScene s(Window720());
    ASSERT_NE(s.eng.renderer(), nullptr);
    // The whole field, 300 tracks, 40 buildings on them and 10 trains.
    const FullFieldMade made = BuildFullField(
        *s.land, {StationType::Scale, StationType::Warehouse, StationType::ProduceA, StationType::Assembly});
    ASSERT_EQ(s.land->Blocks.Count(), 1141);
    ASSERT_EQ(made.buildings, 40);
    ASSERT_EQ(made.trains, 10);
    s.LookAt({0.f, 0.f, 0.f}, 38.f, 55.f);
    s.eng.Run(30, 1.f / 60.f);  // appear tweens settle

    if (std::getenv("TP_NO_SHADOWS")) engine::RenderSettings::shadowMapSize = 0;
    // Where a frame goes: the scene's updates, the scene drawn (until the GPU is done), the UI and the swap.
    using Clock = std::chrono::steady_clock;
    Clock::time_point start, updated, drawn;
    std::vector<double> ms, updates, draws, rest, cpu, mainCpu;
    const auto since = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const int hookA = s.eng.AddFrameHook(engine::FramePhase::Animation, [&] { updated = Clock::now(); });
    const int hookR = s.eng.AddFrameHook(engine::FramePhase::Render, [&] {
        glFinish();
        drawn = Clock::now();
    });
    for (int i = 0; i < 60; ++i) {
        start = Clock::now();
        const double cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double mainStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        s.eng.Step(1.f / 60.f);
        glFinish();
        const auto end = Clock::now();
        cpu.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        mainCpu.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - mainStart);
        ms.push_back(since(start, end));
        updates.push_back(since(start, updated));
        draws.push_back(since(updated, drawn));
        rest.push_back(since(drawn, end));
    }
    s.eng.RemoveFrameHook(hookA);
    s.eng.RemoveFrameHook(hookR);
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::printf(
        "full field frame parts: updates %.2f ms, scene drawn %.2f ms, UI and swap %.2f ms; "
        "CPU time: this thread %.2f ms, all threads %.2f ms\n",
        median(updates), median(draws), median(rest), median(mainCpu), median(cpu));
    std::nth_element(ms.begin(), ms.begin() + 30, ms.end());
    s.Shot("full_field");
    {
        std::vector<double> r;
        for (int i = 0; i < 20; ++i) {
            const auto start = std::chrono::steady_clock::now();
            s.eng.renderer()->Render({1280, 720});
            glFinish();
            r.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(r.begin(), r.end());
        std::printf("full field scene drawing alone: median %.2f ms\n", r[10]);
    }
    engine::Log::SetQuiet(false);
    const engine::Renderer::FrameStats& last = s.eng.renderer()->lastFrame();
    std::printf(
        "full field frame at 1280x720: median %.2f ms, drawn %d culled %d calls %d triangles %lld "
        "flushes %d; moving %d, depth map %s, %lld triangles drawn into it; %lld instance bytes uploaded; "
        "picture %s\n",
        ms[30], last.drawn, last.culled, last.drawCalls, last.triangles, last.flushes, last.moving,
        last.shadowRedrawn ? "drawn again" : "kept", last.shadowTriangles, last.instanceBytes,
        last.pictureKept ? "kept" : "drawn");
    EXPECT_TRUE(last.pictureKept);
    RecordProperty("full_field_frame_ms", std::to_string(ms[30]));

    // The same field with its trains running along their pieces: their cars leave the kept depth map for
    // the one of what moves, cleared and drawn each frame.
    std::vector<TrainPart*> cars;
    for (const auto& [cell, block] : s.land->Blocks) {
        if (Train* t = s.land->GetTrainAt(cell))
            for (TrainPart* car : t->Parts)
                if (std::find(cars.begin(), cars.end(), car) == cars.end()) cars.push_back(car);
    }
    ASSERT_GE(cars.size(), 10u);
    std::vector<double> running;
    for (int i = 0; i < 60; ++i) {
        for (TrainPart* car : cars) {
            glm::vec3 pos;
            glm::quat rot;
            EXPECT_TRUE(car->RunOnTrack(car->StartTrack, static_cast<float>(i % 30) / 30.f, car->StartForward,
                                        pos, rot));
        }
        const auto begin = Clock::now();
        s.eng.Step(1.f / 60.f);
        glFinish();
        running.push_back(since(begin, Clock::now()));
    }
    const engine::Renderer::FrameStats& run = s.eng.renderer()->lastFrame();
    std::printf(
        "full field frame with its 10 trains running: median %.2f ms, moving %d, depth map %s, "
        "%lld triangles drawn into the moving things' one; picture %s, %d still things drawn over it for "
        "their shadows, its depth put back in %d of %d squares\n",
        median(running), run.moving, run.shadowRedrawn ? "drawn again" : "kept", run.shadowTriangles,
        run.pictureKept ? "kept" : "drawn", run.shadowReceivers, run.depthCopied, run.depthTiles);
    EXPECT_GT(run.moving, 0);
    EXPECT_FALSE(run.shadowRedrawn);
    EXPECT_TRUE(run.pictureKept);
    EXPECT_LT(run.depthCopied, run.depthTiles / 2);
    RecordProperty("full_field_running_frame_ms", std::to_string(median(running)));

    // The camera swinging round the field, trains running: nothing of the picture can be kept.
    std::vector<double> turning;
    for (int i = 0; i < 60; ++i) {
        s.camera->transform()->SetLocalEulerAngles({55.f, static_cast<float>(i + 1) * 0.5f, 0.f});
        s.camera->transform()->SetPosition(-s.camera->transform()->forward() * 38.f);
        for (TrainPart* car : cars) {
            glm::vec3 pos;
            glm::quat rot;
            car->RunOnTrack(car->StartTrack, static_cast<float>(i % 30) / 30.f, car->StartForward, pos, rot);
        }
        const auto begin = Clock::now();
        s.eng.Step(1.f / 60.f);
        glFinish();
        turning.push_back(since(begin, Clock::now()));
        EXPECT_FALSE(s.eng.renderer()->lastFrame().pictureKept);
    }
    std::printf("full field frame while the camera turns, trains running: median %.2f ms\n", median(turning));
    RecordProperty("full_field_turning_frame_ms", std::to_string(median(turning)));
}

// The editor opens on its island lit by the sun, in the weather's sky, and the island is more than a
// patch: its blocks span more than half the view.
TEST(WorldLook, TheEditorOpensOnAFramedLitIsland) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const ScratchDataDir data("tp_world_look_window");
    {
        engine::LogCapture log;
        engine::Engine eng(Window720());
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        SceneBuilders::RegisterAll(false);
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 240; ++i) eng.Step(1.f / 60.f);
        ShotFrame(eng, "game_editor_start");
        EXPECT_FALSE(log.Contains("[Renderer] texture")) << log.Errors();
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->backgroundColor, Global::SharedMaterial("matSky_normal")->color);
        EXPECT_FALSE(engine::Light::All().empty());
        // The columns of the picture where something other than the sky was drawn.
        engine::Image px;
        const int hook = eng.AddFrameHook(engine::FramePhase::Render,
                                          [&] { px = eng.renderer()->ReadPixels(0, 0, 1280, 720); });
        eng.Step(1.f / 60.f);
        eng.RemoveFrameHook(hook);
        const glm::vec4 sky = cam->backgroundColor * 255.f;
        int left = 1280, right = -1;
        for (int y = 0; y < 720; y += 4)
            for (int x = 0; x < 1280; ++x) {
                const std::uint8_t* p = &px.Pixels()[static_cast<std::size_t>(y * 1280 + x) * 4];
                if (std::abs(p[0] - sky.x) + std::abs(p[1] - sky.y) + std::abs(p[2] - sky.z) > 24.f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        EXPECT_GT(right - left, 1280 / 2) << "the island fills the view";
    }
}

// Glass drawn after what is solid, farthest first, and the sun's shadow on the floor under a box.
TEST(WorldLook, GlassBlendsOverSolidsAndTheSunCastsShadows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BoxScene s("glass and shadow");
    ASSERT_NE(s.eng.renderer(), nullptr);
    // Looking along +z: a near glass pane enabled before the solid red box behind it.
    s.Put({-1.f, 0.f, 5.f}, {1.f, 1.f, 0.1f}, {0.f, 1.f, 0.f, 0.5f});
    s.Put({-1.f, 0.f, 8.f}, glm::vec3(1.f), {1.f, 0.f, 0.f, 1.f});
    // A floor under a small box, off to the right.
    s.Put({2.f, -1.5f, 8.f}, {3.f, 0.1f, 3.f}, glm::vec4(1.f));
    s.Put({2.f, -0.6f, 8.f}, glm::vec3(0.6f), glm::vec4(1.f));

    glm::ivec3 glass{}, shade{}, lit{};
    const int hook = s.eng.AddFrameHook(engine::FramePhase::Render, [&] {
        glass = s.Pixel({-1.f, 0.f, 7.4f});   // the box behind the pane
        shade = s.Pixel({2.f, -1.45f, 8.f});  // the floor under the box
        lit = s.Pixel({3.2f, -1.45f, 8.f});
    });
    s.eng.Run(2, 1.f / 60.f);
    s.eng.RemoveFrameHook(hook);
    // Half red from behind, half green from the pane: the box was not hidden by the pane's depth.
    // (Both faces see only the ambient light: the sun shines straight down.)
    EXPECT_GT(glass.x, 20) << glass.x << "," << glass.y;
    EXPECT_NEAR(glass.x, glass.y, 6);
    EXPECT_LT(lit.x - shade.x, 255);
    EXPECT_GT(lit.x - shade.x, 60) << "lit " << lit.x << " shade " << shade.x;
}

// The still things' depth map is kept between frames; a box that moves casts its shadow where it is now,
// beside the still things' shadows, and once it stands still again the map is drawn once more and kept.
TEST(WorldLook, ShadowsFollowWhatMovesOverTheKeptDepthMap) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BoxScene s("kept shadows");
    ASSERT_NE(s.eng.renderer(), nullptr);
    s.Put({0.f, -1.5f, 8.f}, {5.f, 0.1f, 3.f}, glm::vec4(1.f));
    engine::Transform* mover = s.Put({-1.2f, -0.6f, 8.f}, glm::vec3(0.6f), glm::vec4(1.f));
    s.Put({0.f, -0.6f, 9.2f}, glm::vec3(0.6f), glm::vec4(1.f));  // stands still behind the mover's path
    // The floor's red under the two places the box takes, between them, under the still box,
    // and in the open.
    glm::ivec2 shade{}, still{};
    int between = 0;
    const int hook = s.eng.AddFrameHook(engine::FramePhase::Render, [&] {
        shade = {s.Pixel({-1.2f, -1.45f, 8.f}).x, s.Pixel({1.2f, -1.45f, 8.f}).x};
        between = s.Pixel({-0.2f, -1.45f, 8.f}).x;
        still = {s.Pixel({0.f, -1.45f, 9.2f}).x, s.Pixel({2.f, -1.45f, 7.f}).x};
    });
    s.eng.Run(8, 1.f / 60.f);
    const engine::Renderer::FrameStats& last = s.eng.renderer()->lastFrame();
    EXPECT_FALSE(last.shadowRedrawn);
    EXPECT_EQ(last.moving, 0);
    EXPECT_EQ(last.shadowTriangles, 0);
    EXPECT_GT(shade[1] - shade[0], 60) << shade[0] << " " << shade[1];

    // Sliding to the right, a little each frame: the still map is drawn once without the box, and the box
    // into a map of its own each frame.
    int redrawn = 0;
    for (int i = 1; i <= 6; ++i) {
        mover->SetPosition({-1.2f + 0.4f * static_cast<float>(i), -0.6f, 8.f});
        s.eng.Step(1.f / 60.f);
        EXPECT_EQ(last.moving, 1);
        EXPECT_GT(still[1] - still[0], 60) << i << ": " << still[0] << " " << still[1];
        redrawn += last.shadowRedrawn ? 1 : 0;
        if (i > 1) {
            EXPECT_EQ(last.shadowTriangles, 12) << i;
        }
    }
    EXPECT_EQ(redrawn, 1);
    EXPECT_GT(shade[0] - shade[1], 60) << shade[0] << " " << shade[1];
    EXPECT_GT(between - shade[1], 60) << "no shadow left where the box passed";

    // At rest: drawn into the still map once, then kept.
    redrawn = 0;
    for (int i = 0; i < 8; ++i) {
        s.eng.Step(1.f / 60.f);
        redrawn += last.shadowRedrawn ? 1 : 0;
    }
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(last.moving, 0);
    EXPECT_GT(shade[0] - shade[1], 60) << shade[0] << " " << shade[1];
    s.eng.RemoveFrameHook(hook);
}

// A frame drawn over the kept picture of what stands still looks as one drawn whole: the shadow the
// moving box casts on the floor well below it, the still box's, and the glass.
TEST(WorldLook, AFrameOverTheKeptPictureLooksAsOneDrawnWhole) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BoxScene s("kept picture");
    ASSERT_NE(s.eng.renderer(), nullptr);
    s.Put({0.f, -1.5f, 8.f}, {5.f, 0.1f, 3.f}, glm::vec4(1.f));
    engine::Transform* mover = s.Put({-1.2f, 0.9f, 8.f}, glm::vec3(0.6f), {1.f, 0.8f, 0.6f, 1.f});
    s.Put({0.f, -0.6f, 9.2f}, glm::vec3(0.6f), glm::vec4(1.f));
    s.Put({-1.2f, -0.6f, 6.f}, {1.f, 1.f, 0.1f}, {0.f, 1.f, 0.f, 0.5f});
    engine::Image shot;
    const glm::ivec2 size = s.eng.window()->size();
    const int hook = s.eng.AddFrameHook(engine::FramePhase::Render,
                                        [&] { shot = s.eng.renderer()->ReadPixels(0, 0, size.x, size.y); });
    // What the window's depth holds between frames is not to be relied on: nearest everywhere here, so
    // whatever is drawn where the picture's depth was not put back fails its depth test.
    const int spoil = s.eng.AddFrameHook(engine::FramePhase::Animation, [] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearDepth(0.0);
        glClear(GL_DEPTH_BUFFER_BIT);
        glClearDepth(1.0);
    });
    const engine::Renderer::FrameStats& last = s.eng.renderer()->lastFrame();
    // The last frame while the box slides, then one after it has come to rest where it stopped.
    const auto slide = [&](bool keep) {
        s.eng.renderer()->SetKeepsStillPicture(keep);
        mover->SetPosition({-1.2f, 0.9f, 8.f});
        s.eng.Run(8, 1.f / 60.f);
        for (int i = 1; i <= 6; ++i) {
            mover->SetPosition({-1.2f + 0.4f * static_cast<float>(i), 0.9f, 8.f});
            s.eng.Step(1.f / 60.f);
        }
        EXPECT_EQ(last.pictureKept, keep);
        EXPECT_EQ(last.moving, 1);
        if (keep) {
            EXPECT_GE(last.shadowReceivers, 1);
        }
        const engine::Image sliding = shot;
        s.eng.Run(8, 1.f / 60.f);
        EXPECT_EQ(last.pictureKept, keep);
        EXPECT_EQ(last.moving, 0);
        return std::pair{sliding, shot};
    };
    const auto kept = slide(true);
    const auto whole = slide(false);
    s.eng.RemoveFrameHook(hook);
    s.eng.RemoveFrameHook(spoil);
    for (const auto& [a, b] : {std::pair{kept.first, whole.first}, std::pair{kept.second, whole.second}}) {
        ASSERT_EQ(a.Pixels().size(), b.Pixels().size());
        int differ = 0;
        for (std::size_t i = 0; i < a.Pixels().size(); ++i) differ += a.Pixels()[i] != b.Pixels()[i];
        EXPECT_EQ(differ, 0);
    }
}

// The kept picture is drawn again as soon as what it shows changes: a still thing's colour, the
// camera, the sun.
TEST(WorldLook, TheKeptPictureFollowsWhatItShows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BoxScene s("kept picture changes");
    ASSERT_NE(s.eng.renderer(), nullptr);
    engine::Transform* floor = s.Put({0.f, -1.5f, 8.f}, {5.f, 0.1f, 3.f}, glm::vec4(1.f));
    s.Put({0.f, -0.6f, 8.f}, glm::vec3(0.6f), glm::vec4(1.f));
    glm::ivec3 open{};
    engine::Image edge;  // the window's right edge, half way up
    const glm::ivec2 size = s.eng.window()->size();
    const int hook = s.eng.AddFrameHook(engine::FramePhase::Render, [&] {
        open = s.Pixel({1.8f, -1.45f, 7.f});
        edge = s.eng.renderer()->ReadPixels(size.x - 1, size.y / 2, 1, 1);
    });
    const engine::Renderer::FrameStats& last = s.eng.renderer()->lastFrame();
    s.eng.Run(6, 1.f / 60.f);
    ASSERT_TRUE(last.pictureKept);
    EXPECT_GT(open.z, 200) << "white";

    floor->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color = {1.f, 0.f, 0.f, 1.f};
    s.eng.Step(1.f / 60.f);
    EXPECT_FALSE(last.pictureKept);
    EXPECT_LT(open.z, 40) << "red at once";
    s.eng.Run(2, 1.f / 60.f);
    EXPECT_TRUE(last.pictureKept);
    EXPECT_LT(open.z, 40) << "and kept red";

    s.cam->transform()->SetPosition({0.3f, 0.f, 0.f});
    s.eng.Step(1.f / 60.f);
    EXPECT_FALSE(last.pictureKept);
    s.eng.Run(2, 1.f / 60.f);
    EXPECT_TRUE(last.pictureKept);

    const int red = open.x;
    engine::Light::All().front()->intensity = 0.3f;
    s.eng.Step(1.f / 60.f);
    EXPECT_FALSE(last.pictureKept);
    EXPECT_LT(open.x, red - 40) << "dimmed with the sun";

    // A view on the window's left half leaves the rest black, kept picture or not.
    s.cam->backgroundColor = {0.f, 0.f, 1.f, 1.f};
    s.eng.Run(4, 1.f / 60.f);
    EXPECT_TRUE(last.pictureKept);
    EXPECT_GT(edge.Pixels()[2], 200) << "the background";
    s.cam->rect = {0.f, 0.f, 0.5f, 1.f};
    s.eng.Run(4, 1.f / 60.f);
    EXPECT_TRUE(last.pictureKept);
    EXPECT_EQ(edge.Pixels()[0] + edge.Pixels()[1] + edge.Pixels()[2], 0);
    s.eng.RemoveFrameHook(hook);
}

// What stands out of view between the sun and what is in view casts its shadow into the view; what
// stands out of view elsewhere is not drawn into the depth map.
TEST(WorldLook, ThingsOutOfViewCastTheirShadowsIntoIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BoxScene s("shadows from out of view");
    ASSERT_NE(s.eng.renderer(), nullptr);
    s.Put({0.f, -1.5f, 8.f}, {5.f, 0.1f, 3.f}, glm::vec4(1.f));
    s.Put({1.2f, 6.f, 8.f}, glm::vec3(0.6f), glm::vec4(1.f));    // high above the top of the view
    s.Put({40.f, -1.2f, 8.f}, glm::vec3(0.6f), glm::vec4(1.f));  // far to the side
    glm::ivec2 floor{};
    const int hook = s.eng.AddFrameHook(engine::FramePhase::Render, [&] {
        floor = {s.Pixel({1.2f, -1.45f, 8.f}).x, s.Pixel({-1.2f, -1.45f, 8.f}).x};
    });
    const engine::Renderer::FrameStats& last = s.eng.renderer()->lastFrame();
    long long stillMap = -1;
    for (int i = 0; i < 6; ++i) {
        s.eng.Step(1.f / 60.f);
        if (last.shadowRedrawn) stillMap = last.shadowTriangles;
    }
    s.eng.RemoveFrameHook(hook);
    EXPECT_EQ(last.drawn, 1);
    EXPECT_EQ(last.culled, 2);
    EXPECT_GT(floor[1] - floor[0], 60) << "under the box " << floor[0] << ", in the open " << floor[1];
    EXPECT_EQ(stillMap, 24) << "the floor and the box above it, 12 triangles each";
}

// A long run of one mesh is sent on in parts, the rasteriser starting on each while the next is built;
// every instance still lands in its own place.
TEST(WorldLook, ARunSentOnInPartsDrawsEveryInstance) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    BoxScene s("parts");
    ASSERT_NE(s.eng.renderer(), nullptr);
    // 1000 boxes of 12 triangles facing the camera: more than one part.
    std::vector<glm::vec3> at;
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 40; ++col)
            at.push_back(
                {-11.7f + 0.6f * static_cast<float>(col), -7.2f + 0.6f * static_cast<float>(row), 20.f});
    for (const glm::vec3& p : at) s.Put(p, glm::vec3(0.4f), glm::vec4(1.f));
    std::vector<glm::vec3> screen;
    engine::Image frame;
    const int hook = s.eng.AddFrameHook(engine::FramePhase::Render, [&] {
        frame = s.eng.renderer()->ReadPixels(0, 0, 320, 240);
        screen.clear();
        for (const glm::vec3& p : at) screen.push_back(s.cam->WorldToScreenPoint(p));
    });
    s.eng.Run(2, 1.f / 60.f);
    s.eng.RemoveFrameHook(hook);
    const engine::Renderer::FrameStats& last = s.eng.renderer()->lastFrame();
    EXPECT_EQ(last.drawn, 1000);
    EXPECT_GE(last.flushes, 1);
    EXPECT_GE(last.drawCalls, 2);
    ASSERT_EQ(frame.Width(), 320);
    int missing = 0;
    for (const glm::vec3& p : screen) {
        const int x = static_cast<int>(p.x), y = 239 - static_cast<int>(p.y);
        ASSERT_TRUE(x >= 0 && x < 320 && y >= 0 && y < 240) << x << "," << y;
        missing += frame.Pixels()[static_cast<std::size_t>((y * 320 + x) * 4)] < 10 ? 1 : 0;
    }
    EXPECT_EQ(missing, 0);
}

// One picture per model kind under <build folder>/gallery/, for a reviewer: each block type and height,
// each track piece, each building (gates and the clock tower open and closed), a train and toys.
TEST(WorldLook, GalleryHasAPicturePerModelKind) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    engine::EngineConfig config = Window720();
    config.screenWidth = 480;
    config.screenHeight = 360;
    WorldScene s(config);
    s.camera->fieldOfView = 20.f;
    // Each subject on its own cell, five cells from the next, so a close view shows it alone.
    std::vector<std::pair<std::string, LandBlock*>> shots;
    int slot = 0;
    auto cell = [&]() -> LandBlock* {
        const int x = -15 + 5 * (slot % 7), y = -15 + 5 * (slot / 7);
        ++slot;
        return s.land->AddNewBlock({x, y}, true);
    };
    for (int level = 0; level < 4; ++level) {
        LandBlock* b = cell();
        b->SetLevelAndHeight(level);
        shots.emplace_back("block_earth_level" + std::to_string(level), b);
    }
    LandBlock* water = cell();
    water->EditToWater();
    shots.emplace_back("block_water", water);
    LandBlock* turn = cell();
    turn->SetRotatable(1);
    shots.emplace_back("block_turn", turn);
    for (int t = 0; t < TrackObject::TypeCount; ++t) {
        const auto type = static_cast<TrackType>(t);
        LandBlock* b = cell();
        ASSERT_NE(s.land->OverwriteTrack(b, type, false, false), nullptr) << t;
        shots.emplace_back(std::string("track_") + TrackObject::Shape(type).poolId, b);
    }
    for (int kind = 1; kind <= 15; ++kind) {
        const auto type = static_cast<StationType>(kind);
        const bool twoStates = type == StationType::Gate || type == StationType::ClockTower;
        for (int open = 0; open <= (twoStates ? 1 : 0); ++open) {
            LandBlock* b = cell();
            s.land->OverwriteTrack(b, TrackType::Straight, false, false);
            ASSERT_TRUE(s.land->AddStation(b, type, 0, false, false)) << kind;
            std::string name = "building_" + Station::GetPoolId(type);
            if (twoStates) {
                s.eng.Step(1.f / 60.f);
                if (auto* gate = b->gameObject()->GetComponentInChildren<Factory>())
                    open ? gate->GateOpen() : gate->GateClose();
                if (auto* tower = b->gameObject()->GetComponentInChildren<ClockTower>())
                    tower->SetDoorOpenState(open != 0);
                name += open ? "_open" : "_closed";
            }
            shots.emplace_back(name, b);
        }
    }
    // Villages (one over three cells, on a ring of blocks), an animal and a person, each on its block.
    for (const char* id : {"village1", "village11", "creature3", "creature_human1"}) {
        LandBlock* b = cell();
        const std::string poolId = id;
        if (poolId == "village11")
            for (const auto& n : HexMapTools::HexUtility::GetNeighbours(b->Coords))
                s.land->AddNewBlock(n, true);
        if (poolId.starts_with("village"))
            b->AttachObject->NewVillage(poolId, 0);
        else
            b->AttachObject->NewCreature(poolId, 0);
        shots.emplace_back("solo_" + poolId, b);
    }
    // A train: an engine and two cars on a straight line of three pieces.
    const int trainX = -15 + 5 * (slot % 7), trainY = -15 + 5 * (slot / 7);
    ++slot;
    for (int dx = -1; dx <= 1; ++dx) {
        LandBlock* b = s.land->AddNewBlock({trainX + dx, trainY}, true);
        s.land->OverwriteTrack(b, TrackType::Straight, false, false)->RotateStartTo(4);
    }
    Train* train = s.land->AddTrain(s.land->GetTrackAt({trainX + 1, trainY}), true, false);
    ASSERT_NE(train, nullptr);
    train->AddPart("TrainCabin", s.land->GetTrackAt({trainX, trainY}), true);
    train->AddPart("TrainCabin", s.land->GetTrackAt({trainX - 1, trainY}), true);
    shots.emplace_back("train", s.land->GetBlock({trainX, trainY}));
    // Toys of several codes and colours in a row on one block.
    LandBlock* toyBlock = cell();
    const char* toyCodes[] = {"prism_100",   "prism_s_100",   "prism_l_100",
                              "pyramid_100", "pyramid_h_100", "prism_101"};
    int i = 0;
    for (const char* id : toyCodes) {
        if (!ToyPart::ModelExist(ToyCode::FromPoolId(id, 0))) continue;
        engine::GameObject* toy = ToyPart::Create(ToyCode::FromPoolId(id, i % 4));
        toy->transform()->SetPosition(toyBlock->transform()->position() +
                                      glm::vec3(-0.75f + 0.3f * static_cast<float>(i), 0.05f, 0.f));
        ++i;
    }
    EXPECT_GE(i, 4);
    shots.emplace_back("toys", toyBlock);
    s.eng.Run(90, 1.f / 60.f);  // appear tweens settle

    const auto dir = std::filesystem::canonical("/proc/self/exe").parent_path() / "gallery";
    for (const auto& [name, block] : shots) {
        const float distance = name == "train" ? 9.f : name == "toys" ? 6.f : 5.f;
        s.LookAt(block->transform()->position() + glm::vec3(0.f, 0.25f, 0.f), distance, 35.f);
        s.Shot(name);
        EXPECT_TRUE(std::filesystem::exists(dir / (name + ".png"))) << name;
    }
    EXPECT_EQ(shots.size(), 6u + 5u + 17u + 4u + 2u);
    // The land's top in the other weathers.
    LandBlock* sample = shots.front().second;
    for (const char* weather : {"Snow", "Sand"}) {
        auto preset = SettingsAsset::Load<EnvironmentPreset>(std::string("settings/EnvironmentPreset_") +
                                                             weather + ".json");
        ASSERT_TRUE(preset.Ok());
        for (std::size_t i = 0; i < Global::Inst->assets.matBlockEarth.size(); ++i)
            Global::Inst->GetMaterial(Global::Inst->assets.matBlockEarth[i])->mainTexture =
                preset.value.landTextures[i];
        s.LookAt(sample->transform()->position() + glm::vec3(0.f, 0.25f, 0.f), 5.f, 35.f);
        s.Shot(std::string("block_earth_") + weather);
    }
}
