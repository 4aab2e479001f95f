// The web-service module (stand-in).
#include "online/SorvanelServiceModule.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace TamselPuzzle {

void SorvanelServiceModule::UploadMapFile(const engine::Bytes&, const engine::Bytes&, const BasePostForm&,
                                          std::function<void(const SuccessResponse&)>,
                                          std::function<void(const FailResponse&)> fail) {
    engine::Log::Info("[SorvanelServiceModule] uploadMapFileAndMsg: no web service in this build");
    engine::MainThread::Post([fail = std::move(fail)] {
        if (fail) fail(FailResponse{kOfflineCode, "MSG/request_failed"});
    });
}

}  // namespace TamselPuzzle
