// Which outcomes are failures, and with which text.
#include "online/RequestOverData.h"

#include "engine/io/Http.h"

namespace TamselPuzzle {

// Picks one text for an exchange by priority: the error field, then, for a status outside 200 to
// 299, the text body, the byte body and the status name.
std::string RequestOverData::ErrorMessage() const {
    if (!error.empty()) return error;
    if (!message || message->IsSuccessStatusCode()) return "";
    if (!responseText.empty()) return responseText;
    if (responseBytes && !responseBytes->empty()) {
        return std::string(responseBytes->begin(), responseBytes->end());
    }
    // A 404 with both bodies empty ends here.
    return engine::Http::StatusName(message->statusCode);
}

}  // namespace TamselPuzzle
