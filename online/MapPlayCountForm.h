// A cloud map that was started once more.
#pragma once

#include "online/MapIdForm.h"

namespace TamselPuzzle {

class MapPlayCountForm : public MapIdForm {
  public:
    using MapIdForm::MapIdForm;
};

}  // namespace TamselPuzzle
