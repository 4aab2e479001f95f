// A frame animation on a UI image: its frames (texture names) step at `FPS` on game time, forward or
// backward, once or looping.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"

namespace engine::ui {
class Image;
}

namespace OrvelGame::AntiAddiction {

class AntiLoadingAnimation : public AntiBaseObject {
  public:
    engine::Ref<engine::ui::Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0.f;
    float FPS = 5.f;
    std::vector<std::string> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void Play() {
        IsPlaying = true;
        Foward = true;
    }
    void PlayReverse() {
        IsPlaying = true;
        Foward = false;
    }
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();
    void SetSprite(int idx);

    void Update() override;

  protected:
    void OnAwake() override;
    void OnStart() override;
};

}  // namespace OrvelGame::AntiAddiction
