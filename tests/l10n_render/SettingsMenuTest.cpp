// The settings menu of the sample scene, from its shipped template with the shipped
// configs and translations: the switches and their icons and texts, renaming, the
// info panel and the terms page, opening with every panel closed, and the language
// panel it opens, whose switch shows the whole menu in the new language in the frame
// of the tap, hidden texts included once they are shown.
#include "L10nFixture.h"

#include "engine/input/TouchInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocate.h"
#include "game/combat/PlayerConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"
#include "game/ui/samples/UiSampleScene.h"
#include "game/ui/settings/LanguageSelectPanel.h"
#include "game/ui/settings/SettingsMenu.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace l10n {
namespace {

// Fixture whose tests start in English with the settings menu already open, reached through the
// sample's own button. Taps go through real touch input and located screen positions, so a control
// that is hidden or off its path fails the test instead of being called directly. `opened`
// collects the addresses the menu asks to open.
class Settings : public ScreenFixture {
protected:
    // The language is loaded and its text feed watched before the scene is built. OpenUrl is
    // replaced before the first tap, so a test can compare the requested addresses without a page
    // being opened.
    void SetUp() override {
        world.lm->LoadLanguage(Language::en);
        world.ui->Watch(world.lm->TextFeed());
        input.SetScreenSize(L10nWorld::W, L10nWorld::H);
        sample = UiSampleScene::Build(*world.canvas, world.context);
        menu = sample.Settings;
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->LanguagePanel, nullptr);
        menu->OpenUrl = [this](const std::string& url) { opened.push_back(url); };
        Frame();
        Tap("Canvas/LocalizedSample/SafeArea/Card/Settings");
        ASSERT_TRUE(menu->Owner().ActiveSelf()) << "the sample's settings button opens the menu";
        // Drops the sounds left by the opening tap, so a test begins with an empty list of
        // effects.
        output.effects.clear();
    }
    // A frame as the app runs it: touches and ticks, then the drawing.
    void Frame() {
        // Touches must be routed before the drawing: a tap that changes the language or a label is
        // then drawn in the same frame, which the language switch test depends on.
        input.BeginFrame();
        world.ui->Update(input.Touches(), 1.0f / 60.0f);
        world.Draw();
    }
    // Press and release fall into two separate frames, so a tap costs two frames. The point is
    // located once, before the press. A failed ASSERT here leaves this helper but not the calling
    // test, which goes on to its next line.
    void Tap(const std::string& path) {
        std::optional<engine::Vec2> at = engine::ui::UiLocate(world.scene, path);
        ASSERT_TRUE(at.has_value()) << path;
        input.PointerDown(0, *at);
        Frame();
        input.PointerUp(0, *at);
        Frame();
    }
    // The path is relative to the menu's root, and the target must be on screen when the call is
    // made. A button inside a panel therefore needs that panel opened first.
    void TapMenu(const std::string& child) { Tap("Canvas/SettingsMenu/" + child); }
    SettingsDataModel& Model() { return data->SettingsModel; }

    // `world` belongs to the base class, so it is already constructed when this initialiser runs.
    GlobalDataManager* data = world.context.GlobalDataManager;
    UiSampleScene sample;
    SettingsMenu* menu = nullptr;
    std::vector<std::string> opened;
};

