// The sound table: its weapon lookup, the death-sound turn, the reader on broken
// data, and the shipped table against the sound files it names.
#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldTable.h"
#include "engine/log/Log.h"
#include "game/config/ConfigLoader.h"
#include "game/services/AudioConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Leaving out `hits` gives a weapon with a throw sound and no hit clips.
WeaponSounds Entry(ThrowObjectName name, std::string throwSound, std::vector<AudioClip> hits = {}) {
    WeaponSounds w;
    w.WeaponName = name;
    w.ThrowSound = std::move(throwSound);
    w.HitSound = std::move(hits);
    return w;
}

// Reads `text` as the AudioConfig asset named "test/AudioConfig.json".
AudioConfig ReadText(const std::string& text) {
    AudioConfig config;
    // Malformed text throws here, so callers must pass well-formed JSON. Broken JSON is tested
    // through the loader further down.
    nlohmann::json json = nlohmann::json::parse(text);
    engine::FieldReader root(json, "test/AudioConfig.json");
    // "Config" names the asset's class and is not a field of the table, so it is declared to the
    // reader separately.
    root.Known({"Config"});
    // Fill only reads the fields. The weapon lookup stays empty until the caller runs Load.
    engine::FieldTable<AudioConfig>::Get().Fill(root, config);
    return config;
}

// The broken-field cases search this text for exact fragments, so changing its spacing, order or
// names means changing them too. One weapon is given by name and one by number, to cover both
// forms.
const char* kValidTable = R"({
  "Config": "AudioConfig",
  "MusicMain": "m", "ButtonClick": "click", "UpgradeForGold": "g", "UpgradeForHonor": "h",
  "UpgradeForJewels": "j", "PvPInTheBattle": "pvp", "SelectLevel": "sel", "CampaignInTheBattle": "camp",
  "BattleWin": "win", "BattleLose": "lose", "ShieldHit": "shield", "HelmetHit": "helmet",
  "ChestOpen": "chest", "Forging1": "f1", "Forging2": "f2", "Forging3": "f3", "Recycling": "rec",
  "DoubleKill": "k2", "tripleKill": "k3", "QuadroKill": "k4", "BossSpawned": "boss", "SniperSpawned": "sniper",
  "WeaponSounds": [
    {"WeaponName": "Spear", "ThrowSound": "spear_t", "HitSound": ["spear_h1", "spear_h2"]},
    {"WeaponName": 0, "ThrowSound": "anvil_t", "HitSound": ["anvil_h"]}
  ],
  "Deaths": ["d1", "d2", "d3"],
  "Stars": ["s1", "s2", "s3"],
  "Spells": ["sp0", "sp1", "sp2", "sp3", "sp4"]
})";

}  // namespace

// ---------------------------------------------------------------- Load and lookup

TEST(AudioConfigLookup, LoadKeepsTheFirstEntryOfEachWeapon) {
    AudioConfig c;
    c.WeaponSounds = {Entry(ThrowObjectName::Anvil, "anvil_first", {"a1"}), Entry(ThrowObjectName::Piano, "piano", {"p1"}),
                      Entry(ThrowObjectName::Anvil, "anvil_second", {"a2"})};
    c.Load();
    // Three entries name two weapons, so one of them is left out of the map.
    ASSERT_EQ(c.WeaponSoundsByName.size(), 2u);
    EXPECT_EQ(c.WeaponSoundsByName.at(ThrowObjectName::Anvil).ThrowSound, "anvil_first");
    // The hits come from the same entry as the throw sound; a later duplicate is dropped whole and
    // not merged in.
    EXPECT_EQ(c.WeaponSoundsByName.at(ThrowObjectName::Anvil).HitSound, std::vector<AudioClip>{"a1"});
    EXPECT_EQ(c.WeaponSoundsByName.at(ThrowObjectName::Piano).ThrowSound, "piano");
}

TEST(AudioConfigLookup, LoadAgainRebuildsFromTheCurrentList) {
    AudioConfig c;
    c.WeaponSounds = {Entry(ThrowObjectName::Anvil, "old")};
    c.Load();
    c.WeaponSounds = {Entry(ThrowObjectName::Bow, "bow")};
    // Load has to clear the map first. Since it keeps the first entry it meets for a weapon,
    // leftovers would otherwise win over the new list.
    c.Load();
    EXPECT_EQ(c.WeaponSoundsByName.count(ThrowObjectName::Anvil), 0u) << "entries of the old list are gone";
    ASSERT_EQ(c.WeaponSoundsByName.count(ThrowObjectName::Bow), 1u);
    EXPECT_EQ(c.WeaponSoundsByName.at(ThrowObjectName::Bow).ThrowSound, "bow");
}

