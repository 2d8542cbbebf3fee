// The localization manager against a real preference store in a temporary directory.
// Broken translation files are written to a scratch asset folder; everything else
// reads the shipped assets.
#include "driver/Session.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFeed.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ScenesConfig.h"
#include "game/services/LM.h"
#include "support/LanguageReader.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Builds a name and creates nothing; the caller makes and removes the folder. The process id and a
// random number keep test runs at the same time out of each other's folders.
fs::path TempPath(const std::string& tag) {
    return fs::temp_directory_path() / (tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
}

// The device's language as SDL reads it on Linux.
struct SystemLocale {
    // LANGUAGE gets no value, so LANG alone names the language. The object has to be made before
    // the manager starts and live through that start, since the system language is read then.
    explicit SystemLocale(const char* lang) : _lang("LANG", lang), _language("LANGUAGE", nullptr) {}
    ScopedEnv _lang, _language;
};

// A scenes config whose font prefixes name their type, so each mapping shows. The
// Thai font type has no prefix and German no entry at all.
std::unique_ptr<ScenesConfig> TaggedScenesConfig() {
    // Ownership passes to the caller, which hands the config on to the game. The tables are filled
    // before Load, so the lookups by name are built from them.
    auto config = std::make_unique<ScenesConfig>();
    config->LocalizationItemsData = {
        {Language::en, LanguageFontType::european, "English"},  {Language::ru, LanguageFontType::european, "Русский"},
        {Language::zh, LanguageFontType::asian_china, "中文"},   {Language::ko, LanguageFontType::asian_korea, "한국어"},
        {Language::ja, LanguageFontType::asian_japan, "日本語"}, {Language::hi, LanguageFontType::asian_hindi, "हिन्दी"},
        {Language::th, LanguageFontType::asian_thai, "ไทย"},
    };
    // Thai is left out here although it is listed above, while German is in neither table: two
    // different gaps, each with its own log message.
    config->FontInfos = {{LanguageFontType::european, "<eu>"},   {LanguageFontType::asian_china, "<cn>"},
                         {LanguageFontType::asian_korea, "<kr>"}, {LanguageFontType::asian_japan, "<jp>"},
                         {LanguageFontType::asian_hindi, "<hi>"}};
    config->Load();
    return config;
}

// Whether one log line names both the file and the problem.
bool LoggedWith(const engine::LogCapture& log, const std::string& file, const std::string& problem) {
    for (const std::string& line : log.Lines())
        if (line.find(file) != std::string::npos && line.find(problem) != std::string::npos) return true;
    return false;
}

// The game started on a store in a temporary folder, read afresh at every start.
class LocalizationTest : public ::testing::Test {
protected:
    // This copy of the shipped config belongs to the test and serves as the reference for expected
    // prefixes. A failed load ends the set-up here, and the test body is then not run.
    void SetUp() override {
        _scenes = LoadConfigAsset<ScenesConfig>("ScenesConfig");
        ASSERT_NE(_scenes, nullptr);
        _scenes->Load();
    }
    // The manager as the start-up makes it; a new one stands for a new start.
    LM& StartLM() {
        // The store's folder stays in place between Stop and Start, so a saved language carries
        // over as it would for a player. References to the earlier manager must not be used after
        // this call.
        _game.Stop();
        _game.Start(test_support::Bare());
        return *_game.Ctx().LM;
    }
    engine::PreferenceStore& Prefs() { return _game.Prefs(); }
    // The key is looked up first because 0 is a real saved value, Russian. An empty result
    // therefore means that nothing was stored, not that the first language was.
    std::optional<int> SavedLanguage() {
        if (!Prefs().HasKey(LM::SAVED_LANGUAGE_KEY, engine::PrefVariant::Protected)) return std::nullopt;
        return Prefs().GetInt(LM::SAVED_LANGUAGE_KEY, -1, engine::PrefVariant::Protected);
    }
    // Goes from the language to its font type and from there to the prefix. A language or font
    // type absent from the config throws and fails the test.
    std::string Prefix(Language language) {
        return _scenes->FontInfo.at(_scenes->LocalizationItemsDataByName.at(language).LanguageFontType);
    }

    // Must be declared before _game, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder also outlives the game that writes to it.
    test_support::TempDir _dir{"localization_prefs"};
    test_support::TestGame _game{{.storeDir = _dir.Path()}};
    std::unique_ptr<ScenesConfig> _scenes;
};

// A game on a scenes config of the test's own.
void StartWith(test_support::TestGame& game, std::unique_ptr<ScenesConfig> scenes) {
    // The config goes into the parts before the start, so the manager is made on it and never sees
    // the shipped one.
    GameParts parts = test_support::Bare();
    parts.StartUp.Configs.Give(std::move(scenes));
    game.Start(std::move(parts));
}

// ---- Word and Decorate ----

TEST_F(LocalizationTest, AWordIsItsTextBehindTheFontPrefixAndAMissingIdIsThePrefixAlone) {
    SystemLocale locale("en_GB.UTF-8");
    LM& lm = StartLM();
    ASSERT_EQ(lm.CurrentLanguage, Language::en);
    // Guards the next line, which dereferences the first entry.
    ASSERT_FALSE(lm.Words.empty());
    const auto& [id, text] = *lm.Words.begin();
    EXPECT_EQ(lm.Word(id), Prefix(Language::en) + text);
    // A negative id and one far above the range take the same path: no text is found, and the
    // prefix is still returned.
    EXPECT_EQ(lm.Word(-5), Prefix(Language::en));
    EXPECT_EQ(lm.Word(999999), "<font=\"NotoSans\">") << "the shipped European prefix, never a placeholder";
}

// A finger on a language reads its texts ahead; evaluating in it switches nothing, and
// the load that follows shows what a plain load shows.
TEST_F(LocalizationTest, TextsOfALanguageAheadOfItsLoadLeaveTheCurrentOneAlone) {
    SystemLocale locale("en_GB.UTF-8");
    LM& lm = StartLM();
    // The start has just stored English. Without removing it, the check that evaluating ahead
    // stores nothing could not tell the two apart.
    Prefs().DeleteKey(LM::SAVED_LANGUAGE_KEY, engine::PrefVariant::Protected);
    int changes = 0;
    lm.OnChangeLanguage.Add([&] { ++changes; });
    // A copy, not a reference, so later loads cannot change what is compared against.
    const auto english = lm.Words;

    struct Case {
        Language language;
        int id;
    };
    for (const Case c : {Case{Language::ja, 350}, Case{Language::th, 353}, Case{Language::ru, 65}}) {
        SCOPED_TRACE(EnumName(c.language));
        // A second manager, already in the language, supplies the expected texts. It lives for one
        // round of the loop, and the reference to it no longer than that.
        test_support::LanguageReader reader;
        LM& reference = reader.In(c.language);

        // The callback runs while the manager answers in the other language, so Word and Decorate
        // are both covered by one joined string. On return the current language has to be English
        // again.
        const std::string ahead = lm.InLanguage(c.language, [&] { return lm.Word(c.id) + "|" + lm.Decorate("x"); });
        EXPECT_EQ(ahead, reference.Word(c.id) + "|" + reference.Decorate("x"));
        EXPECT_EQ(lm.CurrentLanguage, Language::en);
        EXPECT_EQ(lm.Words, english) << "the current texts stay";
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(SavedLanguage().has_value()) << "nothing stored";

        // Reading ahead may speed up the load but must not alter its result: the same words, one
        // change event and the stored choice.
        lm.Prefetch(c.language);
        lm.LoadLanguage(c.language);
        EXPECT_EQ(lm.Words, reference.Words);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(SavedLanguage(), int(c.language));
        // English must come from its own file here and not from the texts just read ahead.
        lm.LoadLanguage(Language::en);
        EXPECT_EQ(lm.Words, english) << "a load of another language reads its own file";
        // Returning to English was a switch too, so the counter and the stored key are cleared for
        // the next language to start from nothing.
        changes = 0;
        Prefs().DeleteKey(LM::SAVED_LANGUAGE_KEY, engine::PrefVariant::Protected);
    }
}

struct DecorateCase {
    Language language;
    const char* prefix;
};

TEST(LocalizationDecorate, EachLanguageTakesThePrefixOfItsFontType) {
    test_support::TestGame game;
    StartWith(game, TaggedScenesConfig());
    LM& lm = *game.Ctx().LM;
    // Thai is absent because it has no prefix in this config; the next test covers it. Russian
    // shares its font type with English and so expects the same prefix.
    const DecorateCase cases[] = {{Language::en, "<eu>"}, {Language::zh, "<cn>"}, {Language::ko, "<kr>"},
                                  {Language::ja, "<jp>"}, {Language::hi, "<hi>"}, {Language::ru, "<eu>"}};
    for (const DecorateCase& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.language)));
        // Asked with an explicit language before that language is loaded, so the result cannot
        // depend on the current one.
        EXPECT_EQ(lm.Decorate("abc", c.language), std::string(c.prefix) + "abc");
        lm.LoadLanguage(c.language);
        EXPECT_EQ(lm.Decorate("abc"), std::string(c.prefix) + "abc") << "the current language's prefix";
        EXPECT_EQ(lm.Word(-1), c.prefix);
    }
}

