// The developer scene of the service harnesses in the real window: its immediate-mode buttons
// clicked through SDL's queue upload a map to the stand-in service, find it and download it.
#include "OnlineWindowFixture.h"
#include "engine/backend/Window.h"
#include "engine/data/Assets.h"
#include "online/MapExample.h"
#include "online/ServiceExampleScene.h"

namespace TamselPuzzle {
namespace {

class ServiceExamplesWindow : public OnlineWindow {
  protected:
    // Clicks the centre of a button the harness drew in the last frame. The immediate-mode GUI reads
    // the pointer from SDL's mouse state, so the pointer is moved there, not only told of.
    void ClickGui(MapExample* map, const std::string& id) {
        ASSERT_TRUE(map->buttonRects.count(id)) << id;
        const glm::vec4 r = map->buttonRects[id];
        const int x = static_cast<int>(r.x + r.z / 2.f), y = static_cast<int>(r.y + r.w / 2.f);
        SDL_Window* window = eng->window()->sdlWindow();
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        SDL_WarpMouseInWindow(window, x, y);
        SdlEvents::MouseMove(x, y);
        Frames(2);
        SdlEvents::MouseButton(x, y, true);
        Frames(2);
        SdlEvents::MouseButton(x, y, false);
        Frames(2);
    }
};

TEST_F(ServiceExamplesWindow, UploadSearchAndDownloadByClicks) {
    engine::LogCapture log;
    RegisterAndLogin("devtool1", "Developer");  // the harness sends the stored token
    engine::SceneManager::LoadNow(ServiceExampleScene::kSceneName);
    Frames(3);
    auto* map = engine::GameObject::Find("Service Examples")->GetComponent<MapExample>();
    ASSERT_TRUE(map);
    ASSERT_TRUE(RunUntil([&] { return log.Count("当前是否有敏感词：True") == 2; }))
        << "the sensitive-word harness";

    ClickGui(map, "upload");
    ASSERT_TRUE(RunUntil([&] { return !map->result.empty(); }));
    EXPECT_NE(map->result.find("\"code\":\"200\""), std::string::npos) << map->result;
    ClickGui(map, "search");
    ASSERT_TRUE(RunUntil([&] { return map->maps.size() == 1; })) << map->result;
    Frames(2);  // the row and its button are drawn
    map->result.clear();
    ClickGui(map, "download 0");
    ASSERT_TRUE(RunUntil([&] { return !map->result.empty(); }));
    const engine::Bytes file = engine::Assets::LoadBytes(map->file).value_or(engine::Bytes{});
    EXPECT_EQ(map->result, std::string(file.begin(), file.end()));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace TamselPuzzle
