/*
 * Turns asset names into paths under one root folder and reads the files found there whole, as
 * text or as parsed JSON. Lookups pass through PathOf, which has NormalizeName check the name
 * first; an empty string from either one marks a refused name. The root is the only state kept
 * between calls. Nothing is cached, so loading the same asset twice reads the disk twice.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string DefaultRoot() {
    // An empty variable counts as unset; a set one is used without checking that the folder
    // exists.
    if (const char* env = std::getenv("GAME_ASSETS"); env && *env) return env;
#ifdef GAME_SOURCE_DIR
    std::filesystem::path src = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    if (std::filesystem::is_directory(src)) return src.string();
#endif
    return "assets";
}

std::string& RootRef() {
    // Built on the first call, so other static initialisers can already load assets.
    static std::string root = DefaultRoot();
    return root;
}

}  // namespace

void AssetStore::SetRoot(std::string root) { RootRef() = std::move(root); }
const std::string& AssetStore::Root() { return RootRef(); }

std::string AssetStore::NormalizeName(std::string_view name) {
    std::string n(name);
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.empty() || n.front() == '/') return {};
    // Refuse any ".." segment: asset names come from data files and must stay inside assets/.
    std::string_view rest = n;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view seg = rest.substr(0, slash);
        // An empty segment means a doubled slash: "a//b" leaves "/b" after the first step, and its
        // first segment is empty.
        if (seg == ".." || seg.empty()) return {};
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return n;
}

std::string AssetStore::PathOf(std::string_view name, std::string_view extension) {
    std::string n = NormalizeName(name);
    if (n.empty()) return {};
    return Root() + "/" + n + std::string(extension);
}

bool AssetStore::Exists(std::string_view name, std::string_view extension) {
    std::string p = PathOf(name, extension);
    return !p.empty() && std::filesystem::is_regular_file(p);
}

std::optional<std::string> AssetStore::ReadText(std::string_view name, std::string_view extension) {
    std::string path = PathOf(name, extension);
    if (path.empty()) {
        Log::Error("asset '" + std::string(name) + "': not a valid asset name");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are on every platform, which ReadBytes relies on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("asset " + path + ": missing");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> AssetStore::LoadJson(std::string_view name) {
    auto text = ReadText(name, ".json");
    if (!text) return std::nullopt;
    return ParseJson(*text, PathOf(name, ".json"));
}

void LogBadField(std::string_view file, std::string_view key, std::string_view problem) {
    Log::Error(std::string(file) + ": field '" + std::string(key) + "' " + std::string(problem));
}

}  // namespace engine
