/*
 * Answers HTTP requests on the loopback address from prepared routes. The constructor listens
 * before it starts the thread, so a client can connect as soon as the object exists. That thread
 * accepts and answers one client at a time, while the test adds routes and reads the request log
 * under a shared lock. Destruction raises the stop flag, joins the thread and only then closes the
 * sockets.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test_support {
namespace {

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then tells which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (_listen < 0 || ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(_listen, 8) != 0 || ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
    _stop = true;
    _thread.join();
    // This list has no lock: only the server's thread touches it until the join above.
    for (int fd : _hanging) ::close(fd);
    ::close(_listen);
}

void LocalHttpServer::Serve(const std::string& target, Route route) {
    std::lock_guard<std::mutex> hold(_lock);
    _routes[target] = std::move(route);
}

std::string LocalHttpServer::Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard<std::mutex> hold(_lock);
    return _requests;
}

void LocalHttpServer::Run() {
    for (int served = 0; !_stop && served < kMaxConnections;) {
        pollfd waiting{_listen, POLLIN, 0};
        // The 20 ms limit lets the loop notice the stop flag soon. Empty rounds do not count as
        // served connections.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int client = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++served;
        Answer(client);
    }
}

void LocalHttpServer::Answer(int client) {
    // The request head (and a small body) within two seconds.
    std::string request;
    for (int rounds = 0; request.find("\r\n\r\n") == std::string::npos && rounds < 100 && !_stop; ++rounds) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    const std::string line = request.substr(0, request.find("\r\n"));
    const size_t space = line.find(' ');
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so 6 characters from position 4 give
    // "/a?x=1".
    const std::string target = line.substr(space + 1, line.rfind(' ') - space - 1);
    Route route{404, "not here", false};
    {
        std::lock_guard<std::mutex> hold(_lock);
        _requests.push_back(line.substr(0, line.rfind(' ')));
        // The route is copied, so the lock is free again before anything is sent.
        if (auto it = _routes.find(target); it != _routes.end()) route = it->second;
    }
    if (route.hang) {
        // Kept open, because closing it would end the client's wait before its time-out.
        _hanging.push_back(client);
        return;
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                               "\r\nContent-Type: text/csv\r\nContent-Length: " + std::to_string(route.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + route.body;
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(client);
}

}  // namespace test_support