// Two taps bring a setting back to on, so the cases do not disturb one another; a case that left
// sound off would spoil the click count of the next.
TEST_F(Settings, TheSwitchButtonsFlipTheirSettingAndIcon) {
    struct Case {
        const char* button;
        std::function<bool(const SettingsDataModel&)> isOn;
        std::function<engine::ui::Image*(SettingsMenu&)> icon;
        // Index 0 is the icon for on, index 1 for off. The lambdas state a reference return type
        // because plain deduction would copy the array, and the reference that std::function hands
        // back would then dangle.
        std::function<const std::array<std::string, 2>&(SettingsMenu&)> icons;
        size_t clicks;  // heard: the second sound tap clicks while the sound is off
    };
    const Case cases[] = {
        {"Window/Toggles/Music", [](const SettingsDataModel& s) { return s.IsMusicOn(); },
         [](SettingsMenu& m) { return m.MusicIcon; }, [](SettingsMenu& m) -> const auto& { return m.MusicIcons; }, 2},
        {"Window/Toggles/Sound", [](const SettingsDataModel& s) { return s.IsSoundOn(); },
         [](SettingsMenu& m) { return m.SoundIcon; }, [](SettingsMenu& m) -> const auto& { return m.SoundIcons; }, 1},
        {"Window/Toggles/Vibration", [](const SettingsDataModel& s) { return s.IsVibrationsOn(); },
         [](SettingsMenu& m) { return m.VibrationIcon; }, [](SettingsMenu& m) -> const auto& { return m.VibrationIcons; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(c.icon(*menu), nullptr);
        ASSERT_TRUE(c.isOn(Model()));
        EXPECT_EQ(c.icon(*menu)->sprite, c.icons(*menu)[0]);
        // The effects pile up over the cases, so clicks are counted from here: music takes the
        // list from 0 to 2, sound from 2 to 3 and vibration from 3 to 5.
        const size_t clicks = output.effects.size();
        TapMenu(c.button);
        EXPECT_FALSE(c.isOn(Model()));
        EXPECT_EQ(c.icon(*menu)->sprite, c.icons(*menu)[1]);
        TapMenu(c.button);
        EXPECT_TRUE(c.isOn(Model()));
        EXPECT_EQ(c.icon(*menu)->sprite, c.icons(*menu)[0]);
        EXPECT_EQ(output.effects.size(), clicks + c.clicks) << "a click per tap that sound allows";
    }
}

// The music has to be playing first, or the final check would pass without the switch doing
// anything. Stopping is expected within the two frames of the tap.
TEST_F(Settings, MusicOffStopsTheMusicAtOnce) {
    audio->SetPlayMusic();
    ASSERT_TRUE(output.music);
    TapMenu("Window/Toggles/Music");
    EXPECT_FALSE(output.music);
}

TEST_F(Settings, TextButtonsShowTheirSwitch) {
    struct Case {
        const char* button;
        std::function<engine::ui::Text*()> text;
        std::string on, off;
    };
    // The expected strings are built once, in English. Notifications joins its two words with a
    // colon, while graphics joins them directly, so any separator there has to come from the
    // translations.
    const Case cases[] = {
        {"Window/Buttons/Notifications", [this] { return menu->NotificationsButtonText; },
         world.lm->Word(355) + ":" + world.lm->Word(356), world.lm->Word(355) + ":" + world.lm->Word(357)},
        {"Window/Buttons/Graphics", [this] { return menu->GraphicsButtonText; }, world.lm->Word(913) + world.lm->Word(914),
         world.lm->Word(913) + world.lm->Word(915)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(c.text()->text, c.on);
        TapMenu(c.button);
        EXPECT_EQ(c.text()->text, c.off);
        TapMenu(c.button);
        EXPECT_EQ(c.text()->text, c.on);
    }
}

// The swatch's colour as the button's text tags it.
engine::Color SwatchIn(const std::string& text) {
    const std::string tag = "color=#";
    const size_t at = text.find(tag);
    // The function returns a value, so it cannot use ASSERT, which needs a void function; the
    // explicit return below keeps substr from running on a position that was not found.
    EXPECT_NE(at, std::string::npos) << text;
    if (at == std::string::npos) return {};
    // Channel i is the pair of hex digits 2 * i places after the tag: in "color=#FF8000FF" channel
    // 1 reads "80", which is 128. All eight digits must be there, as the fourth channel is read
    // too.
    auto channel = [&](int i) { return uint8_t(std::stoi(text.substr(at + tag.size() + 2 * i, 2), nullptr, 16)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// The largest difference of a single channel, not the sum, with alpha ignored: (255, 200, 180)
// against white gives max(0, 55, 75) = 75.
int Distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Taps once per configured colour, so the last tap comes back to the first choice. `seen` ends up
// one longer than the config: seen[i] is the swatch of colour i, and the last entry is colour 0
// again.
TEST_F(Settings, TheBackgroundButtonCyclesAndShowsTheColour) {
    const auto& colours = world.scenes->BackgroundColorByName;
    ASSERT_GE(colours.size(), 2u);
    const std::string label = world.lm->Word(912);
    std::vector<engine::Color> seen;
    auto look = [&] {
        const std::string& text = menu->BackgroundColorButtonText->text;
        // rfind with position 0 can match at the start alone, so this checks the prefix: label,
        // size tag and sprite, up to where the colour digits begin.
        EXPECT_EQ(text.rfind(label + " <size=150%><sprite index=23 color=#", 0), 0u) << text;
        seen.push_back(SwatchIn(text));
    };
    look();
    // With three colours the expected indices are 1, 2 and 0.
    for (size_t i = 1; i <= colours.size(); ++i) {
        TapMenu("Window/Buttons/BackgroundColor");
        EXPECT_EQ(Model().BackgroundColor(), int(i % colours.size())) << "wraps to 0 after the last";
        look();
    }
    const engine::Color white = engine::Color::White();
    EXPECT_EQ(Distance(seen.front(), white), 0) << "the untinted backdrop's swatch is white";
    EXPECT_EQ(Distance(seen.back(), seen.front()), 0) << "back to the first colour";
    // The tints are pale; each swatch must still read as its own colour, apart from
    // white and from every other choice.
    for (size_t i = 1; i < colours.size(); ++i) {
        EXPECT_GE(Distance(seen[i], white), 60) << "colour " << i;
        // j starts at 1 because colour 0 is white, which the stricter check above already covers.
        for (size_t j = 1; j < i; ++j) EXPECT_GE(Distance(seen[i], seen[j]), 30) << "colours " << j << " and " << i;
    }
}

TEST_F(Settings, RenamingTakesTheTypedNameOrTheDefault) {
    const PlayerConfig* player = world.context.PlayerConfig;
    ASSERT_FALSE(player->DefaultPlayerNickname.empty());
    struct Case {
        std::string typed, expected;
    };
    // Blank input, empty or all spaces, gives the default name. Outer spaces are trimmed and inner
    // runs become one, and "<b>Zed</b>" loses its angle brackets and slash but keeps the letters.
    // Cyrillic passes unchanged.
    const Case cases[] = {{"Smith", "Smith"},
                          {"", player->DefaultPlayerNickname},
                          {"Ковальчук", "Ковальчук"},
                          {"   ", player->DefaultPlayerNickname},
                          {"  Ann   Lee ", "Ann Lee"},
                          {"<b>Zed</b>", "bZedb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A known name before the rename shows that the result comes from this round and not from
        // the previous case.
        data->Model.SetNickname("before");
        TapMenu("Window/Buttons/ChangeName");
        ASSERT_TRUE(menu->NamePanel->ActiveSelf());
        // From the second case on, this also proves that the text typed in the round before was
        // cleared.
        EXPECT_EQ(menu->NameInput->GetText(), "") << "the field starts empty";
        menu->NameInput->SetText(c.typed);
        TapMenu("NamePanel/Ok");
        EXPECT_EQ(data->Model.Nickname(), c.expected);
        EXPECT_FALSE(menu->NamePanel->ActiveSelf());
    }
    // Leaving through Exit must drop the typed text, so the name set here has to survive.
    data->Model.SetNickname("kept");
    TapMenu("Window/Buttons/ChangeName");
    menu->NameInput->SetText("dropped");
    TapMenu("NamePanel/Exit");
    EXPECT_EQ(data->Model.Nickname(), "kept");
    EXPECT_FALSE(menu->NamePanel->ActiveSelf());
}

TEST_F(Settings, SupportShowsTheInfoPanelAndTermsOpensThePage) {
    TapMenu("Window/Buttons/Support");
    ASSERT_TRUE(menu->InfoPanel->ActiveSelf());
    EXPECT_EQ(menu->InfoMainText->text, world.lm->Word(1008));
    TapMenu("InfoPanel/Ok");
    EXPECT_FALSE(menu->InfoPanel->ActiveSelf());
    // Ok has closed the panel, and the terms button sits on it, so it is opened again.
    TapMenu("Window/Buttons/Support");
    EXPECT_EQ(menu->TermsButtonText->text, world.lm->Word(SettingsMenu::TermsId)) << "a text of the language, not fixed English";
    TapMenu("InfoPanel/Terms");
    EXPECT_FALSE(menu->InfoPanel->ActiveSelf());
    // Comparing the whole list also shows that Ok opened no page and that the terms tap asked for
    // it once.
    EXPECT_EQ(opened, std::vector<std::string>{SettingsMenu::TermsOfServiceUrl()});
}

TEST_F(Settings, OpeningStartsWithEveryPanelClosed) {
    TapMenu("Window/Buttons/ChangeLanguage");
    // These two are activated directly so that all three panels are open together when the menu is
    // closed.
    menu->InfoPanel->SetActive(true);
    menu->NamePanel->SetActive(true);
    ASSERT_TRUE(menu->LanguagePanel->IsOpen());
    TapMenu("Window/Exit");
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    // Reopening takes the same route as SetUp, so the panels must be reset by the menu's own
    // closing or opening and not by the test.
    Tap("Canvas/LocalizedSample/SafeArea/Card/Settings");
    EXPECT_TRUE(menu->Owner().ActiveSelf());
    EXPECT_FALSE(menu->LanguagePanel->IsOpen());
    EXPECT_FALSE(menu->InfoPanel->ActiveSelf());
    EXPECT_FALSE(menu->NamePanel->ActiveSelf());
}

// The language button opens the panel; a tap on a language switches, stores it, and
// the frame of the tap draws every shown text of the menu in that language. The info
// panel's texts, hidden then, are in it too when the panel opens.
TEST_F(Settings, TheLanguagePanelSwitchesTheWholeMenu) {
    TapMenu("Window/Buttons/ChangeLanguage");
    ASSERT_TRUE(menu->LanguagePanel->IsOpen());
    for (int i = 0; i < 20; ++i) Frame();  // the panel's pop is over
    std::string slot;
    for (size_t i = 0; i < world.scenes->LocalizationItemsData.size(); ++i)
        if (world.scenes->LocalizationItemsData[i].Language == Language::ja) slot = "Slot" + std::to_string(i);
    // Located after the pop has ended, so the finger lands where the slot comes to rest.
    std::optional<engine::Vec2> at = engine::ui::UiLocate(world.scene, "Canvas/SettingsMenu/PanelSlot/LanguageSelectPanel/Items/" + slot);
    ASSERT_TRUE(at.has_value());
    input.PointerDown(0, *at);
    Frame();
    input.PointerUp(0, *at);
    Frame();  // the frame of the switch
    ASSERT_EQ(world.lm->CurrentLanguage, Language::ja);
    // The fallback of -1 makes a missing key fail, where 0 could be mistaken for a stored
    // language.
    EXPECT_EQ(prefs->GetInt(LM::SAVED_LANGUAGE_KEY, -1, engine::PrefVariant::Protected), 5);
    EXPECT_TRUE(menu->LanguagePanel->IsOpen()) << "the panel stays open";

    // The wanted texts name Japanese explicitly through WordIn, so they do not depend on what
    // world.lm has loaded. The info panel's texts are left out because they are hidden at this
    // point.
    const std::pair<engine::ui::Text*, std::string> shown[] = {
        {menu->TitleText, WordIn(Language::ja, 350)},
        {menu->ChangeNameButtonText, WordIn(Language::ja, 351)},
        {menu->SaveProgressButtonText, WordIn(Language::ja, 352)},
        {menu->ChangeLanguageButtonText, WordIn(Language::ja, 353)},
        {menu->SupportButtonText, WordIn(Language::ja, 354)},
        {menu->NotificationsButtonText, WordIn(Language::ja, 355) + ":" + WordIn(Language::ja, 356)},
        {menu->GraphicsButtonText, WordIn(Language::ja, 913) + WordIn(Language::ja, 914)},
        {menu->LanguagePanel->TitleText, WordIn(Language::ja, 359)},
        {menu->LanguagePanel->OkButtonText, WordIn(Language::ja, 65)},
    };
    for (const auto& [text, want] : shown) {
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->Owner().ActiveInHierarchy()) << want;
        EXPECT_EQ(text->text, want);
    }
    EXPECT_EQ(world.texts->MissingGlyphs("NotoSansJP", menu->TitleText->text), std::vector<char32_t>{});

    // The language panel is closed before the support button behind it is tapped. The info texts
    // were hidden during the switch and must be Japanese once that tap has shown them.
    TapMenu("PanelSlot/LanguageSelectPanel/Ok");
    TapMenu("Window/Buttons/Support");
    EXPECT_EQ(menu->InfoTitleText->text, WordIn(Language::ja, 61));
    EXPECT_EQ(menu->InfoMainText->text, WordIn(Language::ja, 1008));
    EXPECT_EQ(menu->InfoOkText->text, WordIn(Language::ja, 65));
}

}  // namespace
}  // namespace l10n
