// The real window under a display (Xvfb in CI): coloured meshes drawn from the main camera, read back.
// Skipped when there is no display.
#include <gtest/gtest.h>

#include <imgui.h>
#include <cstdlib>

#include "SmallWindow.h"
#include "engine/backend/ImGuiLayer.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"

namespace {
using Rgb = std::array<int, 3>;

// Places a box with a material of its own on a mesh that all the boxes share, so colours differ
// while the geometry is uploaded once. The renderer is returned so that the caller can reach its
// object, as for the layer below.
engine::MeshRenderer* Box(const std::shared_ptr<const engine::Mesh>& mesh, glm::vec3 at, glm::vec4 color) {
    auto* go = engine::GameObject::Create("box");
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(std::make_shared<engine::Material>("box", color));
    return r;
}
}  // namespace

TEST(Smoke, DrawsLitMeshesFromTheMainCameraWithDepth) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // Capturing starts before the engine does, so errors logged at startup count in the final
    // check too.
    engine::LogCapture log;
    engine::Engine eng(SmallWindow("smoke"));
    ASSERT_NE(eng.window(), nullptr) << "a display is set but no window opened";
    ASSERT_NE(eng.renderer(), nullptr);
    ASSERT_NE(eng.imgui(), nullptr);
    EXPECT_EQ(eng.imgui()->fontPath(), engine::ImGuiLayer::FindCjkFont());
    EXPECT_EQ(glm::ivec2(engine::Screen::width, engine::Screen::height), eng.window()->size());

    auto* camObj = engine::GameObject::Create("camera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    // Blue belongs to no box, so a blue pixel means that nothing was drawn there.
    cam->backgroundColor = {0.f, 0.f, 1.f, 1.f};
    engine::GameObject::Create("sun")->AddComponent<engine::Light>();  // shines along +z, at the boxes

    auto mesh = std::make_shared<const engine::Mesh>(
        engine::Mesh::Make("Box", {{"width", 1.f}, {"height", 1.f}, {"depth", 1.f}}));
    Box(mesh, {-1.f, 0.f, 5.f}, {1.f, 0.f, 0.f, 1.f});
    Box(mesh, {1.f, 0.f, 5.f}, {0.f, 1.f, 0.f, 1.f});
    // The orthographic pass is the one that proves depth: both boxes lie at x = -1 there, so
    // without a depth test this later yellow one would cover the red.
    Box(mesh, {-1.f, 0.f, 8.f}, {1.f, 1.f, 0.f, 1.f});  // drawn last, behind the red box
    auto* hidden = Box(mesh, {1.f, 1.f, 5.f}, {1.f, 1.f, 1.f, 1.f});
    hidden->gameObject()->SetLayer(3);
    // Clears bit 3 and keeps the rest, so the camera skips layer 3 and the white box's place must
    // show the background.
    cam->cullingMask = ~(1 << 3);

    // The boxes are one unit deep around z = 5, so these points are the centres of their front
    // faces at 4.5.
    const glm::vec3 points[] = {{-1.f, 0.f, 4.5f}, {1.f, 0.f, 4.5f}, {1.f, 1.f, 4.5f}};
    std::vector<Rgb> seen;
    eng.AddFrameHook(engine::FramePhase::Render, [&] {
        // Keeps the last frame's four colours only; three frames would otherwise leave twelve and
        // never match.
        seen.clear();
        for (const glm::vec3& p : points) {
            // Worked out anew each frame, so the same points hold for both projections and after
            // the resize. The result needs no flip, as it counts y the way ReadPixels does.
            glm::vec3 s = cam->WorldToScreenPoint(p);
            engine::Image px = eng.renderer()->ReadPixels(static_cast<int>(s.x), static_cast<int>(s.y), 1, 1);
            seen.push_back({px.Pixels()[0], px.Pixels()[1], px.Pixels()[2]});
        }
        engine::Image corner = eng.renderer()->ReadPixels(0, 0, 1, 1);
        seen.push_back({corner.Pixels()[0], corner.Pixels()[1], corner.Pixels()[2]});
        // This window is only recorded here and drawn after the hook, so it cannot cover the
        // pixels read above.
        ImGui::Begin("smoke");  // the UI frame is open for Render hooks
        ImGui::Text("frame %d", engine::Time::frameCount);
        ImGui::End();
    });

    const std::vector<Rgb> expected = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 255}};
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        cam->orthographicSize = 2.f;
        eng.Run(3, 1.f / 60.f);
        EXPECT_EQ(seen, expected) << (ortho ? "orthographic" : "perspective");
    }
    // A resized window is the new screen, and the scene fills it.
    SDL_SetWindowSize(eng.window()->sdlWindow(), 400, 300);
    // The new size reaches the engine through stepped frames, so up to 60 are allowed, stopping
    // once the width has changed.
    for (int i = 0; i < 60 && engine::Screen::width != 400; ++i) eng.Step(1.f / 60.f);
    EXPECT_EQ(glm::ivec2(engine::Screen::width, engine::Screen::height), glm::ivec2(400, 300));
    eng.Run(2, 1.f / 60.f);
    EXPECT_EQ(seen, expected) << "resized";
    EXPECT_EQ(eng.renderer()->cachedMeshCount(), 1);  // one upload for the shared mesh
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}