TEST(LocalizationDecorate, ALanguageOrFontTypeMissingFromTheScenesConfigGivesNoPrefixAndOneLogLine) {
    test_support::TestGame game;
    StartWith(game, TaggedScenesConfig());
    LM& lm = *game.Ctx().LM;
    // Opened after the start, so that lines logged while starting do not enter the counts.
    engine::LogCapture log;
    // Thai is listed, but its font type has no prefix. The text still comes back unchanged, and
    // asking twice must log once, or a screen full of labels would flood the log.
    EXPECT_EQ(lm.Decorate("x", Language::th), "x");
    EXPECT_EQ(lm.Decorate("y", Language::th), "y");
    EXPECT_EQ(log.Count("no FontInfos entry for the font type asian_thai"), 1);
    // German fails one step earlier, at the language itself, and so gets a different message,
    // again just once.
    EXPECT_EQ(lm.Decorate("z", Language::de), "z");
    EXPECT_EQ(lm.Decorate("z", Language::de), "z");
    EXPECT_EQ(log.Count("no LocalizationItemsData entry for de"), 1);
}

TEST_F(LocalizationTest, TheShippedScenesConfigHasAFontPrefixForEveryLanguage) {
    LM& lm = StartLM();
    engine::LogCapture log;
    // Goes over the enum itself, so a language added there without a font prefix in the shipped
    // config fails here.
    for (Language language : EnumValues<Language>()) {
        SCOPED_TRACE(std::string(EnumName(language)));
        EXPECT_FALSE(lm.FontPrefix(language).empty());
    }
    EXPECT_TRUE(log.Lines().empty());
}

