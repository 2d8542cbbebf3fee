// The language panel from its shipped template with the shipped scenes config and
// translations: the slots in the config's order, each name in its own script, the
// tick on the current language; a tap on a slot switches the language (texts, the
// change event, the stored choice) and keeps the panel open; exit and OK close it
// with the click sound and change nothing.
#include "L10nFixture.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Vibration.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFeed.h"
#include "engine/ui/UiLocate.h"
#include "engine/ui/WorkBudget.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"
#include "game/ui/samples/LocalizedSampleScreen.h"
#include "game/ui/samples/UiSampleScene.h"
#include "game/ui/settings/LanguageSelectPanel.h"

#include <map>

namespace l10n {
namespace {

class LanguagePanel : public ScreenFixture {
protected:
    void SetUp() override {
        world.lm->LoadLanguage(Language::en);
        prefs->DeleteKey(LM::SAVED_LANGUAGE_KEY, engine::PrefVariant::Protected);
        input.SetScreenSize(L10nWorld::W, L10nWorld::H);
        sample = UiSampleScene::Build(*world.canvas, world.context);
        ASSERT_NE(sample.Panel, nullptr);
        panel = sample.Panel;
        for (int i = 0; i < 30; ++i) Frame();
        changes = 0;
        world.lm->OnChangeLanguage.Add([this] { ++changes; });
    }
    void Frame() {
        input.BeginFrame();
        world.ui->Update(input.Touches(), 1.0f / 60.0f);
    }
    // A finger on the object's centre, as the player (and the driver's tap-ui) does it.
    void Tap(const std::string& path) {
        std::optional<engine::Vec2> at = engine::ui::UiLocate(world.scene, path);
        ASSERT_TRUE(at.has_value()) << path;
        input.PointerDown(0, *at);
        Frame();
        input.PointerUp(0, *at);
        Frame();
    }
    std::string SlotPath(Language language) const {
        for (size_t i = 0; i < world.scenes->LocalizationItemsData.size(); ++i)
            if (world.scenes->LocalizationItemsData[i].Language == language)
                return "Canvas/LocalizedSample/SafeArea/PanelSlot/LanguageSelectPanel/Items/Slot" + std::to_string(i);
        return {};
    }
    std::string PanelPath(const std::string& child) const {
        return "Canvas/LocalizedSample/SafeArea/PanelSlot/LanguageSelectPanel/" + child;
    }
    std::vector<Language> Ticked() const {
        std::vector<Language> on;
        for (LanguageItem* item : panel->Items)
            if (item->CheckMark && item->CheckMark->ActiveInHierarchy()) on.push_back(item->CurrentLanguage);
        return on;
    }

    UiSampleScene sample;
    LanguageSelectPanel* panel = nullptr;
    int changes = 0;
};

TEST_F(LanguagePanel, ListsTheConfiguredLanguagesInOrderEachInItsOwnScript) {
    const auto& config = world.scenes->LocalizationItemsData;
    ASSERT_EQ(config.size(), 15u);
    ASSERT_EQ(panel->Items.size(), 15u);
    for (size_t i = 0; i < config.size(); ++i) {
        SCOPED_TRACE(config[i].LocalizationName);
        LanguageItem* item = panel->Items[i];
        EXPECT_EQ(item->CurrentLanguage, config[i].Language);
        ASSERT_NE(item->Title, nullptr);
        EXPECT_EQ(item->Title->text, world.lm->Decorate(config[i].LocalizationName, config[i].Language));
        EXPECT_TRUE(item->Owner().ActiveInHierarchy());
        EXPECT_EQ(item->IsOn, config[i].Language == Language::en);
    }
    EXPECT_EQ(Ticked(), std::vector<Language>{Language::en});
    // Each name in its own family, whatever the current language: the Hindi name in Devanagari.
    EXPECT_NE(panel->Items[13]->Title->text.find("NotoSansDevanagari"), std::string::npos);
    EXPECT_EQ(panel->TitleText->text, world.lm->Word(359));
    EXPECT_EQ(panel->OkButtonText->text, world.lm->Word(65));
}

TEST_F(LanguagePanel, TappingASlotSwitchesTheLanguageAndKeepsThePanelOpen) {
    struct Case {
        Language language;
        int stored;
    };
    const Case cases[] = {{Language::ja, 5}, {Language::hi, 10}, {Language::ru, 0}, {Language::th, 13}};
    std::vector<Language> selected;
    panel->OnLanguageSelected.Add([&](Language l) { selected.push_back(l); });
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.language));
        const int before = changes;
        Tap(SlotPath(c.language));
        EXPECT_EQ(world.lm->CurrentLanguage, c.language);
        EXPECT_EQ(changes, before + 1) << "OnChangeLanguage once per switch";
        EXPECT_EQ(world.lm->Word(359), WordIn(c.language, 359));
        EXPECT_NE(world.lm->Word(359), WordIn(Language::en, 359));
        EXPECT_EQ(prefs->GetInt(LM::SAVED_LANGUAGE_KEY, -1, engine::PrefVariant::Protected), c.stored);
        EXPECT_EQ(Ticked(), std::vector<Language>{c.language});
        EXPECT_TRUE(panel->IsOpen());
        EXPECT_EQ(panel->TitleText->text, world.lm->Word(359));
        EXPECT_EQ(panel->OkButtonText->text, world.lm->Word(65));
        // The screen behind follows the language in the next frame it draws.
        world.Draw();
        EXPECT_EQ(sample.Screen->Title->text, world.lm->Word(LocalizedSampleScreen::TitleId));
        EXPECT_EQ(selected.back(), c.language);
    }
    EXPECT_TRUE(output.effects.empty()) << "choosing a language is not a button click of the panel";
}

