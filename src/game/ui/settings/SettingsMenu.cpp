/*
 * Binds the settings window and its info, name and language panels to their template, and connects
 * them to the language service and the saved settings. Buttons for settings only change the model;
 * the model's events then redraw the icon or label concerned, so a change made elsewhere shows up
 * too. Labels are functions that LM runs again, which lets one label depend on both the language
 * and a setting. OnAttach finds the widgets, and OnInstall, which needs them and the context,
 * makes the connections once.
 */
#include "game/ui/settings/SettingsMenu.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/PlayerConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/audio/ButtonClick.h"
#include "game/services/LM.h"
#include "game/progress/NicknameRules.h"
#include "game/ui/dialogs/NicknameField.h"
#include "game/ui/settings/LanguageSelectPanel.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <utility>

#ifndef GAME_TERMS_URL
// A build can define its own page ahead of this; the guard then leaves that definition in place.
#define GAME_TERMS_URL "https://anvilarc.example/terms"
#endif

namespace {

// Returns the live model, not a copy, so writes through it reach the game's settings. The context
// must not be null.
SettingsDataModel& Settings(const GlobalContext* ctx) { return ctx->GlobalDataManager->SettingsModel; }

// Eight hex digits, two per channel with alpha last, and one byte for the terminator. Red 255,
// green 128, blue 0, alpha 255 gives "FF8000FF". The casts make the channels match what %X reads.
std::string Hex8(engine::Color c) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", unsigned(c.r), unsigned(c.g), unsigned(c.b), unsigned(c.a));
    return hex;
}

}  // namespace

const char* SettingsMenu::TermsOfServiceUrl() { return GAME_TERMS_URL; }

engine::Color SettingsMenu::SwatchColor(engine::Color tint) {
    // Three times the distance of each channel from the brightest one: the hue and
    // the brightness stay, the saturation triples.
    const int top = std::max({int(tint.r), int(tint.g), int(tint.b)});
    // With (200, 180, 150) the top is 200, so the channels become 200, 200 - 60 = 140 and 200 -
    // 150 = 50. A channel of 100 would come to -100 and is held at 0. No result exceeds the top,
    // so the cast back to a byte cannot overflow, and a grey stays as it is.
    auto deepen = [top](uint8_t c) { return static_cast<uint8_t>(std::max(0, top - (top - int(c)) * 3)); };
    // The tint's own alpha is dropped: the swatch is opaque.
    return {deepen(tint.r), deepen(tint.g), deepen(tint.b), 255};
}

std::string SettingsMenu::NotificationsText(const LM& lm, bool isOn) {
    return lm.Word(NotificationsId) + ":" + lm.Word(isOn ? OnId : OffId);
}

std::string SettingsMenu::GraphicsText(const LM& lm, bool isHigh) {
    // Nothing is put between the two words here, unlike the colon above, so a separator has to be
    // part of the translated text.
    return lm.Word(GraphicsId) + lm.Word(isHigh ? GraphicsHighId : GraphicsLowId);
}

// The colour is passed as eight hex digits without '#', as Hex8 writes them. The label stays
// outside the size tag, so only the swatch is scaled.
std::string SettingsMenu::BackgroundColorText(const std::string& label, const std::string& rrggbbaa) {
    return label + " <size=" + std::to_string(BackgroundSwatchPercent) + "%><sprite index=23 color=#" + rrggbbaa +
           "></size>";
}

SettingsMenu* SettingsMenu::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    SettingsMenu* menu = root->AddComponent<SettingsMenu>();
    // The language panel is created here but installed by OnInstall. Without the slot
    // LanguagePanel stays null, and the menu works without it.
    if (engine::GameObject* slot = root->Find("PanelSlot")) menu->LanguagePanel = LanguageSelectPanel::Create(*slot);
    return menu;
}

