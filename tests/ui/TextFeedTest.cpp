// Texts that follow a feed (the game's language): after a change, the texts on screen
// show the new source in that very frame, a hidden text shows it the moment it is
// shown, and the hidden ones are refreshed ahead a budgeted number per frame. A feed
// that holds its changes shows them once the texts on screen are prepared in them.
#include "UiFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextFeed.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/WorkBudget.h"

#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace uitest {
namespace {

using engine::ui::Text;
using engine::ui::TextFeed;

// Records what the UI asks of the text engine.
class RecordingText : public engine::ui::TextRenderer {
public:
    Vec2 Measure(std::string_view markup, const engine::text::TextStyle&, float) override {
        measured.emplace_back(markup);
        return {float(markup.size()) * 10, 20};
    }
    void Draw(std::string_view markup, const engine::text::TextStyle&, const SDL_FRect&, float) override {
        drawn.emplace_back(markup);
    }
    engine::text::Prepared Prepare(std::string_view markup, const engine::text::TextStyle& style, Vec2 box) override {
        using engine::text::Prepared;
        prepared.emplace_back(markup);
        preparedBoxes.push_back(box);
        preparedPx.push_back(style.sizePx);
        if (OnWorker(markup)) return Prepared::OnWorker;
        // A text marked long takes that many steps (each call one).
        for (const auto& [part, steps] : stepsFor)
            if (markup.find(part) != std::string_view::npos)
                return ++stepsTaken[std::string(markup)] >= steps ? Prepared::Ready : Prepared::Partly;
        return Prepared::Ready;
    }
    // Texts marked for another thread stay there until Finish(); then the UI takes
    // them in (TakePrepared) and the next ask finds them ready.
    std::vector<std::string> workerParts;
    std::set<std::string> onWorker, finished;
    int toTake = 0, taken = 0;
    bool OnWorker(std::string_view markup) {
        for (const auto& part : workerParts)
            if (markup.find(part) != std::string_view::npos && !finished.count(std::string(markup))) {
                onWorker.insert(std::string(markup));
                return true;
            }
        return false;
    }
    void Finish() {
        finished.insert(onWorker.begin(), onWorker.end());
        toTake += int(onWorker.size());
        onWorker.clear();
    }
    bool TakePrepared() override {
        if (toTake == 0) return false;
        --toTake;
        ++taken;
        return true;
    }
    std::map<std::string, int> stepsFor;    // markup part -> steps it needs
    std::map<std::string, int> stepsTaken;  // markup -> steps so far
    void Clear() {
        drawn.clear();
        measured.clear();
        prepared.clear();
        preparedBoxes.clear();
        preparedPx.clear();
    }
    std::vector<std::string> drawn, measured, prepared;
    std::vector<Vec2> preparedBoxes;
    std::vector<float> preparedPx;
};

class FollowingTexts : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto owned = std::make_unique<RecordingText>();
        rec = owned.get();
        ui->SetTextRenderer(std::move(owned), *renderer);
        ui->Watch(feed);
        ui->SetRefreshBudget([this] { return std::make_unique<engine::ui::UnitBudget>(unitsPerFrame); });

        // On screen: three labels. Hidden: a closed panel of four and a label whose
        // own object is off. Off screen: two labels past the right edge.
        for (int i = 0; i < 3; ++i) visible.push_back(Label("Shown" + std::to_string(i), {10, 10.0f + 40 * i, 120, 30}));
        panel = Box("Panel", {150, 10, 200, 180});
        for (int i = 0; i < 4; ++i) hidden.push_back(Label("Panel" + std::to_string(i), {0, 40.0f * i, 200, 30}, panel));
        panel->SetActive(false);
        hidden.push_back(Label("Off", {10, 150, 120, 30}));
        hidden.back()->Owner().SetActive(false);
        for (int i = 0; i < 2; ++i) hidden.push_back(Label("Far" + std::to_string(i), {500, 10.0f + 40 * i, 80, 30}));
    }

    Text* Label(const std::string& key, Rect r, GameObject* parent = nullptr) {
        Text* t = Box(key, r, parent)->AddComponent<Text>();
        t->style.sizePx = 18;
        t->Follow(feed, [this, key] { return language + ":" + key; });
        return t;
    }
    void Switch(const std::string& to) {
        language = to;
        feed->Changed();
    }
    void Frame() {
        rec->Clear();
        Step();
        renderer->Clear({0, 0, 0, 255});
        ui->Draw(*renderer);
    }
    static bool In(const std::string& markup, const std::string& lang) { return markup.rfind(lang + ":", 0) == 0; }

    std::shared_ptr<TextFeed> feed = std::make_shared<TextFeed>();
    std::string language = "en";
    int unitsPerFrame = 0;
    RecordingText* rec = nullptr;
    std::vector<Text*> visible, hidden;
    GameObject* panel = nullptr;
};