TEST_F(LanguagePanel, ExitAndOkCloseWithTheClickAndChangeNothing) {
    ASSERT_FALSE(audioConfig->ButtonClick.empty());
    for (const char* button : {"Exit", "Ok"}) {
        SCOPED_TRACE(button);
        panel->SetActive(true);
        for (int i = 0; i < 20; ++i) Frame();
        output.effects.clear();
        const int before = changes;
        Tap(PanelPath(button));
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_EQ(world.lm->CurrentLanguage, Language::en);
        EXPECT_EQ(changes, before);
        EXPECT_FALSE(prefs->HasKey(LM::SAVED_LANGUAGE_KEY, engine::PrefVariant::Protected));
        EXPECT_EQ(output.effects.size(), 1u);
        // A closed panel takes no taps: its slots are not on screen.
        EXPECT_FALSE(engine::ui::UiLocate(world.scene, SlotPath(Language::de)).has_value());
    }
}

TEST_F(LanguagePanel, OpeningRefreshesTheTextsAndTheTick) {
    Tap(PanelPath("Ok"));
    ASSERT_FALSE(panel->IsOpen());
    world.lm->LoadLanguage(Language::ko);  // changed while the panel was closed
    EXPECT_NE(panel->TitleText->text, world.lm->Word(359)) << "a closed panel keeps its old texts";
    Tap("Canvas/LocalizedSample/SafeArea/Card/Buttons/Language");
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->TitleText->text, world.lm->Word(359));
    EXPECT_EQ(Ticked(), std::vector<Language>{Language::ko});
}

// Slots are authored: more languages than slots offers the first ones, more slots
// than languages hides the rest, and a hidden slot cannot be tapped.
TEST_F(LanguagePanel, SlotsAndLanguagesNeedNotMatch) {
    struct Case {
        int slots;
        int shown;
    };
    for (const Case c : {Case{12, 12}, Case{18, 15}}) {
        SCOPED_TRACE(c.slots);
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < c.slots; ++i)
            items.push_back({{"name", "Slot" + std::to_string(i)},
                             {"components", {{{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {0, 1}},
                                              {"pivot", {0, 1}}, {"anchoredPosition", {0, -30 * i}}, {"size", {200, 28}}},
                                             {{"type", "Image"}}, {{"type", "Button"}}}},
                             {"children", {{{"name", "Title"}, {"components", {{{"type", "Text"}}}}},
                                           {{"name", "CheckBox"},
                                            {"components", {{{"type", "RectTransform"}}}},
                                            {"children", {{{"name", "CheckMark"}, {"components", {{{"type", "RectTransform"}}}}}}}}}}});
        nlohmann::json desc = {
            {"name", "Panel" + std::to_string(c.slots)},
            {"components", {{{"type", "RectTransform"}, {"anchors", "stretch"}}}},
            {"children", {{{"name", "Header"}, {"children", {{{"name", "Title"}, {"components", {{{"type", "Text"}}}}}}}},
                          {{"name", "Ok"},
                           {"components", {{{"type", "Image"}}, {{"type", "Button"}}}},
                           {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}},
                          {{"name", "Exit"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}},
                          {{"name", "Items"}, {"components", {{{"type", "RectTransform"}, {"anchors", "stretch"}}}}, {"children", items}}}}};
        engine::GameObject* root = engine::PrefabLibrary::Build(world.scene, desc, "test.json", &world.canvas->Owner());
        ASSERT_NE(root, nullptr);
        auto* other = root->AddComponent<LanguageSelectPanel>();
        other->Install(world.context);
        ASSERT_EQ(int(other->Items.size()), c.slots);
        int shown = 0;
        for (LanguageItem* item : other->Items) shown += item->Owner().ActiveInHierarchy();
        EXPECT_EQ(shown, c.shown);
        for (int i = 0; i < c.shown; ++i)
            EXPECT_EQ(other->Items[size_t(i)]->CurrentLanguage, world.scenes->LocalizationItemsData[size_t(i)].Language);
        for (int i = c.shown; i < c.slots; ++i) {
            LanguageItem* hidden = other->Items[size_t(i)];
            EXPECT_FALSE(hidden->Title->Owner().ActiveInHierarchy());
            EXPECT_FALSE(hidden->CheckMark->ActiveInHierarchy());
            EXPECT_FALSE(hidden->CheckMarkBox->ActiveInHierarchy());
            const std::string path = "Canvas/" + root->Name() + "/Items/Slot" + std::to_string(i);
            EXPECT_FALSE(engine::ui::UiLocate(world.scene, path).has_value()) << path;
        }
        root->Destroy();
        world.scene.FlushDestroyed();
    }
}

