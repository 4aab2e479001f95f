// The cloud finish panel (stand-in).
#include "online/CloudFinishPanel.h"

#include "engine/core/Log.h"

namespace TamselPuzzle {

void CloudFinishPanel::UploadScore() {
    engine::Log::Info("[CloudFinishPanel] UploadScore: no web service in this build");
}

}  // namespace TamselPuzzle
