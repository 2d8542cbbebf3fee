/*
 * Checks the sheet importer from CSV text to delivered columns, first by calling the parsers
 * directly and then by downloading from a local HTTP server. A download is started by Init and
 * moves forward only while the routine scheduler is ticked, which RunDownload does until it ends.
 * Columns reach the callback on success; failures show up only in the log.
 */
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameClock.h"
#include "game/config/GoogleSheedDownloader.h"
#include "outside/web/HttpClient.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using test_support::LocalHttpServer;

class SheetImportTest : public ::testing::Test {
protected:
    SheetImportTest() : sheet(web, routines, server.Address()) {}

    // Frames until the download has ended (at most ten seconds).
    void RunDownload() {
        // Real time bounds the loop because the transfer runs over a real socket, while the frame
        // clock advances by a made-up sixtieth of a second per turn.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sheet.IsDownloading() && std::chrono::steady_clock::now() < giveUp) {
            clock.Advance(1.0 / 60.0);
            routines.Tick(clock);
            // Gives the transfer time to progress instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(sheet.IsDownloading());
    }

    // Order matters: sheet is built from web, routines and the server's address, so it has to be
    // declared after them.
    LocalHttpServer server;
    outside::CurlHttpClient web;
    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    GoogleSheedDownloader sheet;
};

SheetColumns<int> Ints(std::initializer_list<std::pair<std::string, std::vector<int>>> columns) { return columns; }

TEST_F(SheetImportTest, ParsesColumnsOfIntsInHeaderAndRowOrder) {
    // Values are appended per column and gaps are not filled, so a position in a column is not a
    // row number. In "a,b\n1\n3,4" column b is just {4}, though the 4 stands in the second row. In
    // "5,,,6" the 6 lies beyond the three headers and is dropped.
    const struct {
        const char* what;
        std::string text;
        SheetColumns<int> columns;
    } cases[] = {
        {"LF lines", "a,b\n1,2\n3,4", Ints({{"a", {1, 3}}, {"b", {2, 4}}})},
        {"CR LF lines and a last line break", "a,b\r\n1,2\r\n3,4\r\n", Ints({{"a", {1, 3}}, {"b", {2, 4}}})},
        {"LF CR and CR lines", "a,b\n\r1,2\r3,4", Ints({{"a", {1, 3}}, {"b", {2, 4}}})},
        {"a short row", "a,b\n1\n3,4", Ints({{"a", {1, 3}}, {"b", {4}}})},
        {"empty cells hold nothing", "a,b,c\n5,,,6\n,7,8", Ints({{"a", {5}}, {"b", {7}}, {"c", {8}}})},
        {"quoted cells", "\"a\",\"b, c\"\n\"7\",\" 8 \"", Ints({{"a", {7}}, {"b, c", {8}}})},
        {"a doubled quote in a header", "\"say \"\"hi\"\"\"\n1", Ints({{"say \"hi\"", {1}}})},
        {"not a number", "a,b\n1.5,x\n-2,3", Ints({{"a", {-2}}, {"b", {3}}})},
        {"a header-only sheet", "z,y\r\n", Ints({{"z", {}}, {"y", {}}})},
        {"nothing", "", Ints({})},
        {"a byte-order mark", "\xEF\xBB\xBF" "a\n1", Ints({{"a", {1}}})},
    };
    for (const auto& c : cases) {
        std::optional<SheetColumns<int>> got = sheet.ParseCSV(c.text);
        // Empty text must still give an engaged optional holding no columns; nullopt is kept for
        // an unreadable sheet.
        ASSERT_TRUE(got) << c.what;
        EXPECT_EQ(*got, c.columns) << c.what;
    }
}

