// A cloud map whose statistics are asked for.
#pragma once

#include "online/MapIdForm.h"

namespace TamselPuzzle {

class MapDetailForm : public MapIdForm {
  public:
    using MapIdForm::MapIdForm;
};

}  // namespace TamselPuzzle
