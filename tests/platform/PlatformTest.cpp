// The device facts the game asks the engine for: the user's language from the
// locale environment (LANG, then LANGUAGE, as SDL reads them on Linux), whether the run has a display, and a
// network answer that a run pinned.
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"

#include "../support/ScopedEnv.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char* lang;      // LANG: the usual one
    const char* language;  // LANGUAGE: more languages, after the one above
    const char* expected;
};

TEST(PreferredLanguage, IsTheFirstPreferredLocalesLanguage) {
    const LocaleCase cases[] = {
        {"de_DE.UTF-8", nullptr, "de"},
        {"pt_BR.UTF-8", "fr:de", "pt"},
        {nullptr, "uk_UA:ru", "uk"},
        {nullptr, nullptr, ""},
    };
    for (const LocaleCase& c : cases) {
        ScopedEnv lang("LANG", c.lang), language("LANGUAGE", c.language);
        EXPECT_EQ(engine::platform::PreferredLanguage(), c.expected)
            << "LANG=" << (c.lang ? c.lang : "")
            << " LANGUAGE=" << (c.language ? c.language : "");
    }
}

TEST(IsHeadless, WithoutAVideoDriverAndOnTheDriversWithoutADisplay) {
    ASSERT_EQ(SDL_GetCurrentVideoDriver(), nullptr) << "the test starts with no video";
    EXPECT_TRUE(engine::platform::IsHeadless()) << "no display yet: nothing to open a browser on";

    for (const char* driver : {"dummy", "offscreen"}) {
        ASSERT_EQ(SDL_VideoInit(driver), 0) << driver << ": " << SDL_GetError();
        EXPECT_TRUE(engine::platform::IsHeadless()) << driver;
        SDL_VideoQuit();
    }
}

TEST(NetworkConnection, APinnedAnswerHoldsUntilLetGo) {
    engine::platform::PinNetworkConnection(false);
    EXPECT_FALSE(engine::platform::HasNetworkConnection());
    engine::platform::PinNetworkConnection(true);
    EXPECT_TRUE(engine::platform::HasNetworkConnection());
    engine::platform::PinNetworkConnection(std::nullopt);
}

}  // namespace
