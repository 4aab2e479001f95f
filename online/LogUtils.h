// The web client's own log lines: written only when ServiceConfig.showLog is on. Bodies go through
// Mask first, and the routes that carry credentials or the anti-addiction record never log a body.
#pragma once

#include <string>
#include <string_view>

namespace TamselPuzzle {

class LogUtils {
  public:
    static bool Enabled();
    static void Log(std::string_view message);
    static void Log(std::string_view message, std::string_view context);

    // The body as it may be logged: JSON values of secret fields (token, password, codes, identity
    // numbers, the anti-addiction record) replaced by "***" at any depth; long text cut short.
    static std::string Mask(std::string_view body);
    // True for a route whose request and answer bodies stay out of the log; `url` is a full address.
    static bool IsSecretRoute(std::string_view url);
};

}  // namespace TamselPuzzle
