// The service library's map module of its test harness: upload, search by a single name, download.
#pragma once

#include <string>

#include "engine/io/Files.h"
#include "online/BaseModule.h"
#include "online/MapPostForm.h"
#include "online/MapSearchForm.h"
#include "online/MapSearchSuccessResponse.h"
#include "online/SuccessResponse.h"

namespace TamselPuzzle {

class MapModule_Example : public BaseModule {
  public:
    // A multipart POST with the token header and the parts "json" and "file" only.
    void UploadMapFile(const engine::Bytes& file, const MapPostForm& form, SuccessHandle<SuccessResponse> ok,
                       FailHandle fail) const;
    void SearchMap(const MapSearchForm& form, SuccessHandle<MapSearchSuccessResponse> ok,
                   FailHandle fail) const;
    // The file a search row names, as bytes (the answer's responseBytes).
    void DownLoadMapFile(const std::string& fileName, SuccessHandle<SuccessResponse> ok,
                         FailHandle fail) const;
};

}  // namespace TamselPuzzle
