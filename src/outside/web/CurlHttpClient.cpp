/*
 * Runs each web request on a detached thread of its own and hands the caller an object to poll.
 * Send gives the thread and the returned PendingCurl one shared Answer; the thread goes through
 * Perform with libcurl, then stores the response and sets the done flag under the answer's lock.
 * The caller asks Done() until it is true and then calls Take(), which moves the response out. A
 * failure comes back as text in the response's error, with ok left false.
 */
#include "outside/web/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace outside {
namespace {

struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLong = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The limit itself is allowed: with maxBytes 10 and 8 bytes held, a chunk of 2 is kept and a
    // chunk of 3 is refused whole.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLong = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

HttpResponse Perform(const HttpRequest& request) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the web client could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxBytes;
    char errorText[CURL_ERROR_SIZE] = {0};
    // 10.0 seconds become 10000 ms; libcurl reads a total time-out of 0 as no limit.
    const long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // the transfer runs on a thread of its own
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size goes first: COPYPOSTFIELDS copies that many bytes at once, so a body with a
        // zero byte in it is sent whole.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // Tested before the curl code, because refusing a chunk also makes curl report a write error,
    // which would hide the real reason.
    if (transfer.tooLong) {
        response.error = "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

// The answer, shared by the transfer's thread and the caller. The thread is detached:
// a game that quits mid-transfer does not wait for the time-out.
struct Answer {
    std::mutex lock;
    bool done = false;
    HttpResponse response;
};

class PendingCurl : public PendingHttp {
public:
    explicit PendingCurl(std::shared_ptr<Answer> answer) : _answer(std::move(answer)) {}
    bool Done() const override {
        std::lock_guard<std::mutex> hold(_answer->lock);
        return _answer->done;
    }
    HttpResponse Take() override {
        std::lock_guard<std::mutex> hold(_answer->lock);
        if (!_answer->done) return {};
        return std::move(_answer->response);
    }

private:
    std::shared_ptr<Answer> _answer;
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
    // Not thread-safe itself: done once, before any transfer thread exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<PendingHttp> CurlHttpClient::Send(HttpRequest request) {
    auto answer = std::make_shared<Answer>();
    // Perform runs before the lock is taken, so Done() does not wait for the network. The captured
    // pointer keeps the answer alive if the caller drops its own.
    std::thread([answer, request = std::move(request)] {
        HttpResponse response = Perform(request);
        std::lock_guard<std::mutex> hold(answer->lock);
        answer->response = std::move(response);
        answer->done = true;
    }).detach();
    return std::make_shared<PendingCurl>(answer);
}

}  // namespace outside
