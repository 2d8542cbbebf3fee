#pragma once
// Assets by name from the assets/ folder: JSON configurations, texts, templates,
// SVG sprites and sounds. Names are relative paths without extension; a backslash
// counts as a folder separator ("pvp\playersNicknames" is pvp/playersNicknames).
// A missing or malformed asset is logged with its file (and, for JSON, the place)
// and reported as empty; callers fall back and the game goes on.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetStore {
public:
    // The folder that holds the assets. Defaults to $GAME_ASSETS, else the source
    // tree's assets/ (the build knows where it is), else ./assets.
    static void SetRoot(std::string root);
    static const std::string& Root();

    // Normalises a name; empty when the name would leave the assets folder.
    static std::string NormalizeName(std::string_view name);
    // Full path of name + extension (extension with its dot, e.g. ".json").
    static std::string PathOf(std::string_view name, std::string_view extension);
    static bool Exists(std::string_view name, std::string_view extension);

    static std::optional<std::string> ReadText(std::string_view name, std::string_view extension);
    static std::optional<std::string> ReadBytes(std::string_view name, std::string_view extension) {
        return ReadText(name, extension);
    }
    // Loads name.json. Logs "asset <file>: missing" or "asset <file>: malformed JSON at ..." on failure.
    static std::optional<nlohmann::json> LoadJson(std::string_view name);
};

// Logs "<file>: field '<key>' <problem>", the form of every complaint about data.
void LogBadField(std::string_view file, std::string_view key, std::string_view problem);

}  // namespace engine