// The sample panel's slot of a language (slots follow the scenes config).
std::string SampleSlotPath(const ScenesConfig& scenes, Language language) {
    std::string slot;
    for (size_t i = 0; i < scenes.LocalizationItemsData.size(); ++i)
        if (scenes.LocalizationItemsData[i].Language == language) slot = "Slot" + std::to_string(i);
    return "Canvas/LocalizedSample/SafeArea/PanelSlot/LanguageSelectPanel/Items/" + slot;
}

// A fresh sample scene in English whose UI refreshes the language's texts three a
// frame; Frame() routes the touches of `input` and draws.
struct SampleInEnglish {
    explicit SampleInEnglish(bool layoutWorker) : world(layoutWorker) {
        world.lm->LoadLanguage(Language::en);
        world.ui->Watch(world.lm->TextFeed());
        world.ui->SetRefreshBudget([] { return std::make_unique<engine::ui::UnitBudget>(3); });
        sample = UiSampleScene::Build(*world.canvas, world.context);
        input.SetScreenSize(L10nWorld::W, L10nWorld::H);
    }
    void Frame() {
        input.BeginFrame();
        world.ui->Update(input.Touches(), 1.0f / 60.0f);
        world.Draw();
    }
    std::optional<engine::Vec2> Slot(Language language) {
        return engine::ui::UiLocate(world.scene, SampleSlotPath(*world.scenes, language));
    }

    L10nWorld world;
    UiSampleScene sample;
    engine::TouchInput input;
};

// Switches a fresh sample scene from English to `to` with a finger held on the slot
// for `pressFrames`; returns how many fonts the switch frame itself had to open.
long FontsOpenedBySwitch(Language to, int pressFrames, bool warm) {
    L10nWorld world;
    world.lm->LoadLanguage(Language::en);
    UiSampleScene sample = UiSampleScene::Build(*world.canvas, world.context);
    EXPECT_NE(sample.Panel, nullptr);
    EXPECT_NE(sample.Panel->FontWarmer, nullptr);
    if (!sample.Panel || !sample.Panel->FontWarmer) return -1;
    if (!warm) sample.Panel->FontWarmer->texts = nullptr;
    engine::TouchInput input;
    input.SetScreenSize(L10nWorld::W, L10nWorld::H);
    auto frame = [&] {
        input.BeginFrame();
        world.ui->Update(input.Touches(), 1.0f / 60.0f);
    };
    for (int i = 0; i < 30; ++i) frame();
    world.Draw();
    std::optional<engine::Vec2> at = engine::ui::UiLocate(world.scene, SampleSlotPath(*world.scenes, to));
    EXPECT_TRUE(at.has_value());
    if (!at) return -1;
    input.PointerDown(0, *at);
    for (int i = 0; i < pressFrames; ++i) frame();
    world.texts->WaitForPreloads();
    const long before = world.texts->Fonts().FontOpens();
    input.PointerUp(0, *at);
    frame();
    EXPECT_EQ(world.lm->CurrentLanguage, to);
    world.Draw();
    // The switch may hand fonts to the worker (the bold face): count those too, once
    // they are open, not whichever of them the worker got to by now.
    world.texts->WaitForPreloads();
    return world.texts->Fonts().FontOpens() - before;
}

