/*
 * Reads the nickname list from a JSON asset, giving an empty list when the file or its layout is
 * unusable and skipping single bad entries.
 */
#include "game/modes/PlayersNicknames.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

std::vector<std::string> LoadPlayersNicknames(std::string_view assetName) {
    std::vector<std::string> names;
    auto json = engine::AssetStore::LoadJson(assetName);
    if (!json) return names;  // AssetStore has logged why
    const std::string file = engine::AssetStore::PathOf(assetName, ".json");
    // The order matters: the key can be looked up only in an object, and its type tested only once
    // it is known to exist.
    if (!json->is_object() || !json->contains("Nicknames") || !(*json)["Nicknames"].is_array()) {
        engine::LogBadField(file, "Nicknames", "is missing or not a list");
        return names;
    }
    const auto& list = (*json)["Nicknames"];
    names.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_string())
            names.push_back(list[i].get<std::string>());
        else
            engine::LogBadField(file, "Nicknames[" + std::to_string(i) + "]", "has the wrong type (expected a text)");
    }
    return names;
}
