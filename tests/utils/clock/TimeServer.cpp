/*
 * Runs an httplib server on its own thread and plays back a list of answers, one per request. The
 * constructor returns only when the server is running, so a test can use the address at once.
 * Handlers, the listening thread and the test share one State: atomics count the requests and
 * guard the stop, while a mutex and condition variable let the destructor end a stalled answer
 * early.
 */
#include "tests/utils/clock/TimeServer.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

ScriptedAnswer DateAnswer(const std::string& datetime) { return {200, "{\"datetime\": \"" + datetime + "\"}", {}}; }

struct TimeServer::State {
    std::vector<ScriptedAnswer> script;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;
    std::mutex mutex;
    std::condition_variable wake;
    bool closing = false;
    std::atomic<int> requests{0};
    std::atomic<bool> stopped{false};

    // httplib's stop() may be called once only.
    void StopOnce() {
        // The last scripted answer and the destructor may both get here; exchange lets just the
        // first one through.
        if (!stopped.exchange(true)) server->stop();
    }

    void Start() {
        if (!server->is_valid()) throw std::runtime_error("test time server: bad certificate or key");
        server->Get(".*", [this](const httplib::Request&, httplib::Response& response) { Answer(response); });
        // Bound on the calling thread before the listener starts, so the port is known when the
        // constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("test time server: no free port on 127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        // The socket already listens (a request made now waits in its queue);
        // this only waits for the thread, for as long as a busy machine takes.
        for (int waited = 0; !server->is_running(); ++waited) {
            if (waited > 120000) throw std::runtime_error("test time server: did not start listening");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Answer(httplib::Response& response) {
        // The atomic increment gives each request its own index, even when handlers run at the
        // same time.
        const int index = requests++;
        // With an empty script every request ends here, and the server keeps listening, because
        // the stop below needs a last answer.
        if (index >= static_cast<int>(script.size())) {
            response.status = 503;
            return;
        }
        const ScriptedAnswer& answer = script[static_cast<size_t>(index)];
        if (answer.stall.count() > 0) {
            std::unique_lock lock(mutex);
            // Returns when the stall is over or as soon as `closing` is set, so an hour's stall
            // does not hold up the destructor.
            wake.wait_for(lock, answer.stall, [this] { return closing; });
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
        // The script is spent: take no more requests.
        if (index + 1 == static_cast<int>(script.size())) StopOnce();
    }
};

TimeServer::TimeServer(std::vector<ScriptedAnswer> script) : _state(std::make_unique<State>()) {
    _state->script = std::move(script);
    _state->server = std::make_unique<httplib::Server>();
    _state->Start();
}

TimeServer::TimeServer(std::vector<ScriptedAnswer> script, const std::filesystem::path& certificate,
                       const std::filesystem::path& key)
    : _state(std::make_unique<State>()) {
    _state->script = std::move(script);
    _state->server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    _state->tls = true;
    _state->Start();
}

// The order matters: `closing` is set under the lock so a handler about to wait cannot miss the
// wake-up, then the server is stopped, and the join ensures that the listening thread is done
// before State is destroyed.
TimeServer::~TimeServer() {
    {
        std::lock_guard lock(_state->mutex);
        _state->closing = true;
    }
    _state->wake.notify_all();
    _state->StopOnce();
    if (_state->thread.joinable()) _state->thread.join();
}

std::string TimeServer::Url() const {
    return std::string(_state->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_state->port) + "/time";
}

int TimeServer::Requests() const { return _state->requests; }

}  // namespace testsupport
