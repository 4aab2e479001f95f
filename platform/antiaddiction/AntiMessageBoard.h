// A short message of the kit over everything: fades in (0.5 s), stays 2 s of game time, fades out and
// goes. Every call makes a board of its own.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiBaseObject.h"

#include <glm/vec4.hpp>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace OrvelGame::AntiAddiction {

class AntiMessageBoard : public AntiBaseObject {
  public:
    enum class MessageBoardType { Normal = 0, Error = 1 };

    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::Image> bgImg;
    glm::vec4 normalColor{0.15f, 0.15f, 0.18f, 0.92f};
    glm::vec4 errorColor{0.75f, 0.12f, 0.12f, 0.92f};
    bool isShow = false;

    // The message as the player reads it (already translated). Null when there is no template.
    static AntiMessageBoard* ShowMessage(const std::string& message, MessageBoardType messageType);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    // End of a fade: the wait after the fade-in, the end of the board after the fade-out.
    void OnFadeFinished();
};

}  // namespace OrvelGame::AntiAddiction
