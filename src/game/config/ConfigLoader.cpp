/*
 * Checks a parsed document's class in stages, where the first failure logs its reason and ends the
 * check.
 */
#include "game/config/ConfigLoader.h"

bool IsConfigOfClass(const nlohmann::json& json, const std::string& assetClass, const std::string& file) {
    if (!json.is_object()) {
        engine::Log::Error("asset " + file + ": not of class " + assetClass + " (the document is not a JSON object)");
        return false;
    }
    auto it = json.find("Config");
    // The type test must precede get<std::string>(), which throws on a non-string; a numeric
    // Config is thus logged as missing.
    if (it == json.end() || !it->is_string()) {
        engine::Log::Error("asset " + file + ": not of class " + assetClass + " (field 'Config' is missing)");
        return false;
    }
    if (it->get<std::string>() != assetClass) {
        engine::Log::Error("asset " + file + ": not of class " + assetClass + " (it is a " + it->get<std::string>() + ")");
        return false;
    }
    return true;
}
