#pragma once
// Web requests as the game needs them: one request at a time per call, answered off
// the frame loop. The caller polls the pending answer once a frame and takes it when
// it is done, so no callback ever runs on another thread.
#include <memory>
#include <string>

namespace outside {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https:// only
    std::string body;            // sent with POST as a form body (may be empty)
    double timeoutSeconds = 10.0;
    // A longer answer is cut off and counts as failed: the callers read small texts.
    size_t maxBytes = 8u << 20;
};

struct HttpResponse {
    bool ok = false;      // transferred, with a 2xx status
    long status = 0;      // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;    // why it failed: "HTTP 404", "Timeout was reached", ...
};

class PendingHttp {
public:
    virtual ~PendingHttp() = default;
    virtual bool Done() const = 0;
    // The answer, once Done(); afterwards the body is moved out.
    virtual HttpResponse Take() = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<PendingHttp> Send(HttpRequest request) = 0;
};

// libcurl on a thread per request. Only http and https are ever followed, also on
// redirects, so an address from outside cannot make it read a file or reach another
// kind of server.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    std::shared_ptr<PendingHttp> Send(HttpRequest request) override;
};

}  // namespace outside
