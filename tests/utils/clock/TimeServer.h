#pragma once
// A world-time server on 127.0.0.1 for tests: HTTP, or HTTPS with the given
// certificate, on a free port. It answers its scripted answers in order, one
// per request; once the script is spent it stops listening by itself (later
// requests find nothing there). A stalled answer waits until its stall ends
// or the server is destroyed.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

struct ScriptedAnswer {
    int status = 200;
    std::string body;
    std::chrono::milliseconds stall{0};  // wait this long before answering
};

// {"datetime": "<text>"}
ScriptedAnswer DateAnswer(const std::string& datetime);

class TimeServer {
public:
    explicit TimeServer(std::vector<ScriptedAnswer> script);
    TimeServer(std::vector<ScriptedAnswer> script, const std::filesystem::path& certificate,
               const std::filesystem::path& key);
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // "http(s)://127.0.0.1:<port>/time"
    std::string Url() const;
    // Requests answered so far.
    int Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace testsupport
