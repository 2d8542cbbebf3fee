#include "game/ui/samples/LocalizedSampleScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/services/LM.h"
#include "game/services/LanguageSelectPanel.h"
#include "game/services/SafeAreaManager.h"

namespace {

constexpr const char* kCard = "SafeArea/Card/";

// A label's drop shadow is a copy named "<label>Shadow" next to it; both get the text.
void SetLabel(engine::ui::Text* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    engine::GameObject* parent = label->Owner().Parent();
    engine::GameObject* shadow = parent ? parent->Find(label->Owner().Name() + "Shadow") : nullptr;
    if (auto* copy = shadow ? shadow->GetComponent<engine::ui::Text>() : nullptr) copy->text = text;
}

}  // namespace

std::string FormatText(std::string format, const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(placeholder); at != std::string::npos;
             at = format.find(placeholder, at + arguments[i].size()))
            format.replace(at, placeholder.size(), arguments[i]);
    }
    return format;
}

LocalizedSampleScreen* LocalizedSampleScreen::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    return root->AddComponent<LocalizedSampleScreen>();
}

void LocalizedSampleScreen::OnAttach() {
    UIView::OnAttach();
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
    bind.Bind("SafeArea", &SafeArea);
    bind.BindObject("SafeArea/PanelSlot", &PanelSlot);
}

void LocalizedSampleScreen::OnInstall() {
    if (LanguageButton)
        LanguageButton->OnClick.Add([this] {
            if (LanguagePanel) LanguagePanel->SetActive(!LanguagePanel->IsOpen());
        });
    if (_globalContext && _globalContext->LM && !_following) {
        // The manager outlives this screen in the game, not always in tests: the
        // subscription checks that the screen is still there.
        _following = true;
        std::weak_ptr<int> alive = _alive;
        _globalContext->LM->OnChangeLanguage.Add([this, alive] {
            if (!alive.expired()) LocalizationFill();
        });
    }
    LocalizationFill();
}

void LocalizedSampleScreen::LocalizationFill() {
    const LM* lm = _globalContext ? _globalContext->LM : nullptr;
    if (!lm) return;
    const std::string yellow = StringExtentions::GetColorStartTag(TextColor::Yellow);
    const std::string green = StringExtentions::GetColorStartTag(TextColor::Green);
    const std::string end = StringExtentions::GetColorEndTag();

    SetLabel(Title, lm->Word(TitleId));
    // Amounts only, in the language's font so its digits match the words around them.
    SetLabel(Gold, lm->Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Gold, 130) + " " + std::to_string(12500)));
    SetLabel(Jewels, lm->Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Jewels, 130) + " " + std::to_string(340)));
    SetLabel(Energy, lm->Decorate(StringExtentions::GetCurrencyTextSprite(Icons::Energy, 130) + " 25/30"));
    SetLabel(ChestName, lm->Word(ChestNameId));
    SetLabel(Description, lm->Word(DescriptionId));
    SetLabel(Mythic, lm->Word(MythicId));
    SetLabel(Unlock, StringExtentions::GetCurrencyTextSprite(Icons::Star, 120) + " " +
                         FormatText(lm->Word(UnlockId), {green + std::to_string(UnlockLevel) + end}));
    SetLabel(League, StringExtentions::GetCurrencyTextSprite(Icons::Honor, 125) + " " + lm->Word(LeagueId) + " " +
                         yellow + lm->Word(LeagueAdjectiveId) + " " + lm->Word(LeagueNounId) + end);
    SetLabel(BuyLabel, lm->Word(BuyId) + "  " + StringExtentions::GetCurrencyTextSprite(Icons::Jewels, 140) +
                           lm->Decorate(std::to_string(ChestPrice)));
    // As the PvP menu writes its fight button: "{0} {1}{2}".
    SetLabel(FightLabel, FormatText("{0} {1}{2}", {lm->Word(FightId), StringExtentions::GetCurrencyTextSprite(Icons::Energy),
                                                   lm->Decorate(std::to_string(FightEnergy))}));
    SetLabel(LanguageLabel, lm->Word(LanguageId));
}

std::vector<std::pair<std::string, engine::ui::Text*>> LocalizedSampleScreen::Labels() const {
    return {{"Title", Title},       {"Gold", Gold},           {"Jewels", Jewels},      {"Energy", Energy},
            {"ChestName", ChestName}, {"Description", Description}, {"Mythic", Mythic}, {"Unlock", Unlock},
            {"League", League},     {"BuyLabel", BuyLabel},   {"FightLabel", FightLabel}, {"LanguageLabel", LanguageLabel}};
}
