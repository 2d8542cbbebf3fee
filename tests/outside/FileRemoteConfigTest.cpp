#include "outside/remote/FileRemoteConfig.h"
#include "outside/web/HttpClient.h"
#include "support/LocalHttpServer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using outside::ConfigOrigin;
using outside::FileRemoteConfig;
using outside::RemoteConfigAnswer;

class FileRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache = (dir / "cache.json").string();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // One fetch, pumped until it answers (at most ten seconds for a download).
    RemoteConfigAnswer Fetch(FileRemoteConfig& config) {
        std::optional<RemoteConfigAnswer> answer;
        config.Fetch([&](const RemoteConfigAnswer& a) { answer = a; });
        EXPECT_FALSE(answer) << "answered inside Fetch";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            config.Pump();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(answer);
        return answer.value_or(RemoteConfigAnswer{});
    }

    test_support::TempDir temp{"remote_config"};
    const fs::path dir = temp.Path();
    std::string cache;
};

TEST_F(FileRemoteConfigTest, ASourceFileIsAFreshAnswerAndAFailureKeepsTheLastGoodOne) {
    const std::string source = (dir / "remote.json").string();
    FileRemoteConfig config(source, cache, nullptr);

    // Nothing fetched yet, and the file is missing: the defaults.
    RemoteConfigAnswer none = Fetch(config);
    EXPECT_EQ(none.Origin, ConfigOrigin::Default);
    EXPECT_TRUE(none.Values.empty());

    Write("remote.json", R"({"sets": "Squid", "count": 3, "other": "x"})");
    RemoteConfigAnswer fresh = Fetch(config);
    EXPECT_EQ(fresh.Origin, ConfigOrigin::Remote);
    EXPECT_EQ(fresh.Values, (std::map<std::string, std::string>{{"sets", "Squid"}, {"other", "x"}}));

    const char* broken[] = {"{\"sets\": \"Def", "[\"Squid\"]", ""};
    for (const char* text : broken) {
        Write("remote.json", text);
        RemoteConfigAnswer kept = Fetch(config);
        EXPECT_EQ(kept.Origin, ConfigOrigin::Cached) << text;
        EXPECT_EQ(kept.Values.at("sets"), "Squid") << text;
    }
    // A new run without network still has the last good settings, as cached ones.
    fs::remove(dir / "remote.json");
    FileRemoteConfig nextRun(source, cache, nullptr);
    EXPECT_EQ(Fetch(nextRun).Origin, ConfigOrigin::Cached);
}

TEST_F(FileRemoteConfigTest, NoSourceIsADeviceWithoutTheService) {
    FileRemoteConfig config("", cache, nullptr);
    EXPECT_EQ(Fetch(config).Origin, ConfigOrigin::Default);
    EXPECT_FALSE(fs::exists(cache));
}

TEST_F(FileRemoteConfigTest, DownloadsFromAnAddressAndKeepsTheLastGoodOnA404OrATimeOut) {
    test_support::LocalHttpServer server;
    server.Serve("/good", {200, R"({"sets":"Squid"})"});
    server.Serve("/gone", {404, ""});
    server.Serve("/silent", {200, "", true});
    outside::CurlHttpClient web;

    FileRemoteConfig good(server.Address() + "/good", cache, &web, 0.5);
    RemoteConfigAnswer fresh = Fetch(good);
    EXPECT_EQ(fresh.Origin, ConfigOrigin::Remote);
    EXPECT_EQ(fresh.Values.at("sets"), "Squid");

    for (const std::string path : {"/gone", "/silent"}) {
        FileRemoteConfig failing(server.Address() + path, cache, &web, 0.5);
        RemoteConfigAnswer kept = Fetch(failing);
        EXPECT_EQ(kept.Origin, ConfigOrigin::Cached) << path;
        EXPECT_EQ(kept.Values.at("sets"), "Squid") << path;
    }
}

}  // namespace
