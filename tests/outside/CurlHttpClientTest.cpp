#include "outside/web/HttpClient.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using test_support::LocalHttpServer;

outside::HttpResponse Wait(outside::PendingHttp& pending) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pending.Done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(pending.Done());
    return pending.Take();
}

outside::HttpRequest Get(const std::string& url) {
    outside::HttpRequest r;
    r.url = url;
    r.timeoutSeconds = 2.0;
    return r;
}

TEST(CurlHttpClient, AnswersWithTheBodyOrSaysWhyNot) {
    LocalHttpServer server;
    server.Serve("/ok", {200, "a,b\n1,2\n"});
    server.Serve("/broken", {500, "oops"});
    outside::CurlHttpClient web;

    outside::HttpResponse ok = Wait(*web.Send(Get(server.Address() + "/ok")));
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "a,b\n1,2\n");

    const struct {
        std::string path;
        long status;
        std::string error;
    } failures[] = {{"/missing", 404, "HTTP 404"}, {"/broken", 500, "HTTP 500"}};
    for (const auto& f : failures) {
        outside::HttpResponse r = Wait(*web.Send(Get(server.Address() + f.path)));
        EXPECT_FALSE(r.ok) << f.path;
        EXPECT_EQ(r.status, f.status) << f.path;
        EXPECT_EQ(r.error, f.error) << f.path;
        EXPECT_TRUE(r.body.empty()) << f.path;
    }
}

TEST(CurlHttpClient, PostsAnEmptyForm) {
    LocalHttpServer server;
    server.Serve("/export?format=csv", {200, "x"});
    outside::CurlHttpClient web;
    outside::HttpRequest post = Get(server.Address() + "/export?format=csv");
    post.method = "POST";
    EXPECT_TRUE(Wait(*web.Send(post)).ok);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0], "POST /export?format=csv");
}

TEST(CurlHttpClient, GivesUpAfterItsTimeOut) {
    LocalHttpServer server;
    server.Serve("/silent", {200, "", true});
    outside::CurlHttpClient web;
    outside::HttpRequest r = Get(server.Address() + "/silent");
    r.timeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    outside::HttpResponse answer = Wait(*web.Send(r));
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error.find("timed out"), std::string::npos) << answer.error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(CurlHttpClient, RefusesWhatIsNotTheWebAndAnswersTooLong) {
    LocalHttpServer server;
    server.Serve("/big", {200, std::string(5000, 'x')});
    outside::CurlHttpClient web;
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        outside::HttpResponse r = Wait(*web.Send(Get(url)));
        EXPECT_FALSE(r.ok) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
    outside::HttpRequest big = Get(server.Address() + "/big");
    big.maxBytes = 1000;
    outside::HttpResponse r = Wait(*web.Send(big));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "the answer is longer than 1000 bytes");
}

}  // namespace
