// The web-service module (stand-in).
#include "online/SorvanelServiceModule.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace TamselPuzzle {

void SorvanelServiceModule::UploadMapFile(const engine::Bytes& mapBytes, const engine::Bytes& thumbnailBytes,
                                          const BasePostForm& form,
                                          std::function<void(const SuccessResponse&)>,
                                          std::function<void(const FailResponse&)> fail) {
    sentUploads.push_back({mapBytes, thumbnailBytes, form.ToJson()});
    engine::Log::Info("[SorvanelServiceModule] uploadMapFileAndMsg: no web service in this build");
    engine::MainThread::Post([fail = std::move(fail)] {
        if (fail) fail(FailResponse{kOfflineCode, "MSG/request_failed"});
    });
}

}  // namespace TamselPuzzle
