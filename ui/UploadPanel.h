// The upload panel ("General"/"Upload Panel"): the map's title, description and thumbnail before upload.
//
// Stand-in: keeps what it was given and shows or hides the registered view; the form and its checks come
// with the game UI.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "levels/save/SaveTexture.h"

namespace TamselPuzzle {

class UploadPanel {
  public:
    static constexpr const char* kViewName = "Upload Panel";

    static void ShowAndSetInfo(const std::string& title, const std::string& desc,
                               const std::optional<SaveTexture>& scrShot) {
        Title = title;
        Desc = desc;
        ScrShot = scrShot;
        ++ShowCount;
        engine::Views::Show("General", kViewName, false);
    }
    static void HideView(bool instantAction) { engine::Views::Hide("General", kViewName, instantAction); }

    // The cancel button: logs and hides the panel.
    static void OnCancelUploadButton() {
        engine::Log::Debug("UploadPanel.OnCancelUploadButton");
        HideView(false);
    }

    static inline std::string Title;
    static inline std::string Desc;
    static inline std::optional<SaveTexture> ScrShot;
    static inline int ShowCount = 0;
};

}  // namespace TamselPuzzle