TEST_F(FollowingTexts, TheFrameOfTheChangeDrawsEveryVisibleTextInTheNewSource) {
    Frame();
    ASSERT_EQ(rec->drawn.size(), visible.size());
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "en")) << m;

    Switch("ja");
    Frame();
    ASSERT_EQ(rec->drawn.size(), visible.size()) << "only the shown labels draw";
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "ja")) << m;
    for (Text* t : visible) {
        EXPECT_TRUE(In(t->text, "ja")) << t->text;
        EXPECT_FALSE(t->Stale());
    }
}

TEST_F(FollowingTexts, AHiddenTextShowsTheNewSourceTheMomentItIsShown) {
    unitsPerFrame = 0;  // nothing refreshed ahead: showing must do it
    Frame();
    Switch("ja");
    for (int i = 0; i < 5; ++i) Frame();
    for (Text* t : hidden) EXPECT_TRUE(t->Stale()) << t->Owner().Name();

    panel->SetActive(true);
    Frame();
    int panelDraws = 0;
    for (const auto& m : rec->drawn) {
        EXPECT_TRUE(In(m, "ja")) << "stale text on screen: " << m;
        panelDraws += m.find(":Panel") != std::string::npos;
    }
    EXPECT_EQ(panelDraws, 4);

    // Measuring (layout groups, fitters) refills first too.
    Text* off = hidden[4];
    ASSERT_TRUE(off->Stale());
    off->PreferredSize(*rec, 1, 0);
    ASSERT_FALSE(rec->measured.empty());
    EXPECT_EQ(rec->measured.back(), "ja:Off");
}

// The refresh ahead: never in the frame that paid for the texts on screen, then at
// most the budget's units per frame until every hidden text is fresh.
TEST_F(FollowingTexts, HiddenTextsAreRefreshedWithinTheBudgetOfEachFrame) {
    for (int budget : {1, 2, 3, 7, 20}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        unitsPerFrame = budget;
        Frame();
        Switch(language == "ja" ? "ko" : "ja");
        Frame();
        EXPECT_TRUE(rec->prepared.empty()) << "the frame of the change only draws";
        EXPECT_EQ(feed->StaleCount(), hidden.size());

        size_t left = hidden.size();
        int frames = 0;
        while (left > 0 && frames < 50) {
            Frame();
            ++frames;
            const size_t want = std::min<size_t>(size_t(budget), left);
            ASSERT_EQ(rec->prepared.size(), want) << "frame " << frames;
            for (const auto& m : rec->prepared) EXPECT_TRUE(In(m, language)) << m;
            left -= want;
            EXPECT_EQ(feed->StaleCount(), left);
        }
        EXPECT_EQ(frames, int((hidden.size() + size_t(budget) - 1) / size_t(budget)));
        for (Text* t : hidden) EXPECT_TRUE(In(t->text, language)) << t->text;
        Frame();
        EXPECT_TRUE(rec->prepared.empty()) << "nothing left to do";
    }
}

