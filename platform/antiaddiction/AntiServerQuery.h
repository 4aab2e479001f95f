// The kit's GET queries to the makers' anti-addiction service: query values percent-encoded as UTF-8,
// sent only to https addresses (http only to a loopback host, for tests). Neither the address nor the
// answer is logged: they carry names and identity numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace OrvelGame::AntiAddiction {

class AntiServerQuery {
  public:
    struct Result {
        bool ok = false;              // an answer arrived with a 2xx status
        std::string body;             // the answer's text
        std::string error;            // why not, when not ok
        std::int64_t serverDate = 0;  // the answer's Date header, Unix seconds; 0 without one
    };
    using Params = std::vector<std::pair<std::string, std::string>>;

    // The callback runs once, on the main thread, on a later frame; a refused address fails without
    // being sent.
    static void Get(const std::string& url, const Params& params, std::function<void(const Result&)> done);
};

}  // namespace OrvelGame::AntiAddiction