TEST(AudioConfigLookup, AKnownWeaponGetsItsOwnEntryWithoutALogLine) {
    AudioConfig c;
    c.WeaponSounds = {Entry(ThrowObjectName::Spear, "spear", {"s1", "s2"}), Entry(ThrowObjectName::Vase, "vase", {"v1"})};
    c.Load();
    engine::LogCapture log;
    // Vase is the second entry, so a lookup that wrongly fell back to the first would return Spear
    // and fail below.
    const WeaponSounds* w = c.GetWeaponSound(ThrowObjectName::Vase);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->WeaponName, ThrowObjectName::Vase);
    EXPECT_EQ(w->ThrowSound, "vase");
    EXPECT_EQ(w->HitSound, std::vector<AudioClip>{"v1"});
    EXPECT_TRUE(log.Lines().empty());
}

// The fallback is the first entry of the list, not the first of the map: Spear comes
// first in the list while Anvil sorts first in the map.
TEST(AudioConfigLookup, AWeaponWithoutSoundsLogsAndGetsTheFirstListEntry) {
    AudioConfig c;
    c.WeaponSounds = {Entry(ThrowObjectName::Spear, "spear", {"s1"}), Entry(ThrowObjectName::Anvil, "anvil", {"a1"})};
    c.Load();
    engine::LogCapture log;
    const WeaponSounds* w = c.GetWeaponSound(ThrowObjectName::Piano);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ThrowSound, "spear");
    // The fallback is a pointer into the list itself, not a copy. It goes stale when the list is
    // replaced or grows.
    EXPECT_EQ(w, &c.WeaponSounds.front());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Sound for Piano not found");
}

TEST(AudioConfigLookup, TheMissingMessageNamesEachWeaponByItsMemberName) {
    AudioConfig c;
    c.WeaponSounds = {Entry(ThrowObjectName::Bow, "bow")};
    c.Load();
    for (ThrowObjectName weapon : EnumValues<ThrowObjectName>()) {
        // Bow is the one weapon with an entry, so it would log nothing.
        if (weapon == ThrowObjectName::Bow) continue;
        // A new capture on each pass, so the count of one line holds for this weapon alone.
        engine::LogCapture log;
        const WeaponSounds* w = c.GetWeaponSound(weapon);
        ASSERT_NE(w, nullptr) << EnumName(weapon);
        EXPECT_EQ(w->ThrowSound, "bow") << EnumName(weapon);
        ASSERT_EQ(log.Lines().size(), 1u) << EnumName(weapon);
        EXPECT_EQ(log.Lines()[0], "Sound for " + std::string(EnumName(weapon)) + " not found");
    }
}

TEST(AudioConfigLookup, WithNoEntriesAtAllTheLookupLogsAndGivesNone) {
    AudioConfig c;
    c.Load();
    engine::LogCapture log;
    // With an empty list there is no first entry to fall back to, so callers must be ready for
    // null.
    EXPECT_EQ(c.GetWeaponSound(ThrowObjectName::WashingMachine), nullptr);
    EXPECT_TRUE(log.Contains("Sound for WashingMachine not found"));
}

TEST(AudioConfigLookup, BeforeLoadEveryWeaponFallsBackToTheFirstEntry) {
    AudioConfig c;
    c.WeaponSounds = {Entry(ThrowObjectName::Stone, "stone"), Entry(ThrowObjectName::Chest, "chest")};
    engine::LogCapture log;
    // Chest is in the list, but the map is still empty, so the lookup treats it as missing and
    // returns the first entry, Stone.
    const WeaponSounds* w = c.GetWeaponSound(ThrowObjectName::Chest);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ThrowSound, "stone") << "the lookup reads the map that Load builds";
    EXPECT_TRUE(log.Contains("Sound for Chest not found"));
}

// ---------------------------------------------------------------- death-sound turn

