// A JSON body posted with the token in the header "token".
#pragma once

#include <string>

#include "online/BaseRequest.h"

namespace TamselPuzzle {

class JsonRequest : public BaseRequest {
  public:
    static constexpr std::size_t kMaxAnswerBytes = 8u << 20;

    explicit JsonRequest(std::string jsonData) : _jsonData(std::move(jsonData)) {}
    AnswerKind Answer() const override { return AnswerKind::Json; }

    std::string _jsonData;

  protected:
    void OnSendImplement(const std::string& url, Complete complete) override;
};

}  // namespace TamselPuzzle
