#pragma once
// Loads a configuration asset by its class name: assets/config/<name>.json. The file
// names its class in "Config"; a file that is missing, not a JSON object or of
// another class counts as missing (logged, nullptr), as the start-up expects.
// Bad fields inside are logged by the field reader and keep their defaults. Load() is
// not called here: the start-up calls it on the configs that have one.
#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldTable.h"
#include "engine/log/Log.h"

#include <concepts>
#include <memory>
#include <string>

// A config class names itself (AssetClass, the file's "Config") and declares its
// fields. One that needs the whole file read first (to resolve names between its
// lists) also has AfterRead.
template <class T>
concept ConfigAsset = std::default_initializable<T> && engine::DeclaredRecord<T> && requires {
    { T::AssetClass } -> std::convertible_to<const char*>;
};

// True when `json` is an object whose "Config" is `assetClass`; logs otherwise.
bool IsConfigOfClass(const nlohmann::json& json, const std::string& assetClass, const std::string& file);

inline std::string ConfigAssetName(const std::string& name) { return "config/" + name; }

template <ConfigAsset T>
std::unique_ptr<T> LoadConfigAsset(const std::string& name) {
    const std::string asset = ConfigAssetName(name);
    auto json = engine::AssetStore::LoadJson(asset);
    if (!json) return nullptr;
    const std::string file = engine::AssetStore::PathOf(asset, ".json");
    if (!IsConfigOfClass(*json, T::AssetClass, file)) return nullptr;
    auto config = std::make_unique<T>();
    {
        engine::FieldReader root(*json, file);
        root.Known({"Config"});
        engine::FieldTable<T>::Get().Fill(root, *config);
        if constexpr (requires(engine::FieldReader& r) { config->AfterRead(r); }) config->AfterRead(root);
    }
    return config;
}
