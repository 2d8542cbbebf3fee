/*
 * Checks how asset names are normalised before use and that a shipped JSON template can be loaded
 * by its name.
 */
#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

using engine::AssetStore;

// Backslashes become forward slashes, but parent steps, a leading slash and a doubled slash are
// refused, not repaired.
TEST(AssetStore, NamesMapBackslashesAndRefuseEscapes) {
    struct Case {
        const char* name;
        const char* normalized;
    } cases[] = {
        {"pvp\\playersNicknames", "pvp/playersNicknames"},
        {"config/ScenesConfig", "config/ScenesConfig"},
        {"../secret", ""},
        {"a/../../b", ""},
        {"/etc/passwd", ""},
        {"a//b", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetStore::NormalizeName(c.name), c.normalized) << c.name;
}

TEST(AssetStore, TheShippedFieldTemplateLoads) {
    auto j = AssetStore::LoadJson("templates/TitleField");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["name"], "Field");
}