TEST_F(FollowingTexts, PreparingUsesTheTextsOwnSizeInPixels) {
    canvas->referenceResolution = {200, 100};  // two pixels per unit
    unitsPerFrame = 100;
    Frame();
    Switch("ja");
    Frame();
    Frame();
    ASSERT_EQ(rec->prepared.size(), hidden.size());
    for (size_t i = 0; i < rec->prepared.size(); ++i) {
        const Text* t = hidden[i];
        const Vec2 units = t->GetRect().Size();
        EXPECT_NEAR(rec->preparedBoxes[i].x, units.x * 2, 0.01f) << rec->prepared[i];
        EXPECT_NEAR(rec->preparedBoxes[i].y, units.y * 2, 0.01f) << rec->prepared[i];
        EXPECT_NEAR(rec->preparedPx[i], 36, 0.01f);
    }
}

TEST_F(FollowingTexts, AChangeDuringTheRefreshStartsItOver) {
    unitsPerFrame = 2;
    Frame();
    Switch("ja");
    Frame();
    Frame();  // two hidden texts now in ja
    ASSERT_EQ(feed->StaleCount(), hidden.size() - 2);
    Switch("ko");
    EXPECT_EQ(feed->StaleCount(), hidden.size() + visible.size()) << "every follower, the refreshed ones too";
    Frame();
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "ko")) << m;
    unitsPerFrame = 100;
    Frame();
    for (Text* t : hidden) EXPECT_TRUE(In(t->text, "ko")) << t->text;
}

// A long text is prepared a step per unit, across frames, from where it stopped; the
// texts after it wait their turn, and a change on the way starts it over.
TEST_F(FollowingTexts, ALongTextIsPreparedOverSeveralUnits) {
    rec->stepsFor[":Panel1"] = 3;
    unitsPerFrame = 2;
    Frame();
    Switch("ja");
    Frame();
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 8; ++i) {
        Frame();
        if (rec->prepared.empty()) break;
        frames.push_back(rec->prepared);
    }
    const std::vector<std::vector<std::string>> expected{
        {"ja:Panel0", "ja:Panel1"}, {"ja:Panel1", "ja:Panel1"}, {"ja:Panel2", "ja:Panel3"}, {"ja:Off", "ja:Far0"},
        {"ja:Far1"}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(rec->stepsTaken["ja:Panel1"], 3);

    // Switched while the long one is half done: everything again, the long one from its start.
    Switch("ko");
    Frame();
    Frame();  // Panel0, and the first step of Panel1
    Switch("en");
    Frame();
    unitsPerFrame = 100;
    Frame();
    for (Text* t : hidden) EXPECT_TRUE(In(t->text, "en")) << t->text;
    EXPECT_EQ(rec->stepsTaken["ko:Panel1"], 1);
    EXPECT_EQ(rec->stepsTaken["en:Panel1"], 3) << "started over, not finished from the ko steps";
}

TEST_F(FollowingTexts, FollowersComeAndGo) {
    EXPECT_EQ(feed->FollowerCount(), visible.size() + hidden.size());

    // A destroyed text is dropped.
    hidden[5]->Owner().Destroy();
    scene.FlushDestroyed();
    hidden.erase(hidden.begin() + 5);
    EXPECT_EQ(feed->FollowerCount(), visible.size() + hidden.size());

    // One that stops following keeps its text and is left alone.
    Text* stopped = visible[0];
    stopped->Unfollow();
    Switch("ja");
    Frame();
    EXPECT_EQ(stopped->text, "en:Shown0");
    EXPECT_FALSE(stopped->Stale());
    EXPECT_EQ(feed->FollowerCount(), visible.size() + hidden.size() - 1);

    // Following again takes the new source at once, and counts once.
    stopped->Follow(feed, [] { return std::string("again"); });
    stopped->Follow(feed, [] { return std::string("again2"); });
    EXPECT_EQ(stopped->text, "again2");
    EXPECT_EQ(feed->FollowerCount(), visible.size() + hidden.size());

    // A text following another feed is no follower of this one.
    auto other = std::make_shared<TextFeed>();
    visible[1]->Follow(other, [] { return std::string("other"); });
    EXPECT_EQ(feed->FollowerCount(), visible.size() + hidden.size() - 1);
    Switch("ko");
    Frame();
    EXPECT_EQ(visible[1]->text, "other");

    // When the feed goes, its texts keep what they show and are never stale.
    visible[2]->Follow(other, [] { return std::string("last"); });
    other.reset();
    EXPECT_FALSE(visible[2]->Stale());
    EXPECT_FALSE(visible[2]->Following());
    Frame();
    EXPECT_EQ(visible[2]->text, "last");
}

