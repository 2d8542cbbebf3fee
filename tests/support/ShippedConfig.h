#pragma once
// A shipped configuration asset, read by name with its lookups built (Load) where it
// has them: for a test to change before handing it to the start-up in place of the
// file (GameParts::StartUp.Configs). A missing or unreadable asset stops the test
// with the asset's name.
#include "game/config/ConfigLoader.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace test_support {

template <ConfigAsset T>
std::unique_ptr<T> ShippedConfig(const char* name) {
    std::unique_ptr<T> config = LoadConfigAsset<T>(name);
    if (!config) throw std::runtime_error(std::string("config missing: ") + name);
    if constexpr (requires(T& t) { t.Load(); }) config->Load();
    return config;
}

}  // namespace test_support