// ---- Broken translation files ----

struct BrokenCase {
    // Also used as the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string text;                       // the content of Translations/de.json (empty name: no file)
    std::vector<std::string> logged;        // each must appear, with the file
    std::map<int, std::string> words;       // what de keeps
};
// GoogleTest finds this by argument type and prints the name on a failure instead of the struct's
// raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the one from LocalizationTest.
class BrokenTranslation : public LocalizationTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        StartLM();  // on the shipped assets; the broken file is read from the scratch folder
        // The root is a global setting of the asset store, so the old one is kept for TearDown. It
        // is replaced after the start because the configs and the first language must still come
        // from the shipped assets.
        _previousRoot = engine::AssetStore::Root();
        _assets = TempPath("localization_assets");
        fs::create_directories(_assets / "Translations");
        engine::AssetStore::SetRoot(_assets.string());
    }
    void TearDown() override {
        // Put back before the folder goes, or the following tests would look for their assets in a
        // deleted place. The removal takes an error code so that a failure there does not throw.
        engine::AssetStore::SetRoot(_previousRoot);
        std::error_code ignored;
        fs::remove_all(_assets, ignored);
        LocalizationTest::TearDown();
    }
    void WriteGerman(const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and complete when the manager reads it. Binary mode keeps the bytes as written.
        std::ofstream(_assets / "Translations" / "de.json", std::ios::binary | std::ios::trunc) << text;
    }

    std::string _previousRoot;
    fs::path _assets;
};

TEST_P(BrokenTranslation, IsLoggedWithFileAndFieldAndTheGameGoesOn) {
    const BrokenCase& c = GetParam();
    // The case's name decides here: "missing" leaves the scratch folder without a German file,
    // which differs from an empty file.
    if (std::string(c.name) != "missing") WriteGerman(c.text);
    LM& lm = *_game.Ctx().LM;
    int changes = 0;
    lm.OnChangeLanguage.Add([&] { ++changes; });

    engine::LogCapture log;
    lm.LoadLanguage(Language::de);
    for (const std::string& problem : c.logged)
        EXPECT_TRUE(LoggedWith(log, "Translations/de.json", problem)) << "expected in the log with the file: " << problem;
    // Compares the whole map, so an item that should have been dropped fails the test as surely as
    // one that should have stayed.
    EXPECT_EQ(lm.Words, c.words);
    EXPECT_EQ(lm.CurrentLanguage, Language::de);
    EXPECT_EQ(changes, 1) << "the language still changes";
    EXPECT_EQ(SavedLanguage(), static_cast<int>(Language::de)) << "and the choice is still stored";
    // Id 77 is kept in some cases and lost in others; where it is lost, the prefix stands alone.
    EXPECT_EQ(lm.Word(77), Prefix(Language::de) + (c.words.count(77) ? c.words.at(77) : ""));
}

