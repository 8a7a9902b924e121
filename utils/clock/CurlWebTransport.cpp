/*
 * Sends GET requests through libcurl. Get checks the connection and the address, then returns
 * either a request that has already failed or a CurlWebRequest that moves forward when polled.
 * That request owns its curl handles: Poll drives them, Write collects the body, and Finish or
 * Fail records the outcome and frees them. Callers poll until they get true and then read
 * Response. CheckAddress applies the same address rules as Get, without sending anything.
 */
#include "utils/clock/CurlWebTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/platform/Network.h"

namespace shopfloor {

namespace {

// libcurl's global set-up is the process's, once, and never undone while it runs.
void InitializeCurlOnce() {
    // The static's initialiser runs on the first call only, even when several threads arrive
    // together.
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)code;
}

struct Address {
    std::string scheme;
    std::string host;
};

// Reads the scheme and host as curl itself will, so that "user@host" and
// similar forms cannot make one host look like another.
std::string ParseAddress(const std::string& url, Address& out) {
    CURLU* parsed = curl_url();
    if (!parsed) return "out of memory";
    std::string problem;
    // With no flags set, curl does not guess a missing scheme, so an address without one is
    // refused here.
    if (const CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        problem = "\"" + url + "\" is not a web address (" + curl_url_strerror(rc) + ")";
    } else {
        // Both start as null because curl_free is called on both below, even when one of them
        // could not be read.
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            out.scheme = scheme;
            out.host = host;
            // Lower case lets the comparisons in CheckParsed and IsLoopbackHost match "HTTPS" or
            // "LocalHost" too.
            for (std::string* part : {&out.scheme, &out.host}) {
                std::transform(part->begin(), part->end(), part->begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            }
        } else {
            problem = "\"" + url + "\" names no host";
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return problem;
}

bool IsLoopbackHost(const std::string& host) {
    // curl gives an IPv6 host with its brackets, hence "[::1]".
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string CheckParsed(const std::string& url, const Address& address) {
    if (address.scheme == "https") return {};
    if (address.scheme == "http") {
        if (IsLoopbackHost(address.host)) return {};
        return "\"" + url + "\": plain http is only for a loopback address; use https";
    }
    return "\"" + url + "\": only https (or http to a loopback address) is asked";
}

// Reports a refusal through the same interface as a real transfer, so callers need no separate
// path for it.
class FinishedRequest final : public IWebRequest {
public:
    explicit FinishedRequest(std::string error) { _response.error = std::move(error); }
    bool Poll() override { return true; }
    const WebResponse& Response() const override { return _response; }

private:
    WebResponse _response;
};

class CurlWebRequest final : public IWebRequest {
public:
    CurlWebRequest(const std::string& url, bool loopback, const CurlWebTransport::Options& options)
        : _maxBodyBytes(options.maxBodyBytes), _finishInFrame(options.finishInFrame) {
        _multi = curl_multi_init();
        _easy = curl_easy_init();
        if (!_multi || !_easy) {
            Fail("could not start a web request");
            return;
        }
        // Starts empty so that Finish can tell whether curl wrote any detail into it.
        _errorBuffer[0] = '\0';
        _headers = curl_slist_append(nullptr, "Accept: application/json");
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        // Redirects are not followed, so only the address that was checked is asked. A 302 ends as
        // the failure "HTTP 302".
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // VERIFYPEER checks the certificate chain; the value 2 here also requires the certificate
        // to match the host asked.
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) curl_easy_setopt(_easy, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        // Ends the transfer early when the server announces a length above the limit. Write
        // enforces the same limit when no length is announced.
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlWebRequest::Write);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
        // Keeps curl from using signals for its timeouts, which would reach into the rest of the
        // process.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Shopfloor");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // A loopback server is never reached through a proxy.
        if (loopback) curl_easy_setopt(_easy, CURLOPT_NOPROXY, "*");
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) {
            Fail("could not start a web request");
            return;
        }
        // Release takes the easy handle out of the multi handle only when this is set.
        _added = true;
    }

    ~CurlWebRequest() override { Release(); }
    // curl holds pointers to this object and its error buffer, and a copy would free the same
    // handles a second time.
    CurlWebRequest(const CurlWebRequest&) = delete;
    CurlWebRequest& operator=(const CurlWebRequest&) = delete;

    bool Poll() override {
        while (!_done) {
            int running = 0;
            // Does the work that is ready and returns without waiting for the network, so a normal
            // Poll does not hold up the frame.
            if (const CURLMcode code = curl_multi_perform(_multi, &running); code != CURLM_OK) {
                Fail(curl_multi_strerror(code));
                break;
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == _easy) Finish(message->data.result);
            }
            if (_done || !_finishInFrame) break;
            // Reached only with finishInFrame, where Poll stays until the transfer is over. It
            // waits up to 100 ms for network activity on each round instead of spinning.
            curl_multi_poll(_multi, nullptr, 0, 100, nullptr);
        }
        return _done;
    }

    const WebResponse& Response() const override { return _response; }

private:
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<CurlWebRequest*>(user);
        const size_t bytes = size * count;
        // Tested before appending, so the body never passes the limit: with 900 bytes held and a
        // limit of 1000, a piece of 200 is refused whole. The flag tells Finish the reason, as
        // curl itself reports just a write error.
        if (self->_response.body.size() + bytes > self->_maxBodyBytes) {
            self->_tooLarge = true;
            return 0;  // anything but `bytes` ends the transfer with an error
        }
        self->_response.body.append(data, bytes);
        return bytes;
    }

