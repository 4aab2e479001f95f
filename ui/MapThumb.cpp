// A map list's thumbnail toggle.
#include "ui/MapThumb.h"

#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "levels/EditorUIManager.h"
#include "levels/GameGlobalAssetSettingData.h"
#include "levels/Global.h"
#include "levels/SystemTool.h"
#include "ui/DialogLayout.h"
#include "ui/FreePlayPanel.h"
#include "ui/MainMenuMap.h"
#include "ui/MapList.h"
#include "world/Utils.h"

namespace TamselPuzzle {

namespace {
// Counted up before use, so the first picture of a run is named "runtime/thumbnail/1".
int gPictureSerial = 0;
}  // namespace

MapThumb* MapThumb::Create(engine::GameObject* content, const std::string& objectName, MapThumbType type) {
    DialogLayout::ListItem item = DialogLayout::Item(content, objectName, MapList::kThumbSize, true);
    auto* thumb = item.toggle->gameObject()->AddComponent<MapThumb>();
    thumb->type = type;
    thumb->toggle = item.toggle;
    thumb->mapImage = item.image;
    thumb->mapLabel = item.label;
    // The listener holds a Ref and tests it before the call, so a toggle event that finds the
    // reference empty does nothing.
    item.toggle->onValueChanged.AddListener([ref = engine::Ref<MapThumb>(thumb)](bool on) {
        if (ref) ref->OnToggle(on);
    });
    return thumb;
}

// A null image returns an empty name before a serial is taken. Without a picture, the image gets
// the default thumbnail's name, or an empty one while there is no Global::Inst.
std::string MapThumb::ShowPicture(engine::ui::Image* image, const std::optional<SaveTexture>& texture) {
    if (!image) return {};
    if (!texture) {
        image->texture = Global::Inst ? Global::Inst->assets.defaultLevelThumbnail : std::string();
        image->color = {0.35f, 0.4f, 0.45f, 1.f};
        return image->texture;
    }
    // Each picture gets a name of its own: a map saved again gets a new one.
    const std::string name = "runtime/thumbnail/" + std::to_string(++gPictureSerial);
    // The upload needs a renderer and decodable pixels; the image takes the new name in either
    // case.
    if (engine::Engine* eng = engine::Engine::Inst(); eng && eng->renderer()) {
        if (auto pixels = texture->DecodeImage()) eng->renderer()->SetTexture(name, *pixels);
    }
    image->texture = name;
    // Back to white, because an earlier call without a picture may have left the grey tint on this
    // image.
    image->color = {1.f, 1.f, 1.f, 1.f};
    return name;
}

void MapThumb::Setup(const std::string& mapFileName, const std::optional<SaveTexture>& screenshot,
                     bool isSaveButton) {
    _mapName = mapFileName;
    _isSave = isSaveButton;
    bool loaded = false;
    const std::string title = SystemTool::CheckAndGetTitle(mapFileName, loaded, false);
    if (mapLabel) mapLabel->text = Utils::AvoidEmptyMapTitle(title);
    SetImage(screenshot);
}

// The picture is kept as well as drawn, so screenshot() can hand it on later.
void MapThumb::SetImage(const std::optional<SaveTexture>& texture) {
    _screenshot = texture;
    ShowPicture(mapImage.Get(), texture);
}

// Switching off is ignored; only the switch to on selects the map.
void MapThumb::OnToggle(bool state) {
    if (state) OnClickLoadButton();
}

void MapThumb::OnClickLoadButton() {
    switch (type) {
        case MapThumbType::MainMenuMap:
            MainMenuMap::OnSelectMap(_mapName, false);
            break;
        case MapThumbType::FreePlayList:
            FreePlayPanel::OnSelectMap(_mapName, this);
            break;
        case MapThumbType::Default:
            // In the default list a save thumbnail only logs the click. A load thumbnail opens the
            // map if its file name is valid, and then closes the main menu.
            if (_isSave) {
                engine::Log::Info("ignored");
            } else if (SystemTool::IsValidFilename(_mapName)) {
                SystemTool::Open(_mapName);
                EditorUIManager::CloseMainMenu();
            }
            break;
    }
}

}  // namespace TamselPuzzle
