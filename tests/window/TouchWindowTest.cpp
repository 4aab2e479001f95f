// Touch play in the real window: the touch game scene built by its own builder, every finger an SDL
// touch event pushed into SDL's queue. Skipped when there is no display.
#include "TouchWindow.h"
#include "input/CameraControler.h"
#include "input/TouchUX.h"

using namespace TamselPuzzle;

namespace {

TEST_F(TouchWindow, OneFingerDrawsATrackLineOfSeveralCells) {
    Tap(OfUncovered("Track Create Mode"));
    ASSERT_EQ(TouchUX::CurrentState(), TouchUX::State::Track);
    // The land may already hold tracks, so the drag is judged by how many it adds.
    const int before = Land::Inst->TracksFlag.Count();
    const glm::vec2 from = OfBlock(0, 0);
    SdlEvents::Finger(SDL_FINGERDOWN, 3, from.x, from.y);
    Frames(1);
    for (int x = 0; x <= 3; ++x) {
        const glm::vec2 p = OfBlock(x, 0);
        // Four motions per cell, each 0.0005 further right so that no two are at the same point,
        // with a frame after each: the drag is stepped through every cell instead of jumping to
        // the last one.
        for (int i = 1; i <= 4; ++i) {
            SdlEvents::Finger(SDL_FINGERMOTION, 3, p.x + 0.0005f * i, p.y);
            Frames(1);
        }
    }
    const glm::vec2 to = OfBlock(3, 0);
    SdlEvents::Finger(SDL_FINGERUP, 3, to.x, to.y);
    Frames(3);
    // The finger crosses four cells, x from 0 to 3, and at least three new tracks must come of it.
    EXPECT_GE(Land::Inst->TracksFlag.Count(), before + 3);
    Tap(OfUi(std::string("Touch Track Panel")));  // the caption: no change
    EXPECT_EQ(TouchUX::CurrentState(), TouchUX::State::Track);
}

TEST_F(TouchWindow, ATapOpensTheContextPopUp) {
    Tap(OfBlock(1, 0));
    EXPECT_EQ(TouchUX::CurrentState(), TouchUX::State::Context);
    EXPECT_TRUE(TouchUX::IsTouchContextVisible());
    Tap(OfUi("Close Context"));
    EXPECT_EQ(TouchUX::CurrentState(), TouchUX::State::Idle);
    EXPECT_FALSE(TouchUX::IsTouchContextVisible());
}

TEST_F(TouchWindow, TwoFingersPinchTheCameraWithinItsLimits) {
    engine::Transform* d = CameraControler::Inst->cameraDistanceObject;
    // Both arguments are half the gap between the fingers, as a fraction of the window's width,
    // measured from its centre. With 0.05 to 0.15, r grows by 0.01 a step and the gap goes from
    // 0.1 to 0.3; the tenth step lands on the point where the fingers lift.
    auto pinch = [&](float from, float to) {
        SdlEvents::Finger(SDL_FINGERDOWN, 1, 0.5f - from, 0.5f);
        SdlEvents::Finger(SDL_FINGERDOWN, 2, 0.5f + from, 0.5f);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float r = from + (to - from) * i / 10.f;
            SdlEvents::Finger(SDL_FINGERMOTION, 1, 0.5f - r, 0.5f);
            SdlEvents::Finger(SDL_FINGERMOTION, 2, 0.5f + r, 0.5f);
            Frames(1);
        }
        SdlEvents::Finger(SDL_FINGERUP, 1, 0.5f - to, 0.5f);
        SdlEvents::Finger(SDL_FINGERUP, 2, 0.5f + to, 0.5f);
        Frames(3);
    };
    const float start = d->localPosition().z;
    pinch(0.05f, 0.15f);
    EXPECT_GT(d->localPosition().z, start) << "spreading brings the camera nearer";
    // Repeated pinches push past the limit, so z must stop exactly on it; a larger z is nearer,
    // which makes the maximum the closest view.
    for (int i = 0; i < 4; ++i) pinch(0.05f, 0.2f);
    EXPECT_FLOAT_EQ(d->localPosition().z, CameraControler::ZoomDistanceMax);
    for (int i = 0; i < 6; ++i) pinch(0.2f, 0.01f);
    EXPECT_FLOAT_EQ(d->localPosition().z, CameraControler::ZoomDistanceMin);
}

}  // namespace