TEST(AudioConfigDeaths, TheTurnCyclesThroughTheClipsStartingAfterZero) {
    struct Case {
        int count;
        std::vector<int> expected;  // indexes played by consecutive deaths, last played starting at 0
    } cases[] = {
        {3, {1, 2, 0, 1, 2, 0, 1}},
        {1, {0, 0, 0, 0}},
        {2, {1, 0, 1, 0}},
        {5, {1, 2, 3, 4, 0, 1}},
    };
    for (const Case& c : cases) {
        int last = 0;
        std::vector<int> played;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // Each result is fed back in as the last index played. With three clips, 0 leads to 1,
            // then 2, and then wraps to 0.
            last = NextDeathSoundIndex(last, c.count);
            played.push_back(last);
        }
        EXPECT_EQ(played, c.expected) << c.count << " clips";
    }
}

TEST(AudioConfigDeaths, NoClipsGiveNothingAndAStaleIndexRestartsAtZero) {
    // -1 means that there is nothing to play, whatever the last index was; it must not be used as
    // an index.
    EXPECT_EQ(NextDeathSoundIndex(0, 0), -1);
    EXPECT_EQ(NextDeathSoundIndex(4, 0), -1);
    // A plain (last + 1) % count would give 8 % 3 = 2 here, and a negative index for -5.
    // Out-of-range values restart at 0 instead.
    EXPECT_EQ(NextDeathSoundIndex(7, 3), 0) << "an index beyond a shorter list";
    EXPECT_EQ(NextDeathSoundIndex(2, 3), 0);
    EXPECT_EQ(NextDeathSoundIndex(-5, 3), 0);
}

// ---------------------------------------------------------------- reader

TEST(AudioConfigReader, AValidTableFillsEveryFieldSilently) {
    engine::LogCapture log;
    AudioConfig c = ReadText(kValidTable);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(c.MusicMain, "m");
    EXPECT_EQ(c.ButtonClick, "click");
    EXPECT_EQ(c.CampaignInTheBattle, "camp");
    EXPECT_EQ(c.tripleKill, "k3");
    EXPECT_EQ(c.SniperSpawned, "sniper");
    ASSERT_EQ(c.WeaponSounds.size(), 2u);
    EXPECT_EQ(c.WeaponSounds[0].WeaponName, ThrowObjectName::Spear);
    EXPECT_EQ(c.WeaponSounds[0].HitSound, (std::vector<AudioClip>{"spear_h1", "spear_h2"}));
    EXPECT_EQ(c.WeaponSounds[1].WeaponName, ThrowObjectName::Anvil) << "a weapon may be given by number";
    EXPECT_EQ(c.Deaths, (std::vector<AudioClip>{"d1", "d2", "d3"}));
    EXPECT_EQ(c.Stars, (std::vector<AudioClip>{"s1", "s2", "s3"}));
    EXPECT_EQ(c.Spells, (std::vector<AudioClip>{"sp0", "sp1", "sp2", "sp3", "sp4"}));
    EXPECT_TRUE(c.WeaponSoundsByName.empty()) << "reading does not build the lookup; Load does";
}

