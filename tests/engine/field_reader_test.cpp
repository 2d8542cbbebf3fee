// The field reader: every value checked against its type and its declared limits,
// kept at its default (or clamped, where declared) with a log line naming the file
// and the field; records filled from their declared tables; JSON text whose numbers
// no field can hold.
#include "engine/assets/FieldTable.h"
#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Reads one value under the key "v" of {"v": <text>}; returns what was logged.
template <class T>
std::vector<std::string> ReadOne(const std::string& text, T& out, const engine::Limits& limits = {}) {
    // The capture must exist before the reader, and the reader must be gone before the lines are
    // read, because a reader can tell which keys nobody asked for only when it ends.
    engine::LogCapture log;
    {
        // The text is pasted in as it stands, so it has to be valid JSON by itself: a string
        // brings its own quotes, as in "\"12\"". Malformed text, or a number beyond a double such
        // as 1e999, would make parse throw before the reader is reached.
        const json doc = json::parse("{\"v\": " + text + "}");
        engine::FieldReader r(doc, "t.json");
        // The result of Req is dropped here. Callers judge by what out holds and by the returned
        // log lines, so out must be given a recognisable default first.
        r.Req("v", out, limits);
    }
    return log.Lines();
}

// The initialisers are the defaults that refused values fall back to; the table test below expects
// chance 0 and weight 1 after bad input.
struct Drop {
    std::string name;
    int chance = 0;
    float weight = 1.0f;
};

// The default textId of 0 lies outside the declared range 100 to 199 on purpose: a record that
// never got an id then refers to no text.
struct Loot {
    std::string icon;
    std::vector<Drop> drops;
    engine::Vec2 spread;
    int textId = 0;
};

// The three ways to declare differ in what a missing field costs. Without its Key a list entry is
// left out whole, a Req field is reported and keeps its default, and an Opt field may be absent in
// silence.
void DeclareFields(engine::FieldTable<Drop>& t) {
    t.Key("name", &Drop::name, engine::SpriteName());
    t.Req("chance", &Drop::chance, engine::Between(0, 100));
    t.Opt("weight", &Drop::weight, engine::Above(0));
}

// The entries of drops are read through the table declared for Drop, so a problem inside one is
// logged under a nested path such as drops[2].chance. SpriteName and TextId also mark the fields
// that Collect reports as asset references.
void DeclareFields(engine::FieldTable<Loot>& t) {
    t.Req("icon", &Loot::icon, engine::SpriteName());
    t.Req("drops", &Loot::drops);
    t.Opt("spread", &Loot::spread, engine::Span());
    t.Opt("textId", &Loot::textId, engine::TextId(100, 199));
}

}  // namespace

// The edges of int16 are tried from both sides: -32768 is taken, 32768 is one too many.
// 18446744073709551615 is the largest unsigned 64-bit value; squeezed through a signed type it
// would turn into -1, which fits an int16 and would slip past the range check.
TEST(FieldReader, WholeNumbersMustFitTheirType) {
    struct Case {
        const char* text;
        long long expected;  // what an int16 field holds afterwards (default 7)
        const char* logged;  // nullptr: nothing
    } cases[] = {
        {"12", 12, nullptr},
        {"-32768", -32768, nullptr},
        {"3.0", 3, nullptr},
        {"32768", 7, "field 'v' is out of range: it must be a whole number from -32768 to 32767, not 32768; it keeps its default 7"},
        {"3e9", 7, "not 3000000000; it keeps its default 7"},
        {"18446744073709551615", 7, "not 18446744073709551615"},
        {"1.5", 7, "field 'v' has the wrong type (expected a whole number)"},
        {"\"12\"", 7, "field 'v' has the wrong type (expected a whole number)"},
    };
    for (const auto& c : cases) {
        // 7 is the default that the messages quote. It differs from each accepted value, so a read
        // that did nothing cannot pass for a good one.
        int16_t v = 7;
        const auto lines = ReadOne(c.text, v);
        EXPECT_EQ(v, c.expected) << c.text;
        if (!c.logged) {
            EXPECT_TRUE(lines.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.text;
        // A case may give just a part of the message; the next check pins its start, since rfind
        // with position 0 finds a match at the beginning or not at all.
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].rfind("t.json: field 'v' ", 0), 0u) << lines[0];
    }
}

