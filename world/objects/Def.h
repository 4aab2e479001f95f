// The tool name table and the constants that tie tools, pools and models together.
//
// A tool's name is the event name its button sends, its cursor model's name and, for buildings, villages
// and creatures, the model id in their pools. Lookups of a name or tool outside the table throw
// KeyNotFoundError.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "world/objects/ToolType.h"

namespace TamselPuzzle {

class Def {
  public:
    static constexpr const char* TrainHeadPoolID = "TrainHead";
    static constexpr const char* TrainCabinPoolID = "TrainCabin";
    static constexpr const char* Overlay3D = "3D Overlay";
    static constexpr const char* ModalOverlayCanvas = "Canvas - ModalOverlay";
    static constexpr const char* DragNDrop2NdCanvas = "DragNDrop Second Canvas";
    static constexpr int MaxToyCountInStack = 4;
    static constexpr int MaxGoalCount = 5;
    static constexpr bool StationMustCreateOnTrack = true;
    static constexpr int ToolNameCount = 70;

    static ToolType Name2ToolType(std::string_view name);
    static const std::string& ToolType2Name(ToolType t);
    static void CheckInit();

    // Shown in place of a map title or description that is empty or blank (in the current language).
    static std::string LocalEmptyFieldMapTitle();
    static std::string LocalEmptyFieldMapDesc();

  private:
    static void _build();
    static std::unordered_map<ToolType, std::string> _toolType2Name;
    static std::unordered_map<std::string, ToolType> _name2ToolType;
    static bool _inited;
};

}  // namespace TamselPuzzle
