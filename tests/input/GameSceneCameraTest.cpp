// The game scene looks at its map through the rig: after a level starts, the main camera sits in the rig
// and the map's centre is in the middle of the screen.
#include "../levels/SceneFixture.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "input/CameraControler.h"
#include "input/MapBound.h"
#include "levels/GameSceneLocal.h"

namespace TamselPuzzle {

using GameSceneCameraTest = SceneTest;

TEST_F(GameSceneCameraTest, StartedLevelIsSeenCentredThroughTheRig) {
    GameSaveData level = SmallLevel("LEVEL/title");
    level.Blocks = {{0, 0}, {6, 0}, {0, 6}};
    AddStoryMap("s_10020", level);
    StartGame(LevelEditorMode::Level, "s_10020");
    Frames(90);  // the recentring and the dolly take a second

    ASSERT_NE(CameraControler::Inst, nullptr);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam, GameSceneLocal::Inst->MainCamera);
    EXPECT_EQ(cam->transform()->parent(), CameraControler::Inst->cameraDistanceObject);
    // The dolly frames the visible map (MapBoundTest checks how), within the zoom limits.
    const float dolly = CameraControler::Inst->cameraDistanceObject->localPosition().z;
    EXPECT_GE(dolly, CameraControler::ZoomDistanceMin);
    EXPECT_LE(dolly, CameraControler::ZoomDistanceMax);
    EXPECT_GT(MapBound::Radius, 1.f);
    const glm::vec3 s = cam->WorldToScreenPoint(MapBound::Center);
    EXPECT_NEAR(s.x, engine::Screen::width / 2.f, 1.f);
    EXPECT_NEAR(s.y, engine::Screen::height / 2.f, 1.f);
    EXPECT_GT(s.z, 0.f) << "in front of the camera";
    // The floor is below the camera: the map's up is the world's y.
    EXPECT_GT(cam->transform()->position().y, 0.f);
}

}  // namespace TamselPuzzle
