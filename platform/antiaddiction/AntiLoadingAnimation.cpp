/*
 * Steps an Image through texture names as game time passes. OnAwake binds the Image on the same
 * object, OnStart applies AutoPlay, and Update advances mCurFrame and shows it through SetSprite.
 */
#include "platform/antiaddiction/AntiLoadingAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace OrvelGame::AntiAddiction {

void AntiLoadingAnimation::OnAwake() {
    ImageSource = gameObject()->GetComponent<engine::ui::Image>();
}

void AntiLoadingAnimation::OnStart() {
    if (AutoPlay) {
        Play();
    } else {
        IsPlaying = false;
    }
}

// Ignoring a bad index lets Stop and Rewind ask for frame 0 even when there are no frames.
void AntiLoadingAnimation::SetSprite(int idx) {
    if (idx < 0 || idx >= FrameCount()) return;
    if (ImageSource) ImageSource->texture = SpriteFrames[static_cast<std::size_t>(idx)];
}

void AntiLoadingAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void AntiLoadingAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    // Play also sets the direction, so a rewind during reverse playback continues forward.
    Play();
}

void AntiLoadingAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    mDelta += engine::Time::deltaTime;
    // At 5 FPS a frame changes once more than 0.2 s has gathered.
    if (mDelta <= 1.f / FPS) return;
    mDelta = 0.f;  // the excess is dropped: at most one frame per engine frame
    const int next = mCurFrame + (Foward ? 1 : -1);
    // With four frames, 3 + 1 = 4 wraps to 0 when looping; otherwise playback ends with frame 3
    // still showing.
    if (next >= FrameCount()) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        mCurFrame = 0;
    } else if (next < 0) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        mCurFrame = FrameCount() - 1;
    } else {
        mCurFrame = next;
    }
    SetSprite(mCurFrame);
}

}  // namespace OrvelGame::AntiAddiction
