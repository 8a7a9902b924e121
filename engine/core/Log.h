#pragma once
// The engine log: info, warning and error lines. Lines go to every sink of the
// current runtime (and of the runtimes it replaced); the console (stderr) is
// switched on by the application. Tests capture lines with LogCapture. With
// no runtime a line reaches the console only: writing a line never throws.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Whether a line of `level` goes anywhere: a line that costs something to
    // word (names, numbers) on a hot path is worded only when it does.
    static bool Wants(LogLevel level);

    // Sinks are called in the order they were added, with the lines at or
    // above `minimum`. Returns an id for RemoveSink. Without a runtime
    // argument: the current runtime's sinks.
    static int AddSink(Sink sink, LogLevel minimum = LogLevel::Info);
    static int AddSink(Runtime& runtime, Sink sink, LogLevel minimum = LogLevel::Info);
    static void RemoveSink(int id);
    static void RemoveSink(Runtime& runtime, int id);

    // Console (stderr) output: lines at or above `minimum`. Off until enabled.
    static void EnableConsole(LogLevel minimum);
    static void DisableConsole();
};

// Records every line written in the current runtime while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // Number of lines of `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    Runtime* _runtime;
    int _sinkId;
    std::vector<LogLine> _lines;
};

}  // namespace engine