    void Finish(CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            // curl calls any completed exchange a success, a 404 included, so the status has to be
            // checked separately.
            if (status >= 200 && status < 300) {
                _response.ok = true;
                _done = true;
                Release();
                return;
            }
            Fail("HTTP " + std::to_string(status));
            return;
        }
        if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            Fail("the answer is larger than " + std::to_string(_maxBodyBytes) + " bytes");
            return;
        }
        std::string error = curl_easy_strerror(code);
        if (_errorBuffer[0] != '\0') error += std::string(": ") + _errorBuffer;
        Fail(error);
    }

    // Drops the part of the body already received, so a failed response carries a reason and no
    // data. The constructor uses it too, when some handles may not exist yet.
    void Fail(std::string error) {
        _response.ok = false;
        _response.body.clear();
        _response.error = std::move(error);
        _done = true;
        Release();
    }

    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle points to it. Setting the pointers to null makes a second
    // call do nothing, as when the destructor follows Finish.
    void Release() {
        if (_multi && _easy && _added) curl_multi_remove_handle(_multi, _easy);
        _added = false;
        if (_easy) curl_easy_cleanup(_easy);
        if (_multi) curl_multi_cleanup(_multi);
        if (_headers) curl_slist_free_all(_headers);
        _easy = nullptr;
        _multi = nullptr;
        _headers = nullptr;
    }

    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    bool _added = false;
    bool _done = false;
    bool _tooLarge = false;
    std::size_t _maxBodyBytes;
    bool _finishInFrame;
    WebResponse _response;
    char _errorBuffer[CURL_ERROR_SIZE];
};

}  // namespace

CurlWebTransport::CurlWebTransport() : CurlWebTransport(Options{}) {}

CurlWebTransport::CurlWebTransport(Options options) : _options(std::move(options)) { InitializeCurlOnce(); }

std::string CurlWebTransport::CheckAddress(const std::string& url) {
    // This is a static method and may run before any transport has been constructed.
    InitializeCurlOnce();
    Address address;
    if (std::string problem = ParseAddress(url, address); !problem.empty()) return problem;
    return CheckParsed(url, address);
}

std::unique_ptr<IWebRequest> CurlWebTransport::Get(const std::string& url) {
    // Tested first, so a machine without a network fails the try at once instead of waiting for a
    // timeout.
    if (!engine::Network::IsReachable()) return std::make_unique<FinishedRequest>("no network connection");
    Address address;
    std::string problem = ParseAddress(url, address);
    if (problem.empty()) problem = CheckParsed(url, address);
    if (!problem.empty()) return std::make_unique<FinishedRequest>(problem);
    // The loopback flag decides whether the request may use plain http and whether it bypasses
    // proxies.
    return std::make_unique<CurlWebRequest>(url, IsLoopbackHost(address.host), _options);
}

}  // namespace shopfloor
