#pragma once
// A scratch copy of the shipped assets for tests that break data on purpose. The asset
// root points at the copy while the object lives and is put back afterwards. Sounds
// are large and never edited here, so the copy links to them instead.
#include "engine/assets/AssetStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

class AssetCopy {
public:
    AssetCopy() : _previousRoot(engine::AssetStore::Root()) {
        namespace fs = std::filesystem;
        const fs::path source = _previousRoot;
        _dir = fs::temp_directory_path() / ("config_assets_" + std::to_string(std::random_device{}()));
        fs::create_directories(_dir);
        for (const auto& entry : fs::directory_iterator(source)) {
            const fs::path target = _dir / entry.path().filename();
            if (entry.path().filename() == "sounds")
                fs::create_directory_symlink(fs::absolute(entry.path()), target);
            else
                fs::copy(entry.path(), target, fs::copy_options::recursive);
        }
        engine::AssetStore::SetRoot(_dir.string());
    }
    ~AssetCopy() {
        engine::AssetStore::SetRoot(_previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    std::filesystem::path Path(const std::string& relative) const { return _dir / relative; }

    nlohmann::json Read(const std::string& relative) const {
        std::ifstream in(Path(relative));
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& relative, const nlohmann::json& json) const { WriteText(relative, json.dump(2)); }
    void WriteText(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(Path(relative).parent_path());
        std::ofstream(Path(relative), std::ios::binary | std::ios::trunc) << text;
    }
    void Edit(const std::string& relative, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json json = Read(relative);
        change(json);
        Write(relative, json);
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(Path(relative)); }

private:
    std::string _previousRoot;
    std::filesystem::path _dir;
};
