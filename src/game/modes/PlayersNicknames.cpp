/*
 * Loads the asset and has FieldReader fill the list from its one key; a failed load returns early
 * with no names.
 */
#include "game/modes/PlayersNicknames.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"

std::vector<std::string> LoadPlayersNicknames(std::string_view assetName) {
    std::vector<std::string> names;
    auto json = engine::AssetStore::LoadJson(assetName);
    if (!json) return names;  // AssetStore has logged why
    engine::FieldReader r(*json, engine::AssetStore::PathOf(assetName, ".json"));
    r.Req("Nicknames", names);
    return names;
}
