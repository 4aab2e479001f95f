// The harness's map module.
#include "online/MapModule_Example.h"

#include "engine/io/UrlEncode.h"
#include "online/DownLoadRequest.h"
#include "online/LogUtils.h"
#include "online/MultiRequest.h"
#include "online/UserModule.h"

namespace TamselPuzzle {

// Turns the harness's three calls into posts through the base module's PostData, which gets a
// route, a form or a ready request, and the two handlers. The upload builds its multipart body by
// hand, the search passes its form as it is, and the download puts its one argument into the
// route. The handlers are moved on, so nothing here keeps them or waits for the answer.
void MapModule_Example::UploadMapFile(const engine::Bytes& file, const MapPostForm& form,
                                      SuccessHandle<SuccessResponse> ok, FailHandle fail) const {
    const std::string json = ToJson(form);
    LogUtils::Log("请求：" + LogUtils::Mask(json));
    MultipartFormDataContent content;
    // MultiRequest looks for a token header in any letter case, so this one keeps it from adding a
    // second.
    content.AddHeader("Token", UserModule::Token());
    content.Add("json", json);
    content.Add("file", file);
    PostData<SuccessResponse>("uploadMapFileAndMsg", std::make_shared<MultiRequest>(std::move(content)),
                              std::move(ok), std::move(fail));
}

void MapModule_Example::SearchMap(const MapSearchForm& form, SuccessHandle<MapSearchSuccessResponse> ok,
                                  FailHandle fail) const {
    PostData<MapSearchSuccessResponse>("selMapMsgBySingle", form, std::move(ok), std::move(fail));
}

void MapModule_Example::DownLoadMapFile(const std::string& fileName, SuccessHandle<SuccessResponse> ok,
                                        FailHandle fail) const {
    // The name comes from an answer: escaped, it stays one value of one parameter.
    PostData<SuccessResponse>("downloadMapFile?fileName=" + engine::UrlEncode::Escape(fileName),
                              std::make_shared<DownLoadRequest>(DownLoadType::ByteArray), std::move(ok),
                              std::move(fail));
}

}  // namespace TamselPuzzle