void SettingsMenu::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string buttons = "Window/Buttons/";
    bind.Bind("Window/Header/Title", &TitleText);
    bind.Bind("Window/Exit", &ExitButton);
    // The table holds addresses of the members, so one loop can fill both pointers of a row.
    // "Support" binds "Window/Buttons/Support" to the button and "Window/Buttons/Support/Label" to
    // its text.
    struct Labelled {
        const char* name;
        engine::ui::Button** button;
        engine::ui::Text** label;
    };
    for (const Labelled& b : {Labelled{"ChangeName", &ChangeNameButton, &ChangeNameButtonText},
                              Labelled{"SaveProgress", &SaveProgressButton, &SaveProgressButtonText},
                              Labelled{"ChangeLanguage", &ChangeLanguageButton, &ChangeLanguageButtonText},
                              Labelled{"Support", &SupportButton, &SupportButtonText},
                              Labelled{"Notifications", &NotificationsButton, &NotificationsButtonText},
                              Labelled{"Graphics", &GraphicsButton, &GraphicsButtonText},
                              Labelled{"BackgroundColor", &BackgroundColorButton, &BackgroundColorButtonText}}) {
        bind.Bind(buttons + b.name, b.button);
        bind.Bind(buttons + b.name + "/Label", b.label);
    }
    const std::string toggles = "Window/Toggles/";
    bind.Bind(toggles + "Music", &MusicButton);
    bind.Bind(toggles + "Sound", &SoundButton);
    bind.Bind(toggles + "Vibration", &VibrationButton);
    bind.Bind(toggles + "Music/Icon", &MusicIcon);
    bind.Bind(toggles + "Sound/Icon", &SoundIcon);
    bind.Bind(toggles + "Vibration/Icon", &VibrationIcon);

    bind.BindObject("InfoPanel", &InfoPanel);
    bind.Bind("InfoPanel/Header/Title", &InfoTitleText);
    bind.Bind("InfoPanel/Main/Label", &InfoMainText);
    bind.Bind("InfoPanel/Main", &InfoMainButton);
    bind.Bind("InfoPanel/Ok", &InfoOkButton);
    bind.Bind("InfoPanel/Ok/Label", &InfoOkText);
    bind.Bind("InfoPanel/Exit", &InfoExitButton);
    bind.Bind("InfoPanel/Terms", &TermsButton);
    bind.Bind("InfoPanel/Terms/Label", &TermsButtonText);

    bind.BindObject("NamePanel", &NamePanel);
    bind.Bind("NamePanel/Header/Title", &NameTitleText);
    bind.Bind("NamePanel/Input", &NameInput);
    bind.Bind("NamePanel/Ok", &NameOkButton);
    bind.Bind("NamePanel/Ok/Label", &NameOkText);
    bind.Bind("NamePanel/Exit", &NameExitButton);

    // This is a replaceable default. It is assigned on attach, so a replacement has to be set
    // after that or it is overwritten. The request is logged before the headless check, so a run
    // without a display still records it.
    OpenUrl = [](const std::string& url) {
        engine::Log::Info("SettingsMenu: opening " + url);
        // A run without a display opens no browser.
        if (engine::platform::IsHeadless()) return;
        std::string error;
        if (!engine::platform::OpenUrl(url, &error))
            engine::Log::Warning("SettingsMenu: the browser does not open: " + error);
    };
}

void SettingsMenu::OnInstall() {
    // A second pass would subscribe to the settings again, add every label to _followers twice and
    // add a second focus scope to the panels.
    if (_installed) return;
    _installed = true;
    if (LanguagePanel) {
        LanguagePanel->Install(*_globalContext);
        // The panel raises this after it has loaded the language, so the refill already reads the
        // new texts.
        LanguagePanel->OnLanguageSelected.Add([this](Language) { LocalizationFill(); });
    }
    FollowLanguage(*_globalContext->LM);
    FollowSettings();
    BindButtons();
    BindBack();
    if (NameInput) KeepToNicknameRules(*NameInput);
    // The model's events report changes only, so the icons need this first read to match the saved
    // settings.
    RefreshButtons();
}

void SettingsMenu::BindBack() {
    // The panels are drawn over the window, so back closes the open one first; and
    // each is a screen of its own for the keys' focus, which goes into it when it opens.
    engine::ui::BackPresses(Owner(), ExitButton);
    // Back presses the panel's own exit button, so it runs the same action as a tap on it.
    for (auto [panel, exit] : {std::pair{InfoPanel, InfoExitButton}, std::pair{NamePanel, NameExitButton}}) {
        if (!panel) continue;
        panel->AddComponent<engine::ui::FocusScope>();
        engine::ui::BackPresses(*panel, exit);
    }
}

// A panel the template lacks is reported as closed.
void SettingsMenu::DescribeState(nlohmann::ordered_json& facts) const {
    auto open = [](const engine::GameObject* panel) { return panel && panel->ActiveSelf(); };
    facts["InfoPanel"] = open(InfoPanel);
    facts["NamePanel"] = open(NamePanel);
    facts["LanguagePanel"] = LanguagePanel && LanguagePanel->IsOpen();
}