// A refused value and a clamped one both log a line but leave different results: -1 against
// AtLeast(0) stays at the default 2, while 1.5 against Between(0, 1).Clamped() becomes 1. 1e300 is
// a fine double, yet beyond the largest float, so it is refused even without declared limits.
TEST(FieldReader, FloatsMustFitAFloatAndTheirLimits) {
    struct Case {
        const char* text;
        engine::Limits limits;
        float expected;  // default 2
        const char* logged;
    } cases[] = {
        {"0.5", {}, 0.5f, nullptr},
        {"1e300", {}, 2.0f, "it must be a number within ±3.40282e+38, not 1e+300; it keeps its default 2"},
        {"-1", engine::AtLeast(0), 2.0f, "it must be at least 0, not -1; it keeps its default 2"},
        {"0", engine::Above(0), 2.0f, "it must be above 0, not 0"},
        // The float the game uses is judged: 1e-50 is 0 as a float.
        {"1e-50", engine::Above(0), 2.0f, "it must be above 0, not 0"},
        {"1.5", engine::Between(0, 1).Clamped(), 1.0f, "it must be from 0 to 1, not 1.5; it is clamped to 1"},
        {"-3", engine::Between(0, 1).Clamped(), 0.0f, "it is clamped to 0"},
        {"true", {}, 2.0f, "has the wrong type (expected a number)"},
    };
    for (const auto& c : cases) {
        float v = 2.0f;
        const auto lines = ReadOne(c.text, v, c.limits);
        EXPECT_FLOAT_EQ(v, c.expected) << c.text;
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u) << c.text;
        if (c.logged) EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

TEST(FieldReader, PairsTextsAndColours) {
    // Each step starts from what the one before left. [5, 3] is refused and leaves {1, 2}; [3, 3]
    // passes, as a span may be empty.
    engine::Vec2 span{1, 2};
    EXPECT_EQ(ReadOne("[5, 3]", span, engine::Span()).size(), 1u);
    EXPECT_EQ(span, (engine::Vec2{1, 2})) << "a span that runs backwards keeps its default";
    EXPECT_TRUE(ReadOne("[3, 3]", span, engine::Span()).empty());
    EXPECT_EQ(span, (engine::Vec2{3, 3}));
    // One bad number refuses the pair as a whole: x must not become 1 while y stays 3.
    EXPECT_EQ(ReadOne("[1, 1e300]", span).size(), 1u);
    EXPECT_EQ(span, (engine::Vec2{3, 3}));

    std::string text = "kept";
    EXPECT_EQ(ReadOne("\"\"", text, engine::NonEmpty()).size(), 1u);
    EXPECT_EQ(text, "kept");

    // The alpha starts at 9 so that the 255 expected after [1, 2, 3] must come from the reader:
    // three numbers mean an opaque colour, not one that keeps its old alpha.
    engine::Color c{9, 9, 9, 9};
    EXPECT_TRUE(ReadOne("\"#10203040\"", c).empty());
    EXPECT_EQ(c, (engine::Color{0x10, 0x20, 0x30, 0x40}));
    EXPECT_TRUE(ReadOne("[1, 2, 3]", c).empty());
    EXPECT_EQ(c, (engine::Color{1, 2, 3, 255}));
    // Too few hex digits, a channel above 255 and a colour's name are refused alike, and the
    // colour from the last good read survives all three.
    for (const char* bad : {"\"#12\"", "[256, 0, 0]", "\"red\""}) {
        EXPECT_EQ(ReadOne(bad, c).size(), 1u) << bad;
        EXPECT_EQ(c, (engine::Color{1, 2, 3, 255})) << bad;
    }
}

// A list of names leaves a bad entry out; a list of numbers or points stands by its
// positions, so a bad entry costs the list.
TEST(FieldReader, ListsLeaveOutBadNamesButRefuseBrokenShapes) {
    // The entries read replace the default list rather than being added to it: "default" is gone,
    // and the 3 costs one log line.
    std::vector<std::string> names{"default"};
    EXPECT_EQ(ReadOne(R"(["a", 3, "b"])", names).size(), 1u);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    std::vector<engine::Vec2> shape{{9, 9}};
    const auto lines = ReadOne("[[0, 0], [1], [1, 1]]", shape);
    EXPECT_EQ(shape, (std::vector<engine::Vec2>{{9, 9}}));
    // One line names the broken entry by its index, a second says that the whole list keeps its
    // default.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("field 'v[1]' has the wrong type (expected [x, y])"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("field 'v' keeps its default"), std::string::npos) << lines[1];

    std::vector<float> few{5};
    EXPECT_EQ(ReadOne("[1, 2]", few, engine::Entries(3, 8)).size(), 1u);
    EXPECT_EQ(few, std::vector<float>{5});
    // An empty list is valid JSON of the right type, so it takes the NonEmpty limit to refuse it;
    // names still holds the result of the first read.
    EXPECT_EQ(ReadOne("[]", names, engine::NonEmpty()).size(), 1u);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    // For an optional, null is a value and not an error: it clears the 4 instead of keeping it,
    // and nothing is logged.
    std::optional<int> maybe = 4;
    EXPECT_TRUE(ReadOne("null", maybe).empty());
    EXPECT_FALSE(maybe.has_value());
}

TEST(FieldReader, UnknownKeysAreReportedButCommentsAndKnownKeysAreNot) {
    const json doc = json::parse(R"({"size": 1, "sise": 2, "_about": "x", "note": "y", "later": 3})");
    engine::LogCapture log;
    {
        // The third argument is put before the field's name in the log, which gives Box.sise
        // below.
        engine::FieldReader r(doc, "t.json", "Box");
        // Known declares a key that is left unread here; without it, "later" would be reported
        // like the misspelt "sise".
        r.Known({"later"});
        int size = 0;
        EXPECT_TRUE(r.Opt("size", size));
        EXPECT_FALSE(r.Opt("absent", size)) << "absent: nothing read, nothing logged";
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "t.json: field 'Box.sise' is not a known field and is ignored");
}

// A spelling outside the list leaves the variable alone, returns false and logs the allowed words
// in the order they were given.
TEST(FieldReader, ChoicesNameTheirSpellings) {
    enum class Side { Left, Right };
    const json doc = json::parse(R"({"good": "right", "bad": "up"})");
    Side good = Side::Left, bad = Side::Left;
    engine::LogCapture log;
    {
        engine::FieldReader r(doc, "t.json");
        EXPECT_TRUE(r.OptChoice("good", good, {{"left", Side::Left}, {"right", Side::Right}}));
        EXPECT_FALSE(r.OptChoice("bad", bad, {{"left", Side::Left}, {"right", Side::Right}}));
    }
    EXPECT_EQ(good, Side::Right);
    EXPECT_EQ(bad, Side::Left);
    EXPECT_TRUE(log.Contains("t.json: field 'bad' must be one of \"left\", \"right\""));
}

TEST(FieldTable, FillsARecordAndLeavesOutListEntriesWithoutTheirKey) {
    // The second drop has no name and is left out. The third has its key, so it stays, with its
    // two bad values replaced by defaults.
    const json doc = json::parse(R"({
        "icon": "chest",
        "drops": [{"name": "gem", "chance": 40}, {"chance": 20}, {"name": "coin", "chance": 140, "weight": 0}],
        "spread": [1, 2], "textId": 150})");
    Loot loot;
    engine::LogCapture log;
    {
        engine::FieldReader r(doc, "loot.json");
        // Fill answers true although four problems are logged: bad fields inside list entries do
        // not make the record fail.
        EXPECT_TRUE(engine::FieldTable<Loot>::Get().Fill(r, loot));
    }
    EXPECT_EQ(loot.icon, "chest");
    ASSERT_EQ(loot.drops.size(), 2u) << "the entry without a name is left out";
    EXPECT_EQ(loot.drops[0].name, "gem");
    EXPECT_EQ(loot.drops[0].chance, 40);
    // The list has closed up over the missing entry, so coin is drops[1] here but drops[2] in the
    // log, which counts positions in the file.
    EXPECT_EQ(loot.drops[1].name, "coin");
    EXPECT_EQ(loot.drops[1].chance, 0) << "out of range: the default";
    EXPECT_FLOAT_EQ(loot.drops[1].weight, 1.0f);
    EXPECT_TRUE(log.Contains("loot.json: field 'drops[1].name' is missing"));
    EXPECT_TRUE(log.Contains("loot.json: field 'drops[1]' is left out (its name cannot be read)"));
    EXPECT_TRUE(log.Contains("loot.json: field 'drops[2].chance' is out of range"));
    EXPECT_TRUE(log.Contains("loot.json: field 'drops[2].weight' is out of range"));
    // Two lines for the entry without a name (the missing key, then the entry left out) and two
    // for coin's values.
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(FieldTable, CollectsTheAssetsARecordNamesWithTheirPlaces) {
    Loot loot;
    loot.icon = "chest";
    loot.drops = {{"gem", 1, 1}, {"", 1, 1}};
    loot.textId = 150;
    std::vector<engine::AssetReference> refs;
    // References come in the order of declaration, lists entry by entry: Loot.icon,
    // Loot.drops[0].name, then the text id.
    engine::FieldTable<Loot>::Get().Collect(loot, "Loot", refs);
    ASSERT_EQ(refs.size(), 3u) << "an empty name refers to nothing";
    EXPECT_EQ(refs[0].path, "Loot.icon");
    EXPECT_EQ(refs[0].kind, engine::AssetRef::Sprite);
    EXPECT_EQ(refs[1].path, "Loot.drops[0].name");
    EXPECT_EQ(refs[1].name, "gem");
    EXPECT_EQ(refs[2].kind, engine::AssetRef::TextId);
    EXPECT_EQ(refs[2].id, 150);

    loot.textId = 0;  // outside its range: the reader refused it, so it names nothing
    refs.clear();
    // With an empty prefix the paths start at the field itself, without a leading dot. The icon
    // and gem remain.
    engine::FieldTable<Loot>::Get().Collect(loot, "", refs);
    EXPECT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].path, "icon");
}

