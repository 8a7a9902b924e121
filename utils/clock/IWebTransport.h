#pragma once
// The web GET the network clock sends, behind a small interface so that the
// clock runs over the real transport (CurlWebTransport) in the game and over
// a scripted one in tests. Requests never block: the caller polls once a frame.
#include <memory>
#include <string>

namespace shopfloor {

struct WebResponse {
    bool ok = false;  // a 2xx answer arrived whole
    std::string body;  // the answer, when ok
    std::string error;  // what went wrong, when not ok
};

class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    // Advances the request without waiting; true once it has finished (then
    // Response() holds the outcome). Destroying an unfinished request cancels it.
    virtual bool Poll() = 0;
    virtual const WebResponse& Response() const = 0;
};

class IWebTransport {
public:
    virtual ~IWebTransport() = default;
    // Starts a GET of `url`. An address the transport refuses gives a request
    // that finishes at its first poll with the reason.
    virtual std::unique_ptr<IWebRequest> Get(const std::string& url) = 0;
};

}  // namespace shopfloor
