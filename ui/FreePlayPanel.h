// The free play panel ("Free Play Panel") of the title. Stand-in: the selected local map and its deletion;
// the map browser comes with the game UI.
#pragma once

#include <string>

namespace TamselPuzzle {

class FreePlayPanel {
  public:
    static constexpr const char* kViewName = "Free Play Panel";
    // The selected local map's name; empty for none.
    static inline std::string SelectedMap;
    // Deletes the selected map and clears the selection.
    static void ConfirmDeleteMap();
};

}  // namespace TamselPuzzle
