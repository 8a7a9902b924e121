#pragma once
// Web GETs over libcurl's multi interface, polled once a frame on the game's
// thread. HTTPS verifies the peer and the host name against the system's CA
// store (or the bundle given); plain http:// is taken only for a loopback
// host. Every request has a connect and a total timeout and a cap on the
// answer's size, so a stalled or flooding server ends as a failed request.
#include <cstddef>
#include <memory>
#include <string>

#include "utils/clock/IWebTransport.h"

namespace shopfloor {

class CurlWebTransport final : public IWebTransport {
public:
    struct Options {
        std::string caFile;  // PEM bundle trusted instead of the system's CA store; empty: the system's
        long connectTimeoutMs = 4000;
        long totalTimeoutMs = 8000;
        std::size_t maxBodyBytes = std::size_t{64} * 1024;
        // Poll() waits until the request has finished (headless runs, whose
        // frames must not depend on how fast a server answers).
        bool finishInFrame = false;
    };

    CurlWebTransport();
    explicit CurlWebTransport(Options options);

    std::unique_ptr<IWebRequest> Get(const std::string& url) override;
    const Options& GetOptions() const { return _options; }

    // "" when the game may ask `url`: an https:// address, or http:// to a
    // loopback host (127.0.0.0/8, [::1], localhost); otherwise why not.
    static std::string CheckAddress(const std::string& url);

private:
    Options _options;
};

}  // namespace shopfloor
