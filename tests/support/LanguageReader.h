#pragma once
// What the shipped data say in a language, read by the localization manager of a
// quiet game of its own (a store in memory takes its stored choices), so the test's
// own game and store are left alone.
#include "game/services/Language.h"
#include "support/TestGame.h"

class LM;

namespace test_support {

class LanguageReader {
public:
    // `parts` may hand the start-up a scenes config of the test's own.
    explicit LanguageReader(GameParts parts = Quiet());
    // The reader's manager with `language` loaded (Words, Word, Decorate).
    LM& In(Language language);

private:
    TestGame _game;
};

}  // namespace test_support