void SettingsMenu::FollowLanguage(const LM& lm) {
    const LM* l = &lm;
    // Only labels that exist enter _followers, which is why LocalizationFill can refill them
    // without a null check.
    auto follow = [&](engine::ui::Text* text, std::function<std::string()> source) {
        if (!text) return;
        lm.Follow(text, std::move(source));
        _followers.push_back(text);
    };
    // Makes a source that looks up one text id. The sources run long after this method has
    // returned, so they hold the pointer and the id by value; a reference to a local would dangle.
    auto word = [l](int id) { return [l, id] { return l->Word(id); }; };
    follow(TitleText, word(TitleId));
    follow(ChangeNameButtonText, word(ChangeNameId));
    follow(SaveProgressButtonText, word(SaveProgressId));
    follow(ChangeLanguageButtonText, word(ChangeLanguageId));
    follow(SupportButtonText, word(SupportId));
    follow(InfoTitleText, word(InfoTitleId));
    follow(InfoMainText, word(InfoTextId));
    follow(InfoOkText, word(OkId));
    follow(NameTitleText, word(NamePanelTitleId));
    follow(NameOkText, word(OkId));
    follow(TermsButtonText, word(TermsId));

    GlobalContext* ctx = _globalContext;
    // The setting is read each time the source runs, not once here, so a refill after either a
    // language switch or a toggle gives the right text.
    follow(NotificationsButtonText, [l, ctx] {
        return NotificationsText(*l, Settings(ctx).IsNotificationsOn());
    });
    follow(GraphicsButtonText, [l, ctx] {
        return GraphicsText(*l, Settings(ctx).IsHighGraphicsEnabled());
    });
    follow(BackgroundColorButtonText, [l, ctx] {
        engine::Color color = engine::Color::White();
        const auto& colors = ctx->ScenesConfig->BackgroundColorByName;
        // The model stores the colour as a plain value, which may have no entry in the config.
        // White is used then, and SwatchColor leaves white unchanged.
        auto it = colors.find(static_cast<BackgroundColor>(Settings(ctx).BackgroundColor()));
        if (it != colors.end()) color = it->second.Color;
        return BackgroundColorText(l->Word(BackgroundId), Hex8(SwatchColor(color)));
    });
}

// Music, sound and vibration change an icon; the other three settings are part of a label's text,
// so refilling that label is enough.
void SettingsMenu::FollowSettings() {
    SettingsDataModel* s = &Settings(_globalContext);
    // The model outlives the menu in the game, not always in tests.
    auto refill = [](engine::ui::Text* text) {
        // Copies the widget pointer at subscription time, so OnAttach must have bound the labels
        // before this runs. A label that was not found makes the handler do nothing.
        return [text] {
            if (text) text->Refill();
        };
    };
    // The handlers hold raw pointers to the menu and its widgets, so the subscriptions are kept
    // with the menu.
    _settingsChanged.push_back(s->OnMusicStateChanged.Subscribe([this] { RefreshMusic(); }));
    _settingsChanged.push_back(s->OnSoundStateChanged.Subscribe([this] { RefreshSound(); }));
    _settingsChanged.push_back(s->OnVibrationsStateChanged.Subscribe([this] { RefreshVibration(); }));
    _settingsChanged.push_back(s->OnNotificationsStateChanged.Subscribe(refill(NotificationsButtonText)));
    _settingsChanged.push_back(s->OnBackgroundColorChanged.Subscribe(refill(BackgroundColorButtonText)));
    _settingsChanged.push_back(s->OnHighGraphicsEnabledChanged.Subscribe(refill(GraphicsButtonText)));
}

// Does nothing before the menu has a context, which BindClicked needs.
void SettingsMenu::Bind(engine::ui::Button* button, std::function<void()> action) {
    if (_globalContext) BindClicked(button, *_globalContext, std::move(action));
}

