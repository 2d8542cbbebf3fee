#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests of the web clients:
// each path answers with a status and a body, or never answers (a time-out). It
// serves one connection at a time on a thread of its own, at most kMaxConnections in
// its life, and stops when destroyed.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class LocalHttpServer {
public:
    static constexpr int kMaxConnections = 64;

    struct Route {
        int status = 200;
        std::string body;
        bool hang = false;  // reads the request and never answers
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // `target` is the request's path with its query ("/a/b?x=1"); others get a 404.
    void Serve(const std::string& target, Route route);
    // "http://127.0.0.1:PORT"
    std::string Address() const;
    // The request lines seen so far: "POST /a/b?x=1".
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Answer(int client);

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _lock;
    std::map<std::string, Route> _routes;
    std::vector<std::string> _requests;
    std::vector<int> _hanging;
    std::thread _thread;
};

}  // namespace test_support
