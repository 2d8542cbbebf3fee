// The inline text icons: each Icons value draws its own picture from a shipped file.
#include "game/Game.h"
#include "game/core/Icons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

TEST(TextIconArt, EveryIconHasItsOwnShippedFile) {
    const std::vector<std::string> names = Game::TextIconNames();
    // The names are indexed by enum value from 0 to LastIcon, hence one more than the last value.
    // A new icon without a name stops the test here.
    ASSERT_EQ(names.size(), static_cast<size_t>(Icons::LastIcon) + 1);
    std::map<std::string, size_t> firstIndex;
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "sprites" /
                                                     "icons" / (names[i] + ".svg")))
            << "icon " << i << " names " << names[i] << ", which is not in assets/sprites/icons";
        // Inserting a name that is already there keeps the first index, so with one name at 2 and
        // 7 the message reports both.
        auto [at, fresh] = firstIndex.emplace(names[i], i);
        EXPECT_TRUE(fresh) << "icons " << at->second << " and " << i << " both draw " << names[i]
                           << ": one of them is a stand-in";
    }
}
