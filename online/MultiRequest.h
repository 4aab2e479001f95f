// A multipart body posted; the token goes as "token" unless the content carries that header already.
#pragma once

#include "online/BaseRequest.h"
#include "online/MultipartFormDataContent.h"

namespace TamselPuzzle {

class MultiRequest : public BaseRequest {
  public:
    static constexpr std::size_t kMaxAnswerBytes = 8u << 20;

    explicit MultiRequest(MultipartFormDataContent content) : _content(std::move(content)) {}
    AnswerKind Answer() const override { return AnswerKind::Json; }

    MultipartFormDataContent _content;

  protected:
    void OnSendImplement(const std::string& url, Complete complete) override;
};

}  // namespace TamselPuzzle
