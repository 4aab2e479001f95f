// The game's web-service module. Stand-in: there is no web service in this build, so an upload fails
// on the main thread with a clear message; the client comes with the online services.
#pragma once

#include <functional>
#include <vector>

#include "engine/io/Files.h"
#include "online/BasePostForm.h"
#include "online/FailResponse.h"
#include "online/SuccessResponse.h"

namespace TamselPuzzle {

class SorvanelServiceModule {
  public:
    static constexpr const char* kOfflineCode = "offline";

    // Calls exactly one of the callbacks later, on the main thread (here always `fail`).
    void UploadMapFile(const engine::Bytes& mapBytes, const engine::Bytes& thumbnailBytes,
                       const BasePostForm& form, std::function<void(const SuccessResponse&)> success,
                       std::function<void(const FailResponse&)> fail);

    // What the last upload would have sent (stand-in; tests read it).
    struct SentUpload {
        engine::Bytes mapBytes;
        engine::Bytes thumbnailBytes;
        nlohmann::json form;
    };
    std::vector<SentUpload> sentUploads;
};

}  // namespace TamselPuzzle
