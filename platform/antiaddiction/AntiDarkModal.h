// The dark layer of the kit: a cover directly below the newest modal window; a click on it goes to
// that window.
#pragma once

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"

namespace engine::ui {
class Image;
}

namespace OrvelGame::AntiAddiction {

class AntiWindow;

class AntiDarkModal : public AntiBaseObject {
  public:
    engine::Ref<engine::ui::Image> darkImage;
    engine::Ref<AntiWindow> bindWindow;

    int CurrentDepth() const { return _currentDepth; }
    void Show(AntiWindow* parent);
    void Close();
    void OnClickDarkModal();

    // The template "AntiDarkModal": a black cover that takes clicks.
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

  private:
    int _currentDepth = 0;
};

}  // namespace OrvelGame::AntiAddiction