// The toggles write the opposite of the current value and touch no widget; FollowSettings does the
// redrawing. The context is captured as a pointer copy, because the actions run after this method
// has ended.
void SettingsMenu::BindButtons() {
    GlobalContext* ctx = _globalContext;
    Bind(ChangeLanguageButton, [this] {
        if (LanguagePanel) LanguagePanel->SetActive(true);
    });
    Bind(ChangeNameButton, [this] {
        // Each opening starts with an empty field, so a name typed earlier and left through the
        // exit button does not come back.
        if (NameInput) NameInput->SetText("", false);
        ShowPanel(NamePanel, true);
    });
    // Leaving goes through the state machine instead of hiding the menu here, so the game's UI
    // state changes with it.
    Bind(ExitButton, [ctx] { ctx->StateMachine->SetState(State::MainMenu); });
    Bind(MusicButton, [ctx] { Settings(ctx).SetIsMusicOn(!Settings(ctx).IsMusicOn()); });
    Bind(SoundButton, [ctx] { Settings(ctx).SetIsSoundOn(!Settings(ctx).IsSoundOn()); });
    Bind(VibrationButton, [ctx] { Settings(ctx).SetIsVibrationsOn(!Settings(ctx).IsVibrationsOn()); });
    Bind(GraphicsButton, [ctx] { Settings(ctx).SetIsHighGraphicsEnabled(!Settings(ctx).IsHighGraphicsEnabled()); });
    // The player asked: signs in first when this run has not.
    Bind(SaveProgressButton, [ctx] { ctx->SaveLoadManager->SaveToCloud(true); });
    Bind(BackgroundColorButton, [ctx] { ctx->GlobalDataManager->Controller.ChangeBackgroundColor(); });
    Bind(NotificationsButton, [this] { ToggleNotifications(); });
    Bind(SupportButton, [this] { ShowPanel(InfoPanel, true); });
    Bind(InfoExitButton, [this] { ShowPanel(InfoPanel, false); });
    Bind(InfoOkButton, [this] { ShowPanel(InfoPanel, false); });
    Bind(TermsButton, [this] { OpenTerms(); });
    // The name is taken before the panel closes, and the panel closes whatever was typed. Only
    // this button stores a name; the exit button just hides the panel.
    Bind(NameOkButton, [this] {
        AcceptName();
        ShowPanel(NamePanel, false);
    });
    Bind(NameExitButton, [this] { ShowPanel(NamePanel, false); });
}

void SettingsMenu::ToggleNotifications() {
    SettingsDataModel& s = Settings(_globalContext);
    s.SetIsNotificationsOn(!s.IsNotificationsOn());
}

void SettingsMenu::OpenTerms() {
    // The info panel is already closed when the player returns from the browser. With an empty
    // OpenUrl, closing it is all that happens.
    ShowPanel(InfoPanel, false);
    if (OpenUrl) OpenUrl(TermsOfServiceUrl());
}

void SettingsMenu::AcceptName() {
    // A missing input field counts as empty text. The rules get the typed text together with the
    // configured default nickname, and what they return is stored.
    const std::string typed = NameInput ? NameInput->GetText() : std::string();
    const std::string& fallback = _globalContext->PlayerConfig->DefaultPlayerNickname;
    _globalContext->GlobalDataManager->Model.SetNickname(NicknameRules::Accept(typed, fallback));
}

// Entry 0 of the icon pair is the "on" sprite and entry 1 the "off" one; the sound and vibration
// pairs are ordered the same way.
void SettingsMenu::RefreshMusic() {
    if (MusicIcon) MusicIcon->sprite = MusicIcons[Settings(_globalContext).IsMusicOn() ? 0 : 1];
}

void SettingsMenu::RefreshSound() {
    if (SoundIcon) SoundIcon->sprite = SoundIcons[Settings(_globalContext).IsSoundOn() ? 0 : 1];
}

void SettingsMenu::RefreshVibration() {
    if (VibrationIcon) VibrationIcon->sprite = VibrationIcons[Settings(_globalContext).IsVibrationsOn() ? 0 : 1];
}

void SettingsMenu::RefreshButtons() {
    RefreshMusic();
    RefreshSound();
    RefreshVibration();
    // These are the labels whose text contains a setting; the others depend on the language alone.
    for (engine::ui::Text* text : {NotificationsButtonText, GraphicsButtonText, BackgroundColorButtonText})
        if (text) text->Refill();
}

void SettingsMenu::LocalizationFill() {
    for (engine::ui::Text* text : _followers) text->Refill();
}

void SettingsMenu::ShowPanel(engine::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Runs in full for closing as well as opening, so a panel left open is closed with the menu and
// does not reappear at the next opening. The menu must be installed first, because the icon
// refresh reads the settings through the context.
void SettingsMenu::SetActive(bool isActive) {
    LocalizationFill();
    RefreshButtons();
    if (LanguagePanel) LanguagePanel->SetActive(false);
    ShowPanel(InfoPanel, false);
    ShowPanel(NamePanel, false);
    UIView::SetActive(isActive);
}
