// Names of the 32 physics layers and masks built from them. The names are project settings that the
// game registers at start-up; unnamed layers have an empty name.
//
//   LayerMask::SetLayerName(10, "Block");
//   int mask = LayerMask::GetMask({"Block", "Mouse Floor Grid"});   // 1 << 10 | ...
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    // False (and nothing changes) when the layer is out of 0..31.
    static bool SetLayerName(int layer, std::string name);
    // The layer's name; empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    // The layer of a name; -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void ClearNames();
};

}  // namespace engine