// A finger on a language opens that language's fonts before the tap ends, so the
// first frame in the new language opens fewer of them itself. (What is left are the
// spares for the sizes best fit settles on, which depend on the new texts.)
TEST(LanguageFontWarming, AFingerOnALanguageOpensItsFontsBeforeTheSwitch) {
    const long cold = FontsOpenedBySwitch(Language::ja, 40, false);
    const long warmed = FontsOpenedBySwitch(Language::ja, 40, true);
    // Both weights at several sizes: per weight a font of its own for the first size
    // and a spare for the others (FontLibrary), and fonts for the sizes used most.
    EXPECT_GE(cold, 6) << "the sample's texts use several sizes and both weights";
    RecordProperty("fonts_opened_cold", int(cold));
    RecordProperty("fonts_opened_warmed", int(warmed));
    EXPECT_LE(warmed, cold - 4) << "warmed " << warmed << ", cold " << cold;
}

// Switches a fresh sample scene from English to `to` with a finger held on the slot
// for 40 drawn frames (three texts prepared per frame); returns the layouts the frame
// of the switch had to make itself, after checking that it drew the new language.
// With the layout worker the finger stays until the worker is done and its texts are
// taken in (test frames come far faster than a screen's).
long LayoutsMadeBySwitch(Language to, bool prepareOnPress, bool layoutWorker = false) {
    SampleInEnglish rig(layoutWorker);
    L10nWorld& world = rig.world;
    UiSampleScene& sample = rig.sample;
    engine::TouchInput& input = rig.input;
    EXPECT_NE(sample.Panel, nullptr);
    if (!sample.Panel) return -1;
    sample.Panel->PrepareOnPress = prepareOnPress;
    auto frame = [&] { rig.Frame(); };
    for (int i = 0; i < 30; ++i) frame();
    std::optional<engine::Vec2> at = rig.Slot(to);
    EXPECT_TRUE(at.has_value());
    if (!at) return -1;
    input.PointerDown(0, *at);
    frame();
    // The fonts open on a background thread, which a busy machine may hold back for
    // longer than these quick frames: the texts are laid out ahead once they are open.
    world.texts->WaitForPreloads();
    for (int i = 0; i < 40; ++i) frame();
    if (layoutWorker) {
        world.texts->WaitForWorker();
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_EQ(world.texts->Stats().workerLayouts > 0, prepareOnPress);
    }
    world.texts->WaitForPreloads();
    EXPECT_EQ(world.lm->CurrentLanguage, Language::en) << "nothing switches before the tap";
    const long before = world.texts->Stats().layoutMisses;
    input.PointerUp(0, *at);
    frame();
    EXPECT_EQ(world.lm->CurrentLanguage, to);
    for (const auto& [name, label] : sample.Screen->Labels()) {
        EXPECT_TRUE(label->Owner().ActiveInHierarchy()) << name;
        EXPECT_FALSE(label->Stale()) << name << " was not drawn anew in the frame of the switch";
    }
    EXPECT_EQ(sample.Screen->Title->text, world.lm->Word(LocalizedSampleScreen::TitleId));
    return world.texts->Stats().layoutMisses - before;
}

// While the finger is on a language, the texts on screen are laid out in it ahead, so
// the frame of the tap only draws what is made.
TEST(LanguageFontWarming, AFingerOnALanguageLaysTheScreenOutInItAheadOfTheTap) {
    for (bool worker : {false, true})
        for (Language to : {Language::ja, Language::th}) {
            SCOPED_TRACE(std::string(EnumName(to)) + (worker ? " on the layout worker" : ""));
            EXPECT_EQ(LayoutsMadeBySwitch(to, true, worker), 0);
            EXPECT_GE(LayoutsMadeBySwitch(to, false, worker), 12)
                << "without it, every label of the sample is laid out then";
        }
}

