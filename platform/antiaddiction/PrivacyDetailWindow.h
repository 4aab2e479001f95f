// The privacy text window: the text from the makers' web site, or the built-in one when it cannot be
// fetched, in blocks of at most 10000 UTF-16 units (one text object each).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace OrvelGame::AntiAddiction {

class PrivacyDetailWindow : public AntiWindow {
  public:
    static constexpr const char* WINDOW_NAME = "AntiPrivacyDetailWindow";
    static constexpr const char* RESOURCE_NAME = "AntiPrivacyDetailWindow";
    static constexpr std::size_t kBlockUnits = 10000;
    static constexpr float kTextWidth = 1240.f;
    // The built-in privacy text, a localisation term.
    static constexpr const char* kBuiltInTerm = "Anti/privacy_text";

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> textGroup;
    engine::Ref<engine::ui::Text> textBlockSource;

    static void Open();
    // UTF-8 text cut into blocks of at most `units` UTF-16 units; a character is never split, so a
    // block ends early rather than cut a surrogate pair. An empty text gives no block.
    static std::vector<std::string> SplitUtf16Blocks(const std::string& text,
                                                     std::size_t units = kBlockUnits);
    static std::size_t Utf16Length(const std::string& text);
    void ShowText(const std::string& text);
    // The text objects now under the text group.
    std::vector<engine::ui::Text*> Blocks() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

  protected:
    void OnShowIng(const Args& arg) override;
};

}  // namespace OrvelGame::AntiAddiction
