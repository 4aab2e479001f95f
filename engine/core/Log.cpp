// Engine log: printing and the capture registry.
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace engine {
namespace {
// Sends each line to the live captures and then, if the settings allow, to stderr. One mutex
// guards the capture registry, the captured lines and the print settings. A capture enters the
// registry when constructed and leaves it when destroyed.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& Captures() {
    // Built on first use, so a capture or log call during static initialization finds it ready.
    static std::vector<LogCapture*> c;
    return c;
}
LogLevel g_printLevel = LogLevel::Info;
bool g_quiet = false;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    // Captures come before the print filter: at print level Warning, an Info line is recorded but
    // not printed.
    for (LogCapture* c : Captures()) c->_add(level, text);
    if (!g_quiet && level >= g_printLevel) {
        std::cerr << "[" << LevelName(level) << "] " << text << '\n';
    }
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    g_printLevel = level;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(LogMutex());
    g_quiet = quiet;
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// Takes no lock because Write already holds the mutex, which is not recursive; locking here would
// deadlock.
void LogCapture::_add(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(LogMutex());
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    // Leaves the locking to Count, for the same reason.
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(LogMutex());
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
        // matches every line.
        return l.text.find(text) != std::string::npos;
    }));
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::string LogCapture::Errors() const {
    std::lock_guard lock(LogMutex());
    std::string out;
    for (const auto& l : lines_) {
        if (l.level == LogLevel::Error) out += l.text + "\n";
    }
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    lines_.clear();
}

}  // namespace engine