TEST(AudioConfigReader, BrokenFieldsAreLoggedWithFileAndFieldAndFallBack) {
    // Each case changes one fragment of the valid table, then names the log line it expects and
    // checks what the table holds afterwards.
    struct Case {
        const char* what;
        // Must occur in kValidTable character for character; only its first occurrence is
        // replaced.
        const char* from;  // text replaced in the valid table
        const char* to;
        const char* logged;
        std::function<void(const AudioConfig&)> check;
    } cases[] = {
        {"missing clip", R"("ButtonClick": "click", )", "", "test/AudioConfig.json: field 'ButtonClick' is missing",
         [](const AudioConfig& c) {
             // A field that cannot be read keeps its empty default and does not stop the reading.
             EXPECT_EQ(c.ButtonClick, "");
             EXPECT_EQ(c.UpgradeForGold, "g") << "the other fields are still read";
         }},
        {"clip of the wrong type", R"("HelmetHit": "helmet")", R"("HelmetHit": 12)",
         "test/AudioConfig.json: field 'HelmetHit' has the wrong type",
         [](const AudioConfig& c) { EXPECT_EQ(c.HelmetHit, ""); }},
        {"stars not a list", R"("Stars": ["s1", "s2", "s3"])", R"("Stars": "s1")",
         "test/AudioConfig.json: field 'Stars' has the wrong type", [](const AudioConfig& c) { EXPECT_TRUE(c.Stars.empty()); }},
        {"bad death entry", R"("Deaths": ["d1", "d2", "d3"])", R"("Deaths": ["d1", false, "d3"])",
         "test/AudioConfig.json: field 'Deaths[1]' has the wrong type",
         [](const AudioConfig& c) { EXPECT_EQ(c.Deaths, (std::vector<AudioClip>{"d1", "d3"})); }},
        {"unknown weapon", R"("WeaponName": "Spear")", R"("WeaponName": "Trumpet")",
         "test/AudioConfig.json: field 'WeaponSounds[0].WeaponName' has an unknown value",
         [](const AudioConfig& c) {
             // An entry without a known weapon is dropped together with its sounds, so the Anvil
             // entry moves up from index 1 to index 0.
             ASSERT_EQ(c.WeaponSounds.size(), 1u) << "the unnamed entry is left out";
             EXPECT_EQ(c.WeaponSounds[0].ThrowSound, "anvil_t");
         }},
        {"bad hit clip", R"(["spear_h1", "spear_h2"])", R"(["spear_h1", 5, "spear_h2"])",
         "test/AudioConfig.json: field 'WeaponSounds[0].HitSound[1]' has the wrong type",
         [](const AudioConfig& c) {
             ASSERT_EQ(c.WeaponSounds.size(), 2u);
             // Only the bad clip goes; the entry and its other hits stay. The logged index [1] is
             // the position in the file, so it no longer matches the shortened list.
             EXPECT_EQ(c.WeaponSounds[0].HitSound, (std::vector<AudioClip>{"spear_h1", "spear_h2"}));
         }},
        {"weapon list not a list", R"("WeaponSounds": [)", R"("WeaponSounds": "none", "_unused": [)",
         "test/AudioConfig.json: field 'WeaponSounds' has the wrong type",
         [](const AudioConfig& c) { EXPECT_TRUE(c.WeaponSounds.empty()); }},
        {"misspelt field", R"("tripleKill")", R"("TripleKill")", "test/AudioConfig.json: field 'tripleKill' is missing",
         [](const AudioConfig& c) { EXPECT_EQ(c.tripleKill, ""); }},
    };
    // The changed text has to remain well-formed JSON. That is why the case that turns the weapon
    // list into a string moves the old array to the key "_unused".
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string text = kValidTable;
        size_t at = text.find(k.from);
        // Stops a case whose fragment is no longer in the table; replacing at npos would throw.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(k.from), k.to);
        engine::LogCapture log;
        AudioConfig c = ReadText(text);
        // The expected line is searched for among all those logged, so a change may cause other
        // lines as well.
        EXPECT_TRUE(log.Contains(k.logged)) << (log.Lines().empty() ? std::string("nothing logged") : log.Lines().front());
        k.check(c);
    }
}

TEST(AudioConfigReader, TheLoaderRefusesAFileOfAnotherClassOrBrokenJson) {
    // The asset root is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    const std::string saved = engine::AssetStore::Root();
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("audio_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "config");
    engine::AssetStore::SetRoot(dir.string());
    // A file of another class, one cut off in the middle, and one whose top level is a list and so
    // has no "Config" field.
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"Config": "ShopConfig"})", "not of class AudioConfig (it is a ShopConfig)"},
        {R"({"Config": "AudioConfig", "ButtonClick": )", "malformed JSON"},
        {R"(["AudioConfig"])", "not of class AudioConfig"},
    };
    for (const Case& c : cases) {
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before the loader reads it.
        std::ofstream(dir / "config" / "AudioConfig.json") << c.text;
        engine::LogCapture log;
        EXPECT_EQ(LoadConfigAsset<AudioConfig>("AudioConfig"), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
    }
    // The same path with a valid table loads, which shows that the refusals came from the content
    // and not from the directory.
    std::ofstream(dir / "config" / "AudioConfig.json") << kValidTable;
    auto loaded = LoadConfigAsset<AudioConfig>("AudioConfig");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->BossSpawned, "boss");
    // Later tests read the shipped sounds and config through this root.
    engine::AssetStore::SetRoot(saved);
    std::filesystem::remove_all(dir);
}