// A change seen coming: the texts on screen are laid out in the coming source ahead,
// within the budget; hidden ones are left to the refresh after the change.
TEST_F(FollowingTexts, AnAnticipatedChangeIsLaidOutAheadForTheTextsOnScreen) {
    for (int budget : {1, 2, 5}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        unitsPerFrame = budget;
        Frame();
        const std::string next = language == "ja" ? "ko" : "ja";
        feed->Anticipate([this, next](const std::function<std::string()>& source) {
            const std::string now = language;
            language = next;
            std::string coming = source();
            language = now;
            return coming;
        });
        std::vector<std::string> prepared;
        for (int i = 0; i < 10; ++i) {
            Frame();
            EXPECT_LE(rec->prepared.size(), size_t(budget));
            prepared.insert(prepared.end(), rec->prepared.begin(), rec->prepared.end());
            for (const auto& m : rec->drawn) EXPECT_FALSE(In(m, next)) << "nothing changes before the change: " << m;
        }
        std::vector<std::string> want;
        for (Text* t : visible) want.push_back(next + ":" + t->Owner().Name());
        EXPECT_EQ(prepared, want) << "each text on screen once, in the coming source";

        Switch(next);
        EXPECT_FALSE(feed->Anticipating()) << "the change ends the anticipation";
        Frame();
        for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, next)) << m;
        unitsPerFrame = 100;
        Frame();  // the hidden ones, refreshed now
    }
}

// A text another thread is preparing holds nothing back: the anticipation goes on
// with the next text and asks again in the next frame, the hidden refresh counts it
// done, and the UI takes the finished ones in before it prepares more.
TEST_F(FollowingTexts, TextsOnAnotherThreadHoldNothingBack) {
    rec->workerParts = {":Shown0", ":Panel0"};
    unitsPerFrame = 3;
    Frame();
    feed->Anticipate([this](const std::function<std::string()>& source) {
        const std::string now = language;
        language = "ja";
        std::string coming = source();
        language = now;
        return coming;
    });
    Frame();
    EXPECT_EQ(rec->prepared, (std::vector<std::string>{"ja:Shown0", "ja:Shown1", "ja:Shown2"}));
    Frame();
    EXPECT_EQ(rec->prepared, std::vector<std::string>{"ja:Shown0"}) << "asked once a frame until it is done";
    rec->Finish();
    Frame();
    EXPECT_EQ(rec->taken, 1);
    EXPECT_EQ(rec->prepared, std::vector<std::string>{"ja:Shown0"});
    Frame();
    EXPECT_TRUE(rec->prepared.empty()) << "ready now";

    Switch("ja");
    Frame();  // the change: the texts on screen drawn, nothing refreshed
    unitsPerFrame = 100;
    Frame();
    std::vector<std::string> want;
    for (Text* t : hidden) want.push_back("ja:" + t->Owner().Name());
    EXPECT_EQ(rec->prepared, want) << "each hidden text once, the one on the other thread too";
    Frame();
    EXPECT_TRUE(rec->prepared.empty());
    rec->Finish();
    Frame();
    EXPECT_EQ(rec->taken, 2);
}

