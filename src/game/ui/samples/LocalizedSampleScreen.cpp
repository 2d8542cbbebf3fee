#include "game/ui/samples/LocalizedSampleScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/services/LM.h"
#include "game/services/SafeAreaManager.h"
#include "game/ui/settings/LanguageSelectPanel.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/State.h"
#include "game/ui/StateMachine.h"

namespace {

constexpr const char* kCard = "SafeArea/Card/";

// A label's drop shadow is a copy named "<label>Shadow" next to it.
engine::ui::Text* ShadowOf(engine::ui::Text* label) {
    // Every step passes null along, so an unbound label, or one without a shadow beside it, gives
    // nullptr.
    engine::GameObject* parent = label ? label->Owner().Parent() : nullptr;
    engine::GameObject* shadow = parent ? parent->Find(label->Owner().Name() + "Shadow") : nullptr;
    return shadow ? shadow->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

LocalizedSampleScreen* LocalizedSampleScreen::Create(engine::GameObject& parent) {
    // The template has to exist before the component is added, because OnAttach looks up the
    // widgets by their paths.
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    return root->AddComponent<LocalizedSampleScreen>();
}

void LocalizedSampleScreen::OnAttach() {
    UIView::OnAttach();
    // These paths must match the object names in the template. A button and its caption are bound
    // separately, the caption being the child named Label.
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    const std::string card = kCard;
    bind.Bind(card + "Header/Title", &Title);
    bind.Bind(card + "Wallet/Gold/Label", &Gold);
    bind.Bind(card + "Wallet/Jewels/Label", &Jewels);
    bind.Bind(card + "Wallet/Energy/Label", &Energy);
    bind.Bind(card + "Offer/Details/Name", &ChestName);
    bind.Bind(card + "Offer/Details/Description", &Description);
    bind.Bind(card + "Offer/Details/Mythic", &Mythic);
    bind.Bind(card + "Offer/Details/Unlock", &Unlock);
    bind.Bind(card + "League/Label", &League);
    bind.Bind(card + "Buttons/Buy/Label", &BuyLabel);
    bind.Bind(card + "Buttons/Fight/Label", &FightLabel);
    bind.Bind(card + "Buttons/Language/Label", &LanguageLabel);
    bind.Bind(card + "Buttons/Buy", &BuyButton);
    bind.Bind(card + "Buttons/Fight", &FightButton);
    bind.Bind(card + "Buttons/Language", &LanguageButton);
    bind.Bind(card + "Settings", &SettingsButton);
    bind.Bind(card + "Settings/Label", &SettingsLabel);
    bind.Bind("SafeArea", &SafeArea);
    bind.BindObject("SafeArea/PanelSlot", &PanelSlot);
}

void LocalizedSampleScreen::OnInstall() {
    if (LanguageButton)
        LanguageButton->OnClick.Add([this] {
            if (LanguagePanel) LanguagePanel->SetActive(!LanguagePanel->IsOpen());
        });
    if (SettingsButton) SettingsButton->OnClick.Add([this] { _globalContext->StateMachine->SetState(State::Settings); });
    if (!_following) {
        _following = true;
        FollowLanguage(*_globalContext->LM);
    }
}

void LocalizedSampleScreen::Show(engine::ui::Text* label, std::function<std::string()> source) {
    if (!label) return;
    const LM& lm = *_globalContext->LM;
    lm.Follow(label, source);
    lm.Follow(ShadowOf(label), std::move(source));
}

void LocalizedSampleScreen::FollowLanguage(const LM& lm) {
    const std::string yellow = StringExtentions::GetColorStartTag(TextColor::Yellow);
    const std::string green = StringExtentions::GetColorStartTag(TextColor::Green);
    const std::string end = StringExtentions::GetColorEndTag();
    // The functions keep this pointer, so the LM must outlive every use of them. The colour tags
    // are captured by value, since the local strings end with this method.
    const LM* l = &lm;
    auto word = [l](int id) { return [l, id] { return l->Word(id); }; };

    Show(Title, word(TitleId));
    // Amounts only, in the language's font so its digits match the words around them.
    Show(Gold, [l] { return l->Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Gold, 130) + " " + std::to_string(12500)); });
    Show(Jewels, [l] { return l->Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Jewels, 130) + " " + std::to_string(340)); });
    Show(Energy, [l] { return l->Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Energy, 130) + " 25/30"); });
    Show(ChestName, word(ChestNameId));
    Show(Description, word(DescriptionId));
    Show(Mythic, word(MythicId));
    // UnlockLevel 12 turns "Reach player level {0}" into a star icon and the sentence, with only
    // the 12 in green.
    Show(Unlock, [l, green, end] {
        return StringExtentions::GetCurrencyTextSprite(Icons::Star, 120) + " " +
               FormatText(l->Word(UnlockId), {green + std::to_string(UnlockLevel) + end});
    });
    // The yellow span covers the adjective and the noun but not the leading text, and the order of
    // the three parts is the same in every language.
    Show(League, [l, yellow, end] {
        return StringExtentions::GetCurrencyTextSprite(Icons::Honor, 125) + " " + l->Word(LeagueId) + " " + yellow +
               l->Word(LeagueAdjectiveId) + " " + l->Word(LeagueNounId) + end;
    });
    Show(BuyLabel, [l] {
        return l->Word(BuyId) + "  " + StringExtentions::GetCurrencyTextSprite(Icons::Jewels, 140) +
               l->Decorate(std::to_string(ChestPrice));
    });
    // As the PvP menu writes its fight button: "{0} {1}{2}".
    Show(FightLabel, [l] {
        // Gives the fight word, a space, the energy icon and the 5 directly behind it.
        return FormatText("{0} {1}{2}", {l->Word(FightId), StringExtentions::GetCurrencyTextSprite(Icons::Energy),
                                         l->Decorate(std::to_string(FightEnergy))});
    });
    Show(LanguageLabel, word(LanguageId));
    Show(SettingsLabel, word(SettingsId));
}

// Works from Labels(), so a label added to the screen must also be listed there to be refilled.
void LocalizedSampleScreen::LocalizationFill() {
    for (const auto& [name, label] : Labels()) {
        if (!label) continue;
        label->Refill();
        if (engine::ui::Text* shadow = ShadowOf(label)) shadow->Refill();
    }
}

// An entry can hold a null widget if its binding found nothing, so callers check the pointer
// before using it.
std::vector<std::pair<std::string, engine::ui::Text*>> LocalizedSampleScreen::Labels() const {
    return {{"Title", Title},       {"Gold", Gold},           {"Jewels", Jewels},      {"Energy", Energy},
            {"ChestName", ChestName}, {"Description", Description}, {"Mythic", Mythic}, {"Unlock", Unlock},
            {"League", League},     {"BuyLabel", BuyLabel},   {"FightLabel", FightLabel}, {"LanguageLabel", LanguageLabel},
            {"SettingsLabel", SettingsLabel}};
}
