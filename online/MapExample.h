// The service library's map harness, a developer tool drawn with the immediate-mode GUI: an upload of
// its map file, a search by a single name, one row per map found with a download button, and the
// last answer as text.
#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "online/MapItemData.h"
#include "online/MapModule_Example.h"

namespace TamselPuzzle {

class MapExample : public engine::Component {
  public:
    std::string uploadFileName = "测试地图";
    std::string searchFileName = "测试地图";
    std::string result;
    // The asset whose bytes Upload sends.
    std::string file = "Maps/d0/c0_01.bytes";
    std::vector<MapItemData> maps;
    MapModule_Example module;
    // Where the last frame drew each button, in window pixels from the top left (x, y, width,
    // height), by its caption's id ("upload", "search", "download 0" ...).
    std::map<std::string, glm::vec4> buttonRects;

    void OnEnable() override;
    void OnDisable() override;

    void Upload();
    void Search();
    void Download(std::size_t row);
    // One frame of the GUI (inside the window's GUI frame).
    void OnGUI();

  private:
    int _hook = 0;
};

}  // namespace TamselPuzzle
