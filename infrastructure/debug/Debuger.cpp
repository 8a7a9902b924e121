/*
 * Builds coloured log lines and sends each to the engine log and, while saving is on, to a file.
 * The three Write methods differ in level, marker and whether they force a stack trace; each takes
 * the time text once, so both copies carry the same stamp. LogToFile opens the file on the first
 * line that needs it and keeps the writer in the run's state for the lines that follow.
 */
#include "infrastructure/debug/Debuger.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StackTrace.h"

namespace shopfloor {

std::string Debuger::TimeText() {
    if (!EnableTime) return std::string();
    const engine::DateTime now = engine::Clock::Now();
    // Padded to a fixed width, with a trailing space to part it from the message: 9:05:07 and 4 ms
    // gives "09:05:07.004 ".
    return fmt::format("{:02}:{:02}:{:02}.{:03} ", now.hour, now.minute, now.second, now.millisecond);
}

std::string Debuger::Colored(std::string_view open, std::string_view text) {
    std::string line;
    line.reserve(open.size() + text.size() + ColorClose.size());
    line.append(open).append(text).append(ColorClose);
    return line;
}

void Debuger::WriteInfo(const std::string& colored) {
    const std::string time = TimeText();
    engine::Log::Info(Prefix.Get() + time + colored);
    LogToFile(std::string(InfoMarker) + time + colored, false);
}

void Debuger::WriteWarning(const std::string& colored) {
    const std::string time = TimeText();
    engine::Log::Warning(Prefix.Get() + time + colored);
    LogToFile(std::string(WarningMarker) + time + colored, false);
}

void Debuger::WriteError(const std::string& colored) {
    const std::string time = TimeText();
    engine::Log::Error(Prefix.Get() + time + colored);
    LogToFile(std::string(ErrorMarker) + time + colored, true);
}

void Debuger::LogToFile(std::string_view message, bool enableStack) {
    DebugerRun& run = RunState<DebugerRun>("Debuger::LogToFile");
    if (!run.enableSave) return;
    if (run.logFileWriter == nullptr) {
        const engine::DateTime now = engine::Clock::Now();
        run.logFileName = fmt::format("{:04}_{:02}_{:02}T{:02}_{:02}_{:02}.log", now.year, now.month, now.day, now.hour,
                                      now.minute, now.second);
        // A folder that was set to empty falls back to the default one.
        if (run.logFileDir.empty()) run.logFileDir = engine::Paths::PersistentDataPath().string() + "/DebugerLog/";
        const std::filesystem::path file = std::filesystem::path(run.logFileDir) / run.logFileName;

        std::string problem;
        std::error_code ec;
        std::filesystem::create_directories(run.logFileDir, ec);
        if (ec) {
            problem = "cannot create folder " + run.logFileDir + ": " + ec.message();
        } else {
            // Append mode: the name is only exact to the second, so a file already opened under
            // the same name is extended, not emptied.
            auto writer = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::app);
            if (writer->is_open()) {
                // Stored only once it is open, so a non-null writer is one whose file was opened.
                run.logFileWriter = std::move(writer);
            } else {
                problem = "cannot open " + file.string() + ": " + std::strerror(errno);
            }
        }
        if (run.logFileWriter == nullptr) {
            // No exception reaches the caller; the next line tries again.
            engine::Log::Error("LogToCache() " + problem + "\n" + engine::StackTrace::Current());
            return;
        }
    }
    std::ofstream& out = *run.logFileWriter;
    out << message << '\n';
    if (enableStack || run.enableStack) out << engine::StackTrace::Current(1);
    // Hands over each line at once, so it is not left in the stream's buffer if the process dies.
    out.flush();
    out.clear();  // a failed write is ignored, and must not stop the next one
}

}  // namespace shopfloor
