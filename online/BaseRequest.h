// One request to the service, sent once. The kinds decide the body, how the token travels and how
// a usable answer is read.
#pragma once

#include <functional>
#include <string>

#include "engine/io/Http.h"
#include "online/RequestOverData.h"

namespace TamselPuzzle {

class BaseRequest {
  public:
    using Complete = std::function<void(const RequestOverData&)>;
    // How a usable answer becomes a record: its body read as JSON, or the body handed over as is.
    enum class AnswerKind { Json, Common };

    virtual ~BaseRequest() = default;

    // The login token to send; filled by RequestManager::SendRequest, empty for none.
    std::string Token;

    // Sends to `url`; `complete` runs later on the main thread with the outcome.
    void Send(const std::string& url, Complete complete) { OnSendImplement(url, std::move(complete)); }
    virtual AnswerKind Answer() const = 0;

  protected:
    virtual void OnSendImplement(const std::string& url, Complete complete) = 0;

    // Sends `request` and turns its result into the outcome; `tag` starts the log lines ("[Json]").
    // With `asBytes` the body is kept as bytes, otherwise as text.
    static void Exchange(engine::HttpRequest request, const std::string& tag, bool asBytes, bool logBody,
                         Complete complete);
};

}  // namespace TamselPuzzle
