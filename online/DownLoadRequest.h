// A plain GET of a file, without token or body; the answer is read as text or as bytes.
#pragma once

#include "online/BaseRequest.h"
#include "online/DownLoadType.h"

namespace TamselPuzzle {

class DownLoadRequest : public BaseRequest {
  public:
    explicit DownLoadRequest(DownLoadType downLoadType) : _downLoadType(downLoadType) {}
    AnswerKind Answer() const override { return AnswerKind::Common; }

    DownLoadType _downLoadType;

  protected:
    void OnSendImplement(const std::string& url, Complete complete) override;
};

}  // namespace TamselPuzzle
