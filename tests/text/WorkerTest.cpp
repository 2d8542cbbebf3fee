// Texts prepared ahead on the text worker: its layouts and run images are the ones
// the main thread makes itself, a draw after taking them in makes nothing new, and
// what the main thread needed first, or what changed under a queued text, is not
// taken in twice or stale.
#include "TextFixture.h"

#include "engine/text/TextWorker.h"

namespace texttest {
namespace {

class OnTheWorker : public TextFixture {
protected:
    TextOptions Options() override {
        TextOptions o = TextFixture::Options();
        o.layoutWorker = true;
        return o;
    }
    void SetUp() override {
        TextFixture::SetUp();
        reference = std::make_unique<TextSystem>(*renderer, TextFixture::Options());
        // Face ids are per library, in the order families are first asked for: here
        // they differ from the worker's, whose library starts with the texts' own.
        for (const char* family : {"NotoSansThai", "NotoSansKR", "NotoSansDevanagari"}) texts->Fonts().Resolve(family, false);
    }
    void TearDown() override {
        reference.reset();
        TextFixture::TearDown();
    }
    // Prepared on the worker and taken in: the layout the text system keeps.
    TextLayout PreparedOnWorker(const std::string& markup, const TextStyle& style, Vec2 box) {
        EXPECT_EQ(texts->PrepareStep(markup, style, box), Prepared::OnWorker) << markup;
        texts->WaitForWorker();
        EXPECT_EQ(texts->PrepareStep(markup, style, box), Prepared::Ready) << markup;
        return texts->Layout(markup, style, box);
    }

