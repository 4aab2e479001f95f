// Hands a URL (a web page, or "file://" plus a folder) to the desktop's opener.
//
// The URL is passed as one argument to the opener program, never through a shell. Headless nothing is
// started; the URL is only remembered (tests read it).
#pragma once

#include <string>

namespace engine {

class Shell {
  public:
    // False when no opener could be started.
    static bool OpenUrl(const std::string& url);

    static inline std::string lastOpenedUrl;
};

}  // namespace engine
