// The engine log: levelled lines to stderr, and a capture that tests read.
//
//   engine::Log::Info("[NCM] start");
//   engine::Log::Error("graph 'run' names unknown command 'X'");
//   engine::LogCapture cap;             // records every line while it lives
//   EXPECT_TRUE(cap.Contains("wrong angle"));
//
// Tags such as "[NetworkManager] " and rich-text colour tags are plain text to the log.
// Logging is thread-safe; captures see lines from every thread.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines below this level are not printed (captures still record them). Default: Info.
    static void SetPrintLevel(LogLevel level);
    // Silence printing altogether (benchmarks, fuzzers).
    static void SetQuiet(bool quiet);
};

// Joins its arguments with operator<< into one string: Str("cell ", x, ";", y).
template <typename... Args>
std::string Str(Args&&... args) {
    std::ostringstream os;
    (os << ... << args);
    return os.str();
}

// Records every log line written while it lives. Captures nest; each sees every line.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when some line contains the text.
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int CountLevel(LogLevel level) const;
    // Lines at Error level, joined: handy in test failure messages.
    std::string Errors() const;
    void Clear();

  private:
    friend class Log;
    void _add(LogLevel level, std::string_view text);
    mutable std::vector<LogLine> lines_;
};

}  // namespace engine