TEST_F(SheetImportTest, ParsesFloatsWithAPointWhateverTheLanguageAndAQuotedComma) {
    // The quoted "2,25" stays one cell and its comma is read as a decimal point, giving 2.25. The
    // x is skipped, so mass ends with two values against three for speed.
    std::optional<SheetColumns<float>> got = sheet.ParseCSVF("speed,mass\n1.5,\"2,25\"\n-0.5,1e2\n7,x");
    ASSERT_TRUE(got);
    const SheetColumns<float> expected{{"speed", {1.5f, -0.5f, 7.0f}}, {"mass", {2.25f, 100.0f}}};
    EXPECT_EQ(*got, expected);
}

TEST_F(SheetImportTest, ARepeatedHeaderMakesTheSheetUnreadable) {
    EXPECT_EQ(sheet.ParseCSV("a,b,a\n1,2,3"), std::nullopt);
    // Headers are trimmed before they are compared, so " a " and "a" collide.
    EXPECT_EQ(sheet.ParseCSVF(" a ,a\n1,2"), std::nullopt);
}

TEST_F(SheetImportTest, DownloadsTheSheetsExportAndHandsOverItsColumns) {
    server.Serve("/spreadsheets/d/abc-DEF_1/export?format=csv&gid=42", {200, "hp,dmg\r\n10,\"3\"\r\n20,\r\n"});
    // An empty sheet id leaves the gid parameter out of the address altogether.
    server.Serve("/spreadsheets/d/abc-DEF_1/export?format=csv", {200, "first\n1\n"});
    std::vector<SheetColumns<int>> delivered;
    sheet.Init([&](const SheetColumns<int>& c) { delivered.push_back(c); }, "abc-DEF_1", "42");
    RunDownload();
    sheet.Init([&](const SheetColumns<int>& c) { delivered.push_back(c); }, "abc-DEF_1", "");
    RunDownload();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], Ints({{"hp", {10, 20}}, {"dmg", {3}}}));
    EXPECT_EQ(delivered[1], Ints({{"first", {1}}}));
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0], "POST /spreadsheets/d/abc-DEF_1/export?format=csv&gid=42");
}

TEST_F(SheetImportTest, AFailedDownloadIsLoggedAndCallsNothing) {
    // This reply never arrives in time, so the download has to end through the timeout.
    server.Serve("/spreadsheets/d/silent/export?format=csv", {200, "", true});
    server.Serve("/spreadsheets/d/twice/export?format=csv", {200, "a,a\n1,2"});
    // Far below the ten seconds RunDownload allows, so the importer's own timeout ends the wait.
    sheet.TimeoutSeconds = 0.3;
    std::vector<std::string> logged;
    // The listener writes to a local vector by reference, so it must be removed before this test
    // returns.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    int calls = 0;
    const struct {
        const char* id;
        const char* logged;
    } cases[] = {
        {"missing", "Error downloading: HTTP 404"},
        {"silent", "Error downloading: Operation timed out"},
        {"twice", "the header \"a\" repeats"},
    };
    for (const auto& c : cases) {
        logged.clear();
        sheet.Init([&](const SheetColumns<float>&) { ++calls; }, c.id, "");
        RunDownload();
        bool seen = false;
        // Searches for a part of the line, as the log may hold other lines or surrounding text.
        for (const std::string& line : logged) seen = seen || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(seen) << c.id;
    }
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(calls, 0);
}

// Each pair would alter the request's path or query, or has no spreadsheet id. Init must refuse it
// at once: no download is running right after the call, and the server has seen no request at the
// end.
TEST_F(SheetImportTest, IdsThatWouldChangeTheAddressFetchNothing) {
    for (const auto& [spreadsheet, sheetId] : std::vector<std::pair<std::string, std::string>>{
             {"../../admin", ""}, {"abc?x=1", ""}, {"abc", "1&format=xlsx"}, {"", "1"}, {"a b", ""}}) {
        sheet.Init([](const SheetColumns<int>&) {}, spreadsheet, sheetId);
        EXPECT_FALSE(sheet.IsDownloading()) << spreadsheet << " " << sheetId;
    }
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