    std::unique_ptr<TextSystem> reference;  // lays out on this thread
};

struct Case {
    const char* name;
    std::string markup;
    float px;
    Vec2 box;
    bool bestFit = false;
    std::string font = "NotoSans";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

TextStyle StyleOf(const Case& c) {
    TextStyle s;
    s.sizePx = c.px;
    s.font = c.font;
    s.bestFit = c.bestFit;
    s.minSizePx = 8;
    s.maxSizePx = c.px;
    return s;
}

const std::vector<Case> kCases = {
    {"latin_icon_colour", "Gold <sprite index=0> 1500 <color=red>gems</color> <s>old</s>", 24, {300, 100}},
    {"japanese_wrapped",
     "不具合を見つけた、または困ったことがあれば、何が起きたかを書いて送ってください。", 20, {200, 150},
     false, "NotoSansJP"},
    {"korean_best_fit", "<size=150%>승리</size> 보상을 받으세요 <sprite index=1>", 40, {160, 60}, true, "NotoSansKR"},
    {"thai_wrapped", "ภาษาไทยไม่มีช่องว่างระหว่างคำ จึงต้องตัดบรรทัดตามคำ", 22, {180, 150}, false, "NotoSansThai"},
    {"hindi", "सोना और रत्न जीतें", 24, {300, 60}, false, "NotoSansDevanagari"},
    {"fallback_faces", "Honour 名誉 명예", 24, {300, 60}},
    {"spaces_between_lines", "first\n   \nlast", 20, {300, 150}},
};

class WorkerCases : public OnTheWorker, public ::testing::WithParamInterface<Case> {};

// Face for face, run for run, the same layout as on the main thread, and the same
// pixels drawn without the main thread laying out or rasterizing anything.
TEST_P(WorkerCases, LaysOutAndDrawsAsTheMainThreadDoes) {
    const Case& c = GetParam();
    const TextStyle style = StyleOf(c);
    const TextLayout got = PreparedOnWorker(c.markup, style, c.box);
    const TextLayout want = reference->Layout(c.markup, style, c.box);
    ASSERT_EQ(got.runs.size(), want.runs.size());
    ASSERT_EQ(got.lines.size(), want.lines.size());
    EXPECT_EQ(got.basePx, want.basePx);
    EXPECT_EQ(got.size.x, want.size.x);
    EXPECT_EQ(got.size.y, want.size.y);
    for (size_t i = 0; i < got.runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        const LaidRun &g = got.runs[i], &w = want.runs[i];
        EXPECT_EQ(g.icon, w.icon);
        EXPECT_EQ(g.text, w.text);
        EXPECT_EQ(g.px, w.px);
        EXPECT_EQ(g.x, w.x);
        EXPECT_EQ(g.baseline, w.baseline);
        EXPECT_EQ(g.width, w.width);
        if (!g.icon) EXPECT_EQ(texts->Fonts().Describe(g.face), reference->Fonts().Describe(w.face));
    }
    const CacheStats before = texts->Stats();
    EXPECT_EQ(before.layoutMisses, 0) << "laid out on the worker only";
    EXPECT_EQ(before.rasterized, 0) << "rendered on the worker only";
    EXPECT_EQ(before.workerLayouts, 1);

    const Rect at{10, 5, c.box.x, c.box.y};
    DrawOnly(c.markup, style, at);
    EXPECT_EQ(texts->Stats().rasterized, 0) << "the draw found every run's texture";
    EXPECT_EQ(texts->Stats().layoutMisses, 0);
    const std::vector<uint32_t> fromWorker = pixels;
    Clear();
    reference->Draw(c.markup, style, at);
    ReadBack();
    EXPECT_EQ(fromWorker, pixels);
    EXPECT_TRUE(InkWhere(NotBlack).Any());
}

INSTANTIATE_TEST_SUITE_P(Texts, WorkerCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(OnTheWorker, FinishedTextsAreTakenInOldestFirstAndOnlyOnce) {
    TextStyle style;
    style.sizePx = 24;
    const std::vector<std::string> labels = {"Gold", "Jewels", "Honour"};
    for (const auto& l : labels) EXPECT_EQ(texts->PrepareStep(l, style, {300, 60}), Prepared::OnWorker);
    // Asked again, it is still on the worker, or done and taken in right then.
    const bool takenAtOnce = texts->PrepareStep("Gold", style, {300, 60}) == Prepared::Ready;
    texts->WaitForWorker();
    int taken = takenAtOnce ? 1 : 0;
    while (texts->AdoptFinished()) ++taken;
    EXPECT_EQ(taken, 3) << "each text once, however often it was asked for";
    EXPECT_EQ(texts->Stats().workerLayouts, 3);
    for (const auto& l : labels) EXPECT_EQ(texts->PrepareStep(l, style, {300, 60}), Prepared::Ready) << l;
    EXPECT_EQ(texts->Stats().runTextures, 3);
    EXPECT_FALSE(texts->AdoptFinished());
}

// A text drawn before the worker got to it is laid out here, and its queued job
// is dropped rather than laid out again for nothing.
TEST_F(OnTheWorker, ATextNeededAtOnceIsMadeHereAndLeavesTheQueue) {
    TextStyle style;
    style.sizePx = 20;
    style.font = "NotoSansJP";
    // Enough before it that the worker cannot get to it first, even on a slow machine.
    std::vector<std::string> paragraphs;
    for (int i = 0; i < 64; ++i)
        paragraphs.push_back("第" + std::to_string(i) + "章：森の奥で古い剣を見つけた勇者は、村へ帰る道を急いだ。");
    for (const auto& p : paragraphs) ASSERT_EQ(texts->PrepareStep(p, style, {300, 150}), Prepared::OnWorker);
    const std::string now = "今すぐ必要な文章";
    ASSERT_EQ(texts->PrepareStep(now, style, {300, 150}), Prepared::OnWorker);
    DrawOnly(now, style, {0, 0, 300, 150});
    EXPECT_EQ(texts->Stats().layoutMisses, 1);
    EXPECT_TRUE(InkWhere(NotBlack).Any());
    texts->WaitForWorker();
    int taken = 0;
    while (texts->AdoptFinished()) ++taken;
    EXPECT_EQ(taken, int(paragraphs.size())) << "the drawn text's job never ran";
    EXPECT_EQ(texts->PrepareStep(now, style, {300, 150}), Prepared::Ready);
}

// New icon names change icon widths: what the worker laid out before is not used.
TEST_F(OnTheWorker, NewIconNamesDropWhatTheWorkerMade) {
    TextStyle style;
    style.sizePx = 24;
    const std::string label = "<sprite index=0> 1500";
    ASSERT_EQ(texts->PrepareStep(label, style, {300, 60}), Prepared::OnWorker);
    texts->WaitForWorker();
    texts->SetIconNames({"test_white", "test_red"});
    EXPECT_FALSE(texts->AdoptFinished());
    EXPECT_EQ(texts->PrepareStep(label, style, {300, 60}), Prepared::OnWorker) << "laid out anew";
    texts->WaitForWorker();
    EXPECT_EQ(texts->PrepareStep(label, style, {300, 60}), Prepared::Ready);
    EXPECT_EQ(texts->Stats().workerLayouts, 1);
}

// Beyond what it keeps, the worker forgets the oldest texts nobody took.
TEST_F(OnTheWorker, TheWorkerKeepsOnlyTheNewestFinishedTexts) {
    TextWorker worker(FontOptions{}, 2);
    TextStyle style;
    style.sizePx = 18;
    for (const char* key : {"one", "two", "three"}) {
        LayoutJob job;
        job.key = key;
        job.spans = ParseRichText(key, style);
        job.style = style;
        job.box = {200, 40};
        worker.Submit(std::move(job));
    }
    worker.WaitIdle();
    EXPECT_EQ(worker.Laid(), 3);
    EXPECT_FALSE(worker.Take("one").has_value());
    std::optional<LaidText> two = worker.TakeOldest();
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->key, "two");
    ASSERT_EQ(two->images.size(), 1u);
    EXPECT_GT(two->images[0].surface->w, 0);
    EXPECT_EQ(two->runFaces.at(0).first, "NotoSans");
    EXPECT_TRUE(worker.Take("three").has_value());
    EXPECT_FALSE(worker.TakeOldest().has_value());
}

}  // namespace
}  // namespace texttest