// A fault in the file as a whole leaves no words, while a fault in one item drops that item and
// keeps its neighbours. Positions in the messages count from 0. In key_not_decimal the first key
// holds a letter O and the second a trailing space; as that second item was rejected, the third
// one's 77 is no duplicate. Among true duplicates the earlier text wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTranslation,
    ::testing::Values(
        BrokenCase{"missing", "", {"Translations/de.json is missing"}, {}},
        BrokenCase{"malformed", R"({"items": [{"key": "40", "value": "Unendlich"})", {"is not valid JSON"}, {}},
        BrokenCase{"not_an_object", R"([1, 2])", {"field 'items' is missing"}, {}},
        BrokenCase{"no_items", R"({"entries": []})", {"field 'items' is missing"}, {}},
        BrokenCase{"items_not_an_array", R"({"items": {"key": "40", "value": "x"}})", {"field 'items' is not an array"}, {}},
        BrokenCase{"item_not_an_object", R"({"items": [{"key": "40", "value": "A"}, "B", {"key": "77", "value": "C"}]})",
                   {"items[1] is not an object"}, {{40, "A"}, {77, "C"}}},
        BrokenCase{"item_without_key", R"({"items": [{"key": "40", "value": "A"}, {"value": "B"}, {"key": "77", "value": "C"}]})",
                   {"items[1].key is missing"}, {{40, "A"}, {77, "C"}}},
        BrokenCase{"item_without_value", R"({"items": [{"key": "40", "value": "A"}, {"key": "77"}]})",
                   {"items[1].value is missing"}, {{40, "A"}}},
        BrokenCase{"value_not_a_text", R"({"items": [{"key": "77", "value": 5}, {"key": "40", "value": "A"}]})",
                   {"items[0].value 5 is not a text"}, {{40, "A"}}},
        BrokenCase{"numeric_key_not_a_text", R"({"items": [{"key": 77, "value": "A"}]})", {"items[0].key 77 is not a text"}, {}},
        BrokenCase{"key_not_decimal", R"({"items": [{"key": "4O", "value": "A"}, {"key": "77 ", "value": "B"}, {"key": "77", "value": "C"}]})",
                   {"items[0].key \"4O\" is not a decimal integer", "items[1].key \"77 \" is not a decimal integer"},
                   {{77, "C"}}},
        BrokenCase{"duplicate_id", R"({"items": [{"key": "77", "value": "first"}, {"key": "40", "value": "A"}, {"key": "77", "value": "second"}]})",
                   {"items[2].key 77 repeats items[0]; the first text is kept"}, {{40, "A"}, {77, "first"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The start language ----

struct LocaleCase {
    const char* locale;
    Language language;
};

TEST(SystemLanguage, DeviceLanguagesMapToTheGamesLanguages) {
    // Belarusian and Ukrainian map to Russian, and "in", the old code for Indonesian, to id. Case
    // does not matter, and a script or region after a hyphen or underscore is ignored. Hindi is a
    // language of the game, yet a Hindi device starts in English, as does one whose language is
    // not offered or not given.
    const LocaleCase cases[] = {
        {"be", Language::ru}, {"ru", Language::ru}, {"uk", Language::ru}, {"UK", Language::ru},
        {"zh", Language::zh}, {"zh-Hans", Language::zh}, {"zh_TW", Language::zh},
        {"nl", Language::nl}, {"fr", Language::fr}, {"de", Language::de}, {"id", Language::id}, {"in", Language::id},
        {"it", Language::it}, {"ja", Language::ja}, {"ko", Language::ko}, {"pt", Language::pt}, {"pt-BR", Language::pt},
        {"es", Language::es}, {"th", Language::th}, {"tr", Language::tr},
        {"en", Language::en}, {"pl", Language::en}, {"hi", Language::en}, {"sv", Language::en}, {"", Language::en},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(LM::LanguageFromLocale(c.locale), c.language) << "locale '" << c.locale << "'";
}

TEST(SystemLanguage, ReadsTheDevicesFirstPreferredLocale) {
    {
        // Each locale has its own block, so its variables are gone before the next one is set.
        SystemLocale locale("uk_UA.UTF-8");
        EXPECT_EQ(LM::SystemLanguage(), Language::ru);
    }
    {
        SystemLocale locale("pl_PL.UTF-8");
        EXPECT_EQ(LM::SystemLanguage(), Language::en);
    }
    {
        SystemLocale locale("C.UTF-8");
        EXPECT_EQ(LM::SystemLanguage(), Language::en) << "no locale named: English";
    }
}

TEST_F(LocalizationTest, AFirstStartOnAUkrainianDeviceShowsRussianAndStoresIt) {
    SystemLocale locale("uk_UA.UTF-8");
    LM& lm = StartLM();
    EXPECT_EQ(lm.CurrentLanguage, Language::ru);
    EXPECT_FALSE(lm.Words.empty());
    // The literal 0 pins the number saved for Russian. Stored choices are plain numbers, so
    // reordering the enum would turn them into other languages.
    EXPECT_EQ(SavedLanguage(), 0);
    EXPECT_FALSE(Prefs().HasKey(LM::SAVED_LANGUAGE_KEY, engine::PrefVariant::Plain)) << "the choice is protected";
}

TEST_F(LocalizationTest, APickedLanguageWinsOverTheSystemLanguageAtTheNextStart) {
    {
        // The block ends this locale before the second start sets its own, and keeps the first
        // manager's reference out of reach after that start.
        SystemLocale locale("fr_FR.UTF-8");
        LM& lm = StartLM();
        ASSERT_EQ(lm.CurrentLanguage, Language::fr);
        int changes = 0;
        lm.OnChangeLanguage.Add([&] { ++changes; });
        // The first start has already stored French, so this pick has to replace a saved value,
        // not just fill an empty one.
        lm.LoadLanguage(Language::hi);
        EXPECT_EQ(changes, 1);
        // The literal pins the saved number for Hindi, as 0 does for Russian.
        EXPECT_EQ(SavedLanguage(), 10);
    }
    SystemLocale locale("de_DE.UTF-8");
    LM& lm = StartLM();
    // Neither the German device nor the earlier French one counts: the saved pick is read first.
    EXPECT_EQ(lm.CurrentLanguage, Language::hi);
    EXPECT_EQ(lm.Word(-1), Prefix(Language::hi));
}

TEST_F(LocalizationTest, ASavedValueThatIsNoLanguageFallsBackToTheSystemLanguage) {
    // Written before the start, because the saved language is read while the manager is made.
    Prefs().SetInt(LM::SAVED_LANGUAGE_KEY, 99, engine::PrefVariant::Protected);
    SystemLocale locale("es_ES.UTF-8");
    // Opened before StartLM, since the message is logged during the start.
    engine::LogCapture log;
    LM& lm = StartLM();
    EXPECT_EQ(lm.CurrentLanguage, Language::es);
    EXPECT_TRUE(log.Contains("saved language 99"));
    // The invalid number is overwritten, so the next start finds a usable choice.
    EXPECT_EQ(SavedLanguage(), static_cast<int>(Language::es));
}

// The last field tells whether the code is refused, in which case the log quotes it as it was
// given.
struct ForcedCase {
    const char* code;
    Language expected;
    bool logged;
};

TEST_F(LocalizationTest, AForcedLanguageIsShownWithoutTouchingThePlayersChoice) {
    Prefs().SetInt(LM::SAVED_LANGUAGE_KEY, static_cast<int>(Language::hi), engine::PrefVariant::Protected);
    SystemLocale locale("it_IT.UTF-8");
    // A forced code may differ in case but takes no region: "en-US" is refused, although a device
    // locale of that form would be accepted. A refused code falls back to the saved Hindi, not to
    // the Italian device.
    const ForcedCase cases[] = {{"ja", Language::ja, false}, {"JA", Language::ja, false}, {"xx", Language::hi, true},
                                {"en-US", Language::hi, true}};
    for (const ForcedCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Set before StartLM, which is when the forced language is looked at.
        _game.platform.ForcedLanguage = c.code;
        engine::LogCapture log;
        LM& lm = StartLM();
        EXPECT_EQ(lm.CurrentLanguage, c.expected);
        EXPECT_EQ(log.Contains(std::string("--lang '") + c.code + "'"), c.logged);
        // Checked after every start on the same store, so a forced Japanese that slipped into it
        // would show at once.
        EXPECT_EQ(SavedLanguage(), static_cast<int>(Language::hi));
    }
}

TEST(LocalizationSession, TheDriversLangOptionReachesTheGame) {
    const fs::path dir = TempPath("localization_session");
    {
        // The session is destroyed at the end of this block, before its data folder is removed
        // below.
        driver::Options o;
        o.headless = true;
        o.dataDir = dir.string();
        o.width = 320;
        o.height = 180;
        o.lang = "ko";
        driver::Session session;
        ASSERT_EQ(session.Start(o), 0);
        const LM& lm = *session.Context().LM;
        EXPECT_EQ(lm.CurrentLanguage, Language::ko);
        EXPECT_FALSE(lm.Words.empty());
        // An id without a text returns the bare prefix, which shows that the Korean font was
        // chosen as well as the Korean words.
        EXPECT_EQ(lm.Word(-1), "<font=\"NotoSansKR\">");
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

// The sample screen of a headless session in English, 30 frames in.
class SampleSession {
public:
    SampleSession(const fs::path& dir, bool drawEveryFrame) {
        driver::Options o;
        o.headless = true;
        o.drawEveryFrame = drawEveryFrame;
        o.dataDir = dir.string();
        o.scene = "ui-sample";
        o.lang = "en";
        // No frame runs after a failed start. The constructor cannot end the test itself, so each
        // test has to check started before using the session.
        started = session.Start(o) == 0;
        for (int i = 0; started && i < 30; ++i) session.App().Frame();
    }
    LM& Lm() { return *session.Context().LM; }
    // Counts active text components that contain the Japanese font prefix anywhere, not just at
    // the front, as a label may mix languages. A null component ends the condition before it is
    // dereferenced, and the bool adds 0 or 1.
    int TextsInJapanese() {
        const std::string ja = Lm().FontPrefix(Language::ja);
        int n = 0;
        session.App().GetScene().ForEach([&](engine::GameObject& obj) {
            const auto* text = obj.GetComponent<engine::ui::Text>();
            n += text && obj.ActiveInHierarchy() && text->text.find(ja) != std::string::npos;
        });
        return n;
    }

    driver::Session session;
    bool started = false;
};

// In the game a switch is held until the texts on screen are laid out in the new
// language: right after the load they still show the old one, and within the held
// frames they all show the new one.
TEST(LocalizationSession, InTheGameASwitchShowsWhenTheScreenIsLaidOutInIt) {
    const fs::path dir = TempPath("localization_hold");
    {
        SampleSession s(dir, true);
        ASSERT_TRUE(s.started);
        const int before = s.TextsInJapanese();  // the panel names Japanese in its own script
        s.Lm().LoadLanguage(Language::ja);
        EXPECT_TRUE(s.Lm().TextFeed()->Holding());
        int frames = 0;
        // The frame limit ends the loop even if the switch is never let through; the check after
        // it then reports that instead of the test hanging.
        while (s.Lm().TextFeed()->Holding() && frames <= LM::SWITCH_HOLD_FRAMES) {
            // Runs before each frame, the first time right after the load, so the old texts must
            // hold for as long as the switch does.
            EXPECT_EQ(s.TextsInJapanese(), before) << "frame " << frames;
            s.session.App().Frame();
            ++frames;
        }
        EXPECT_FALSE(s.Lm().TextFeed()->Holding()) << "held past its frames";
        // One more frame after the hold ends, so the new texts are counted once they have reached
        // the screen's components.
        s.session.App().Frame();
        // Compared with the earlier count because the panel shows some Japanese in any language.
        EXPECT_GE(s.TextsInJapanese(), before + 10) << "the sample's labels";
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

// A headless run that draws only what a screenshot looks at has no texts on screen
// to wait for: the next frame lets the switch through, and the next drawn one shows it.
TEST(LocalizationSession, UndrawnFramesDoNotHoldASwitch) {
    const fs::path dir = TempPath("localization_undrawn");
    {
        SampleSession s(dir, false);
        ASSERT_TRUE(s.started);
        // Confirms the mode before relying on it; with drawing on every frame the hold could
        // rightly last longer than one.
        ASSERT_TRUE(s.session.App().DrawsOnDemand());
        const int before = s.TextsInJapanese();
        s.Lm().LoadLanguage(Language::ja);
        // The switch is held at first here too; what differs is that a single undrawn frame
        // releases it.
        EXPECT_TRUE(s.Lm().TextFeed()->Holding());
        s.session.App().Frame();
        EXPECT_FALSE(s.Lm().TextFeed()->Holding());
        // Frame draws nothing by itself in this mode, so the drawing that shows the new texts is
        // asked for explicitly.
        s.session.App().DrawFrame();
        EXPECT_GE(s.TextsInJapanese(), before + 10) << "the sample's labels";
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
