#pragma once
// The shipped game started headless for a benchmark: its own assets, seed 1, a fresh
// data folder of the benchmark's own (removed when the ShippedGame goes), errors only
// on stderr; `adjust` may change the other options (the screen's size, a drawn frame
// every frame).
#include "driver/Options.h"
#include "driver/Session.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <unistd.h>

struct ShippedGame {
    // Emptied now and removed last, after the session has ended.
    struct DataDir {
        explicit DataDir(std::filesystem::path p) : path(std::move(p)) { std::filesystem::remove_all(path); }
        ~DataDir() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };

    explicit ShippedGame(const std::string& name, const std::function<void(driver::Options&)>& adjust = {})
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::AssetStore::SetRoot((std::filesystem::path(GAME_SOURCE_DIR) / "assets").string());
        driver::Options o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = dir.path.string();
        if (adjust) adjust(o);
        started = session.Start(o) == 0;
    }

    DataDir dir;
    driver::Session session;
    bool started = false;
};
