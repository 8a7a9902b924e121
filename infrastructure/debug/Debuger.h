#pragma once
// The game's switchable debug log on top of the engine log: colour tags, a
// time stamp, the "-> " prefix, and an optional mirror into a log file.
#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

// The debug log's switches and file for one run.
struct DebugerRun {
    bool enableLog = true;
    bool enableTime = true;
    bool enableSave = false;
    bool enableStack = true;
    std::string logFileDir = engine::Paths::PersistentDataPath().string() + "/DebugerLog/";
    std::string logFileName;
    std::string prefix = "-> ";
    std::unique_ptr<std::ofstream> logFileWriter;
};

class Debuger {
public:
    static constexpr RunField<DebugerRun, &DebugerRun::enableLog> EnableLog{};
    static constexpr RunField<DebugerRun, &DebugerRun::enableTime> EnableTime{};
    static constexpr RunField<DebugerRun, &DebugerRun::enableSave> EnableSave{};
    static constexpr RunField<DebugerRun, &DebugerRun::enableStack> EnableStack{};
    static constexpr RunField<DebugerRun, &DebugerRun::logFileDir> LogFileDir{};
    static constexpr RunField<DebugerRun, &DebugerRun::logFileName> LogFileName{};
    static constexpr RunField<DebugerRun, &DebugerRun::prefix> Prefix{};
    // The open log file, or none until the first mirrored line.
    static constexpr RunField<DebugerRun, &DebugerRun::logFileWriter> LogFileWriter{};

    static constexpr std::string_view LogColorOpen = "<color=#00ff00>";
    static constexpr std::string_view TagColorOpen = "<color=#800080ff>";
    static constexpr std::string_view WarningColorOpen = "<color=#ffff00ff>";
    static constexpr std::string_view ErrorColorOpen = "<color=#ff0000ff>";
    static constexpr std::string_view ColorClose = "</color>";

    static constexpr std::string_view InfoMarker = "[I]";
    static constexpr std::string_view WarningMarker = "[W]";
    static constexpr std::string_view ErrorMarker = "[E]";

    // Whether an info line would go anywhere (the engine log or the file):
    // a caller that words a line on a hot path asks first.
    static bool Wanted() { return EnableLog && (EnableSave || engine::Log::Wants(engine::LogLevel::Info)); }

    template <class T>
    static void Log(const T& message) {
        if (!Wanted()) return;
        WriteInfo(Colored(LogColorOpen, ToText(message)));
    }

    // `format` uses fmt syntax ("{0}", "{}"). It is formatted even while the
    // log is off, so a malformed format string always throws fmt::format_error.
    template <class... Args>
    static void Log(std::string_view tag, std::string_view format, const Args&... args) {
        const std::string text = fmt::format(fmt::runtime(format), args...);
        if (!EnableLog) return;
        WriteInfo(Colored(TagColorOpen, tag) + "::" + Colored(LogColorOpen, text));
    }

    template <class T>
    static void LogWarning(const T& message) {
        WriteWarning(Colored(WarningColorOpen, ToText(message)));
    }

    template <class T>
    static void LogError(const T& message) {
        WriteError(Colored(ErrorColorOpen, ToText(message)));
    }

    // Mirrors one line into the log file while EnableSave is on; a stack trace
    // follows when `enableStack` or the field EnableStack is set.
    static void LogToFile(std::string_view message, bool enableStack);

    // "HH:mm:ss.fff " from the engine clock, or empty while EnableTime is off.
    static std::string TimeText();

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* text = value;
            return text != nullptr ? std::string(text) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    static std::string Colored(std::string_view open, std::string_view text);
    static void WriteInfo(const std::string& colored);
    static void WriteWarning(const std::string& colored);
    static void WriteError(const std::string& colored);
};

}  // namespace shopfloor
