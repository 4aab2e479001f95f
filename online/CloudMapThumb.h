// One thumbnail toggle of a cloud list: picture, title, author, plays, likes and its marks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "online/CloudThumbType.h"
#include "online/MapItemData.h"

namespace TamselPuzzle {

class CloudMapThumb : public engine::Component {
  public:
    engine::Ref<engine::GameObject> reviewMark, iconBookmark, iconPlayed;
    engine::Ref<engine::ui::Text> textPlayCount, mapLabel, textNickname, textLike;
    engine::Ref<engine::ui::Image> mapImage;
    engine::Ref<engine::ui::Toggle> toggle;
    std::string _mapId;
    CloudThumbType type = CloudThumbType::CloudMap;
    bool _showReviewMark = false;
    std::string _mapName;
    bool _isSave = false;

    static CloudMapThumb* Create(engine::GameObject* area, const std::string& name, glm::vec2 size);
    void Start() override;
    void SetInfo(const MapItemData& data);
    // Shows the picture of that asset name; empty: the default level thumbnail.
    void SetImage(const std::string& picture);
    void OnToggle(bool state);
    void OnSelect();

    // Makes downloaded image bytes a picture the UI can draw; its asset name.
    static std::string RegisterPicture(const engine::Bytes& bytes);
};

}  // namespace TamselPuzzle