// A tap barely seen coming (a finger on the slot for one frame, as the driver's tap-ui),
// with the switch held as in the game: the sample shows English until every label is
// ready and then the new language in one frame that lays nothing out; the layouts are
// the worker's (without it, a budget's worth a frame, the frame of the tap too).
TEST(LanguageFontWarming, AHeldSwitchShowsTheNewLanguageAtOnceWhenItIsLaidOut) {
    for (bool worker : {false, true})
        for (Language to : {Language::ja, Language::th}) {
            SCOPED_TRACE(std::string(EnumName(to)) + (worker ? " on the layout worker" : ""));
            SampleInEnglish rig(worker);
            L10nWorld& world = rig.world;
            UiSampleScene& sample = rig.sample;
            engine::TouchInput& input = rig.input;
            world.lm->TextFeed()->HoldChanges(100);  // test frames come faster than the worker
            ASSERT_NE(sample.Panel, nullptr);
            auto frame = [&] { rig.Frame(); };
            for (int i = 0; i < 30; ++i) frame();
            if (worker) world.texts->WaitForWorker();  // the hidden English texts
            for (int i = 0; i < 30; ++i) frame();
            std::map<std::string, std::string> english;
            for (const auto& [name, label] : sample.Screen->Labels()) english[name] = label->text;
            std::optional<engine::Vec2> at = rig.Slot(to);
            ASSERT_TRUE(at.has_value());
            input.PointerDown(0, *at);
            frame();  // the one frame of the driver's tap-ui
            long before = world.texts->Stats().layoutMisses;
            input.PointerUp(0, *at);
            frame();
            ASSERT_EQ(world.lm->CurrentLanguage, to);
            // Laid out on the main thread: none with the worker, else the budget's three.
            auto laidOutHere = [&](long made, int frame) {
                if (worker) EXPECT_EQ(made, 0) << "frame " << frame;
                else EXPECT_LE(made, 3) << "frame " << frame;
            };
            laidOutHere(world.texts->Stats().layoutMisses - before, 1);
            if (worker) world.texts->WaitForWorker();

            int frames = 1;
            while (world.lm->TextFeed()->Holding() && frames < 100) {
                for (const auto& [name, label] : sample.Screen->Labels())
                    EXPECT_EQ(label->text, english[name]) << name << " changed before the others, frame " << frames;
                before = world.texts->Stats().layoutMisses;
                frame();
                ++frames;
                laidOutHere(world.texts->Stats().layoutMisses - before, frames);
            }
            EXPECT_FALSE(world.lm->TextFeed()->Holding()) << "never let through";
            before = world.texts->Stats().layoutMisses;
            frame();
            EXPECT_EQ(world.texts->Stats().layoutMisses, before) << "the frame that shows the language laid texts out";
            for (const auto& [name, label] : sample.Screen->Labels()) EXPECT_NE(label->text, english[name]) << name;
            EXPECT_EQ(sample.Screen->Title->text, world.lm->Word(LocalizedSampleScreen::TitleId));
            EXPECT_EQ(sample.Panel->TitleText->text, world.lm->Word(LanguageSelectPanel::TitleTextId));
        }
}

// Both weights go to the worker, the sizes on screen before those of hidden texts,
// and a language is asked for once.
TEST_F(LanguagePanel, WarmingOpensBothWeightsOfTheLanguageOnTheWorker) {
    LanguageFontWarmer* warmer = panel->FontWarmer;
    ASSERT_NE(warmer, nullptr);
    warmer->Warm(*world.lm, Language::ja);
    const auto requested = warmer->Requested();
    ASSERT_EQ(requested.size(), 4u) << "regular and bold, shown and hidden";
    EXPECT_FALSE(requested[0].bold);
    EXPECT_TRUE(requested[1].bold);
    EXPECT_FALSE(requested[0].sizes.empty()) << "the sample's regular texts";
    EXPECT_FALSE(requested[1].sizes.empty()) << "the sample's bold texts";
    warmer->Warm(*world.lm, Language::ja);
    EXPECT_EQ(warmer->Requested().size(), requested.size()) << "once per language";

    world.texts->WaitForPreloads();
    engine::text::FontLibrary& fonts = world.texts->Fonts();
    const long opens = fonts.FontOpens();
    for (const auto& request : requested)
        for (float px : request.sizes)
            EXPECT_NE(fonts.Get(fonts.Resolve("NotoSansJP", request.bold), int(px)), nullptr) << px;
    EXPECT_EQ(fonts.FontOpens(), opens) << "every requested size was opened by the worker";
}

TEST_F(LanguagePanel, ASlotBoundTwiceStillRaisesOnce) {
    LanguageItem* item = panel->Items[2];
    int clicks = 0;
    Language got = Language::en;
    item->SetItem("x", Language::de);
    item->SetItem("y", Language::fr);
    item->OnClick = [&](Language l) {
        ++clicks;
        got = l;
    };
    item->ItemButton->OnClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(got, Language::fr);
}

}  // namespace
}  // namespace l10n
