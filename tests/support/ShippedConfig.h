#pragma once
// A shipped configuration asset for a test's context: read by name, its lookups built
// (Load) where it has them, owned by the context. A missing or unreadable asset stops
// the fixture with the asset's name.
#include "game/config/ConfigLoader.h"
#include "game/core/GlobalContext.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace test_support {

template <class T>
T* AdoptShippedConfig(GlobalContext& ctx, const char* name) {
    std::unique_ptr<T> config = LoadConfigAsset<T>(name);
    if (!config) throw std::runtime_error(std::string("config missing: ") + name);
    if constexpr (requires(T& t) { t.Load(); }) config->Load();
    return ctx.Adopt(std::move(config));
}

}  // namespace test_support
