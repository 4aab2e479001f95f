// One thumbnail toggle of a map list: the map's picture and title; switching it on selects the map in the
// list that owns it (the map dialog or the free play browser).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/save/SaveTexture.h"

namespace TamselPuzzle {

enum class MapThumbType { Default = 0, MainMenuMap = 1, FreePlayList = 2 };

class MapThumb : public engine::Component {
  public:
    // A thumbnail item under `content` (its first child), wired to its toggle.
    static MapThumb* Create(engine::GameObject* content, const std::string& objectName, MapThumbType type);

    engine::Ref<engine::ui::Image> mapImage;
    engine::Ref<engine::ui::Text> mapLabel;
    engine::Ref<engine::ui::Toggle> toggle;
    MapThumbType type = MapThumbType::Default;

    void Setup(const std::string& mapFileName, const std::optional<SaveTexture>& screenshot,
               bool isSaveButton);
    void SetImage(const std::optional<SaveTexture>& texture);
    void OnToggle(bool state);
    void OnClickLoadButton();

    const std::string& mapName() const { return _mapName; }
    const std::optional<SaveTexture>& screenshot() const { return _screenshot; }

    // The texture name a picture is drawn under (uploaded to the renderer when there is one); the default
    // level thumbnail when there is no picture.
    static std::string ShowPicture(engine::ui::Image* image, const std::optional<SaveTexture>& texture);

  private:
    std::string _mapName;
    bool _isSave = false;
    std::optional<SaveTexture> _screenshot;
};

}  // namespace TamselPuzzle
