// The storage facade's active implementation.
#include "levels/save/MultiPlatformTool.h"

#include "levels/save/MultiPlatformToolDefaul.h"

namespace TamselPuzzle {

// Creates the default implementation on demand and keeps it until SetInst replaces it. SetInst
// destroys the former object, ending references from Inst, and does not call Init.
MultiPlatformToolBase& MultiPlatformTool::Inst() {
    if (!inst_) {
        inst_ = std::make_unique<MultiPlatformToolDefaul>();
        inst_->Init();
    }
    return *inst_;
}

void MultiPlatformTool::SetInst(std::unique_ptr<MultiPlatformToolBase> impl) {
    inst_ = std::move(impl);
}

}  // namespace TamselPuzzle