TEST(FieldTable, NamesMembersAsDeclared) {
    EXPECT_EQ(engine::NameOf(&Drop::chance), "chance");
    EXPECT_EQ(engine::NameOf(&Loot::drops), "drops");
}

// The parsing library refuses a number beyond a double, which would cost the whole document.
// ParseJson must still return the rest, and leave at the number's place something the reader
// reports as out of range.
TEST(ParseJson, NumbersTooLargeToReadCostOnlyTheirField) {
    engine::LogCapture log;
    auto json = engine::ParseJson("{\"a\": 1,\n \"big\": -1e999, \"b\": [2, 1E400]}", "n.json");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["a"], 1);
    EXPECT_EQ((*json)["b"][0], 2);
    EXPECT_TRUE(log.Contains("asset n.json: the number -1e999 at byte 18 (line 2, column 9) is too large to read"));
    EXPECT_TRUE(log.Contains("the number 1E400"));
    float big = 3.0f;
    {
        engine::FieldReader r(*json, "n.json");
        r.Known({"a", "b"});
        EXPECT_FALSE(r.Req("big", big));
    }
    EXPECT_FLOAT_EQ(big, 3.0f);
    EXPECT_TRUE(log.Contains("n.json: field 'big' is out of range: it must be a number within ±3.40282e+38, not one too large"));
}

TEST(ParseJson, MalformedTextNamesThePlace) {
    engine::LogCapture log;
    // The second of the two commas is at fault: byte 22, less the 9 bytes of the first line, is
    // column 13.
    EXPECT_FALSE(engine::ParseJson("{\"a\": 1,\n \"b\": [1, 2,, ]}", "m.json").has_value());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("asset m.json: malformed JSON at byte 22 (line 2, column 13): syntax error", 0), 0u)
        << log.Lines()[0];
}