// A held change: the texts on screen keep what they show (a refill too) while they
// are prepared in the new source, and all show it in the frame after the last is
// ready; hidden texts are refreshed in the frames after. A text that starts following meanwhile
// shows its source at once.
TEST_F(FollowingTexts, AHeldChangeShowsOnceTheTextsOnScreenAreReady) {
    feed->HoldChanges(10);
    rec->workerParts = {":Shown0"};
    unitsPerFrame = 100;
    Frame();
    Switch("ja");
    EXPECT_TRUE(feed->Holding());
    EXPECT_EQ(feed->StaleCount(), 0u) << "nothing is stale until the change goes through";
    for (int i = 0; i < 3; ++i) {
        Frame();
        ASSERT_EQ(rec->drawn.size(), visible.size());
        for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "en")) << "frame " << i << ": " << m;
        EXPECT_TRUE(feed->Holding()) << "Shown0 is still on the other thread";
    }
    visible[1]->Refill();
    EXPECT_EQ(visible[1]->text, "en:Shown1") << "a refill waits for the change";
    Text* added = Label("Added", {10, 130, 120, 30});
    EXPECT_EQ(added->text, "ja:Added");

    rec->Finish();
    Frame();
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "en") || m == "ja:Added") << m;
    EXPECT_FALSE(feed->Holding()) << "all prepared: let through";
    Frame();
    ASSERT_EQ(rec->drawn.size(), visible.size() + 1);
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "ja")) << m;
    Frame();
    for (Text* t : hidden) EXPECT_TRUE(In(t->text, "ja")) << "refreshed after the frame that showed it: " << t->text;
}

// A held change goes through after its frames whatever is still being prepared, and
// at once when another change is anticipated or the holding is switched off; a new
// change while one is held replaces it.
TEST_F(FollowingTexts, AHeldChangeGoesThroughWhenItsFramesAreUp) {
    rec->workerParts = {":Shown0"};  // never finished
    unitsPerFrame = 100;
    for (int frames : {1, 3, 6}) {
        SCOPED_TRACE(std::to_string(frames) + " frames");
        feed->HoldChanges(frames);
        Frame();
        const std::string before = language;
        Switch(language == "ja" ? "ko" : "ja");
        for (int i = 0; i < frames; ++i) {
            Frame();
            for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, before)) << "frame " << i << ": " << m;
        }
        Frame();
        for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, language)) << m;
    }

    feed->HoldChanges(5);
    Switch("de");
    Frame();
    Switch("fr");
    EXPECT_TRUE(feed->Holding());
    feed->Anticipate([](const std::function<std::string()>& source) { return "it:" + source(); });
    EXPECT_FALSE(feed->Holding()) << "a change seen coming lets the held one through";
    Frame();
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "fr")) << "never the replaced de: " << m;

    Switch("es");
    EXPECT_TRUE(feed->Holding());
    feed->HoldChanges(0);
    EXPECT_FALSE(feed->Holding());
    Frame();
    for (const auto& m : rec->drawn) EXPECT_TRUE(In(m, "es")) << m;
}

TEST(WorkBudgets, AUnitBudgetAllowsItsUnitsAndNoMore) {
    for (int units : {0, 1, 4}) {
        engine::ui::UnitBudget b(units);
        int done = 0;
        while (b.Allows() && done < 100) {
            b.Spend();
            ++done;
        }
        EXPECT_EQ(done, units);
        EXPECT_EQ(b.Left(), 0);
    }
}

// The time budget never starts a unit the time left could not hold, judged by the
// last unit; quick units go on to the end of the slice. (Sleeps never come back
// early, so these cannot fail on a slow machine.)
TEST(WorkBudgets, ATimeBudgetStartsNoUnitLongerThanTheTimeLeft) {
    engine::ui::TimeBudget slow(300);
    ASSERT_TRUE(slow.Allows());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    slow.Spend();
    EXPECT_FALSE(slow.Allows()) << "100 ms left, the last unit took 200";

    engine::ui::TimeBudget quick(300);
    int units = 0;
    while (quick.Allows() && units < 1000) {
        quick.Spend();
        ++units;
    }
    EXPECT_EQ(units, 1000) << "instant units fit many times";

    engine::ui::TimeBudget none(0);
    EXPECT_TRUE(none.Allows()) << "the first unit always runs";
    none.Spend();
    EXPECT_FALSE(none.Allows());
}

}  // namespace
}  // namespace uitest
