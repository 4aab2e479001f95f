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

    // The body as it may be logged: JSON values of secret fields (token, password, phone, codes,
    // identity numbers, real names, the anti-addiction record) replaced by "***"; long text cut short;
    // a body nested too deeply to walk safely is not logged at all.
    static std::string Mask(std::string_view body);
    // True for a route whose request and answer bodies stay out of the log; `url` is a full address.
    static bool IsSecretRoute(std::string_view url);
    // The address as it may be logged: without its query part, which may name files or carry values.
    static std::string Address(std::string_view url);
    // The text with every appearance of the stored login token replaced by "***".
    static std::string Scrub(std::string_view text);
};

}  // namespace TamselPuzzle
