// A cloud map of the player to delete.
#pragma once

#include "online/MapIdForm.h"

namespace TamselPuzzle {

class MapRemoveForm : public MapIdForm {
  public:
    using MapIdForm::MapIdForm;
};

}  // namespace TamselPuzzle
