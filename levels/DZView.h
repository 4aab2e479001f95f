// The names of the views and their show and hide operations. Stand-in: the upload confirmation only; the
// names and the other operations come with the game-scene UI.
#pragma once

#include <string_view>

#include "engine/ui/Views.h"

namespace TamselPuzzle {

class DZView {
  public:
    static constexpr std::string_view UploadFinish_Confirm = "Upload Finish Confirm Panel";

    static void Show_Uploaded_Confirm(bool instantAction = false) {
        engine::Views::Show("General", UploadFinish_Confirm, instantAction);
    }
};

}  // namespace TamselPuzzle
