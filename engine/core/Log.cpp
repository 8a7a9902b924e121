/*
 * Sends a log line to stderr, when the console is on and the level is high enough, and then to the
 * registered sinks. Sinks, the id counter and the console settings share one process-wide state.
 * LogCapture is itself a sink, registered for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool consoleOn = false;
    LogLevel consoleMinimum = LogLevel::Warning;
};

// Built on first use, so logging works even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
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
    LogState& state = State();
    if (state.consoleOn && level >= state.consoleMinimum) {
        // A string_view need not end in a null, so the precision bounds what is printed.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // A sink may add or remove sinks while it runs: walk by index over a stable count.
    const size_t count = state.sinks.size();
    // A sink added during this write waits for the next line; the second test stops the walk if
    // removals shorten the list.
    for (size_t i = 0; i < count && i < state.sinks.size(); ++i) {
        // Runs a copy, because a sink that changes the list could otherwise destroy or move the
        // function being run.
        Sink sink = state.sinks[i].sink;
        sink(level, text);
    }
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Log::EnableConsole(LogLevel minimum) {
    State().consoleOn = true;
    State().consoleMinimum = minimum;
}

void Log::DisableConsole() { State().consoleOn = false; }

LogCapture::LogCapture() {
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

// An empty fragment is found in any text, so the default counts all lines of the level.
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