TEST(AudioConfigReader, AllClipsListsEveryNonEmptyClipWithItsField) {
    AudioConfig c;
    c.ButtonClick = "click";
    c.QuadroKill = "k4";
    // The empty middle hit is skipped, but its neighbours keep their own positions: the third is
    // reported as HitSound[2], not [1].
    c.WeaponSounds = {Entry(ThrowObjectName::Bow, "bow_t", {"bow_h1", "", "bow_h3"})};
    c.Deaths = {"d1"};
    c.Stars = {"s1", "s2"};
    c.Spells = {"", "dome"};
    std::vector<std::pair<std::string, std::string>> got;
    // The order counts in the comparison below: single clips first, then weapons, deaths, stars
    // and spells.
    for (const auto& clip : c.AllClips()) got.emplace_back(clip.Field, clip.Clip);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"ButtonClick", "click"},
        {"QuadroKill", "k4"},
        {"WeaponSounds[0].ThrowSound", "bow_t"},
        {"WeaponSounds[0].HitSound[0]", "bow_h1"},
        {"WeaponSounds[0].HitSound[2]", "bow_h3"},
        {"Deaths[0]", "d1"},
        {"Stars[0]", "s1"},
        {"Stars[1]", "s2"},
        {"Spells[1]", "dome"},
    };
    EXPECT_EQ(got, expected);
}

TEST(AudioConfigReader, ClipNamesMapToSoundFilesAndStayInsideTheAssets) {
    const std::string root = engine::AssetStore::Root();
    EXPECT_EQ(AudioClipPath("anvil_throw"), root + "/sounds/anvil_throw.wav");
    // The name holds one backslash, which becomes a forward slash in the path.
    EXPECT_EQ(AudioClipPath("ui\\click"), root + "/sounds/ui/click.wav");
    EXPECT_EQ(AudioClipPath(""), "");
    // A name that climbs out of the sounds directory gives an empty path, just as an empty name
    // does, so callers have one result to check for.
    EXPECT_EQ(AudioClipPath("../config/AudioConfig"), "");
}

// ---------------------------------------------------------------- the shipped table

namespace {

// An empty `error` means the file was parsed; the other fields count only then. `peak` is the
// largest absolute sample value.
struct WavInfo {
    std::string error;
    int format = 0, channels = 0, rate = 0, bits = 0;
    uint32_t dataBytes = 0;
    int peak = 0;
};

// Reads a little-endian number of up to four bytes, starting from the highest: the bytes 44 AC in
// hex give AC44, which is 44100. The cast keeps a byte above 127 from being sign-extended. The
// caller must make sure that all the bytes lie inside the string.
uint32_t Le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    return v;
}

// Walks the chunks of a RIFF file, takes the format from "fmt " and returns at the first "data"
// chunk, so anything after that is not looked at. The first problem met ends the walk and is
// reported in `error`.
WavInfo ParseWav(const std::string& path) {
    WavInfo w;
    std::ifstream in(path, std::ios::binary);
    // The comma expression sets the error first and then returns the struct; the early returns
    // below work the same way.
    if (!in) return w.error = "missing", w;
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return w.error = "not RIFF/WAVE", w;
    // The RIFF size leaves out its own 8-byte header, so a file of 1044 bytes must state 1036.
    if (Le(s, 4, 4) + 8 != s.size()) return w.error = "RIFF size does not match the file", w;
    bool fmt = false;
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE". The loop goes on only while a
    // full 8-byte chunk header fits.
    for (size_t at = 12; at + 8 <= s.size();) {
        std::string id = s.substr(at, 4);
        uint32_t len = Le(s, at + 4, 4);
        // Checked before the chunk's content is read, so that a wrong length cannot lead past the
        // end of the data.
        if (at + 8 + len > s.size()) return w.error = "chunk " + id + " overruns the file", w;
        if (id == "fmt ") {
            // The chunk's content starts at `at` + 8: format at offset 0, channels at 2, rate at 4
            // and bits per sample at 14, which is `at` + 22.
            w.format = static_cast<int>(Le(s, at + 8, 2));
            w.channels = static_cast<int>(Le(s, at + 10, 2));
            w.rate = static_cast<int>(Le(s, at + 12, 4));
            w.bits = static_cast<int>(Le(s, at + 22, 2));
            fmt = true;
        } else if (id == "data") {
            if (!fmt) return w.error = "data before fmt", w;
            w.dataBytes = len;
            // Samples are read as 16-bit values whatever `bits` says, so the peak has a meaning
            // only for 16-bit files. The condition leaves out a half sample at the end of an odd
            // length.
            for (uint32_t i = 0; i + 1 < len; i += 2) {
                // The cast to int16_t restores the sign, so FFFF in hex becomes -1. Held as an
                // int, -32768 also has an absolute value that fits.
                int v = static_cast<int16_t>(Le(s, at + 8 + i, 2));
                w.peak = std::max(w.peak, std::abs(v));
            }
            return w;
        }
        // Chunks are padded to an even length, and the stated length does not include the pad
        // byte: a length of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    w.error = "no data chunk";
    return w;
}

}  // namespace

