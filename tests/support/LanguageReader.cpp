/*
 * Borrows a started game's localization manager and reloads it on each request, so references
 * returned earlier switch language too.
 */
#include "support/LanguageReader.h"

#include "game/services/LM.h"

namespace test_support {

LanguageReader::LanguageReader(GameParts parts) { _game.Start(std::move(parts)); }

LM& LanguageReader::In(Language language) {
    LM& lm = *_game.Ctx().LM;
    lm.LoadLanguage(language);
    return lm;
}

}  // namespace test_support
