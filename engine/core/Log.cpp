/*
 * Passes each log line to the console on standard error and to the sinks of the current runtime
 * and of the runtimes it encloses. The sink lists live in the runtimes, while the console switch
 * is one object for the process. Write and Wants walk the same chain with the same thresholds, so
 * the two must change together. LogCapture is a sink too: it appends what it is sent to its own
 * list, which Count and Contains search.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The console is the process's standard error, so its switch is the
// process's too; the sinks are the current runtime's.
struct Console {
    bool on = false;
    LogLevel minimum = LogLevel::Warning;
};

Console& TheConsole() {
    // Built on the first call, so a line written while other static objects are being set up still
    // finds it ready.
    static Console console;
    return console;
}

void WriteToSinks(std::vector<Runtime::LogSink>& sinks, LogLevel level, std::string_view text) {
    // A sink may add or remove sinks while it runs: walk by index over a stable count.
    const size_t count = sinks.size();
    // The second test covers a list that shrinks during the walk: with three sinks, if one removal
    // leaves two, the loop ends at index 2.
    for (size_t i = 0; i < count && i < sinks.size(); ++i) {
        if (level < sinks[i].minimum) continue;
        // Called through a copy: a sink that adds another can make the vector move its elements,
        // and one that removes itself destroys its own entry while it runs.
        Log::Sink sink = sinks[i].sink;
        sink(level, text);
    }
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    const Console& console = TheConsole();
    if (console.on && level >= console.minimum) {
        // A string_view need not end in a zero byte, so the precision in %.*s tells fprintf where
        // to stop.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // A runtime made inside another (a session in a test) reports to both.
    for (Runtime* runtime = Runtime::CurrentOrNull(); runtime; runtime = runtime->Enclosing()) {
        WriteToSinks(runtime->logSinks, level, text);
    }
}

bool Log::Wants(LogLevel level) {
    const Console& console = TheConsole();
    if (console.on && level >= console.minimum) return true;
    for (Runtime* runtime = Runtime::CurrentOrNull(); runtime; runtime = runtime->Enclosing()) {
        for (const Runtime::LogSink& sink : runtime->logSinks) {
            if (level >= sink.minimum) return true;
        }
    }
    return false;
}

int Log::AddSink(Sink sink, LogLevel minimum) {
    return AddSink(Runtime::Current("engine::Log::AddSink"), std::move(sink), minimum);
}

// Ids count up from 1 in each runtime separately, so the same number can name another sink
// elsewhere: remove an id from the runtime that issued it.
int Log::AddSink(Runtime& runtime, Sink sink, LogLevel minimum) {
    const int id = runtime.nextLogSinkId++;
    runtime.logSinks.push_back({id, std::move(sink), minimum});
    return id;
}

void Log::RemoveSink(int id) {
    if (Runtime* runtime = Runtime::CurrentOrNull()) RemoveSink(*runtime, id);
}

void Log::RemoveSink(Runtime& runtime, int id) {
    std::erase_if(runtime.logSinks, [id](const Runtime::LogSink& e) { return e.id == id; });
}

void Log::EnableConsole(LogLevel minimum) {
    TheConsole().on = true;
    TheConsole().minimum = minimum;
}

void Log::DisableConsole() { TheConsole().on = false; }

// The runtime is remembered so that the destructor leaves the list joined here, even if another
// runtime is current by then.
LogCapture::LogCapture() : _runtime(&Runtime::Current("engine::LogCapture")) {
    _sinkId = Log::AddSink(*_runtime, [this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // A capture may outlive the runtime it listened to (a session's).
    if (Runtime::Alive(_runtime)) Log::RemoveSink(*_runtime, _sinkId);
}

// An empty fragment is found in every text, so Count(level) alone gives the number of lines of
// that level.
int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