TEST(ShippedAudioConfig, LoadsCleanlyAndCoversEveryWeaponAndSlot) {
    engine::LogCapture log;
    auto c = LoadConfigAsset<AudioConfig>("AudioConfig");
    ASSERT_NE(c, nullptr);
    c->Load();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    for (ThrowObjectName weapon : EnumValues<ThrowObjectName>()) {
        SCOPED_TRACE(std::string(EnumName(weapon)));
        // The map is checked first, because GetWeaponSound hides a gap by returning the first
        // entry instead of null.
        ASSERT_EQ(c->WeaponSoundsByName.count(weapon), 1u);
        const WeaponSounds* w = c->GetWeaponSound(weapon);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->WeaponName, weapon);
        EXPECT_FALSE(w->ThrowSound.empty());
        EXPECT_GE(w->HitSound.size(), 1u);
    }
    // The loop has shown that each weapon has an entry, so an equal count leaves no room for a
    // second entry of the same weapon.
    EXPECT_EQ(c->WeaponSounds.size(), EnumCount<ThrowObjectName>()) << "one entry per weapon, no shadowed duplicates";
    EXPECT_EQ(c->Stars.size(), 3u) << "a won level gives up to three stars";
    EXPECT_GE(c->Deaths.size(), 2u) << "the turn needs more than one clip to be heard";
    for (const char* slot : {"MusicMain", "ButtonClick", "UpgradeForGold", "UpgradeForHonor", "UpgradeForJewels",
                             "PvPInTheBattle", "SelectLevel", "CampaignInTheBattle", "BattleWin", "BattleLose",
                             "ShieldHit", "HelmetHit", "ChestOpen", "Forging1", "Forging2", "Forging3", "Recycling",
                             "DoubleKill", "tripleKill", "QuadroKill", "BossSpawned", "SniperSpawned"}) {
        bool found = false;
        // AllClips leaves out empty clips, so a slot that is missing from its list is one without
        // a sound.
        for (const auto& clip : c->AllClips()) found = found || clip.Field == slot;
        EXPECT_TRUE(found) << slot << " has no clip";
    }
    // Checked again after the lookups, since a weapon that fell back to the first entry would have
    // logged a line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ShippedAudioConfig, EveryNamedClipIsAValidMonoPcmWav) {
    auto c = LoadConfigAsset<AudioConfig>("AudioConfig");
    ASSERT_NE(c, nullptr);
    const auto clips = c->AllClips();
    // An empty list would let the loop below pass without looking at any file.
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip.Field + " = " + clip.Clip);
        const std::string path = AudioClipPath(clip.Clip);
        // An empty path means the clip name itself was refused, before any file was looked for.
        ASSERT_FALSE(path.empty());
        WavInfo w = ParseWav(path);
        ASSERT_EQ(w.error, "") << path;
        EXPECT_EQ(w.format, 1) << "PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        EXPECT_GT(w.dataBytes, 0u);
        EXPECT_EQ(w.dataBytes % 2, 0u);
        EXPECT_GT(w.peak, 1000) << "silent clip";
        // 32767 is the highest 16-bit sample. A sample of -32768 counts as 32768 and fails here as
        // well.
        EXPECT_LT(w.peak, 32767) << "clipped clip";
        if (clip.Field != "MusicMain") {
            // Two bytes per mono sample: 88200 bytes at 22050 samples a second are 44100 samples,
            // exactly the 2 seconds allowed. The music track is exempt.
            EXPECT_LE(w.dataBytes / 2.0 / w.rate, 2.0) << "effects stay short";
        }
    }
}

TEST(ShippedAudioConfig, DifferentSlotsPlayDifferentFiles) {
    auto c = LoadConfigAsset<AudioConfig>("AudioConfig");
    ASSERT_NE(c, nullptr);
    std::set<std::string> seen;
    // insert reports false for a name already in the set. Names are compared, not the contents of
    // the files.
    for (const auto& clip : c->AllClips()) EXPECT_TRUE(seen.insert(clip.Clip).second) << clip.Field << " reuses " << clip.Clip;
}
