#include "game/ui/settings/LanguageSelectPanel.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/LM.h"

#include <nlohmann/json.hpp>

#include <cmath>

// --- one slot

void LanguageItem::OnAttach() {
    engine::GameObject& slot = Owner();
    if (engine::GameObject* title = slot.Find("Title")) Title = title->GetComponent<engine::ui::Text>();
    CheckMarkBox = slot.Find("CheckBox");
    CheckMark = slot.Find("CheckBox/CheckMark");
    ItemButton = slot.GetComponent<engine::ui::Button>();
    if (!Title || !CheckMark || !CheckMarkBox || !ItemButton)
        engine::Log::Error("LanguageItem '" + slot.Name() + "': the slot lacks its " +
                           (!Title ? "Title text" : !CheckMarkBox ? "CheckBox" : !CheckMark ? "CheckBox/CheckMark" : "Button"));
}

void LanguageItem::SetItem(const std::string& title, Language language) {
    if (Title) {
        Title->text = title;
        // A name is never broken inside a word: one word shrinks to its line, several
        // may take two lines at their spaces ("Bahasa Indonesia").
        Title->style.wrap = title.find(' ', title.find('>') + 1) != std::string::npos;
    }
    CurrentLanguage = language;
    if (!ItemButton) return;
    if (_clickHandle) ItemButton->OnClick.Remove(_clickHandle);
    _clickHandle = ItemButton->OnClick.Add([this] {
        if (OnClick) OnClick(CurrentLanguage);
    });
}

void LanguageItem::SetActive(bool flag) {
    if (Title) Title->Owner().SetActive(flag);
    if (CheckMarkBox) CheckMarkBox->SetActive(flag);
    if (CheckMark) CheckMark->SetActive(flag);
    Owner().SetActive(flag);
}

void LanguageItem::SetState(bool flag) {
    IsOn = flag;
    if (CheckMark) CheckMark->SetActive(flag);
}

// --- the panel

LanguageSelectPanel* LanguageSelectPanel::Create(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::InstantiateScreen(parent, TemplateName);
    if (!root) return nullptr;
    return root->AddComponent<LanguageSelectPanel>();
}

void LanguageSelectPanel::OnAttach() {
    UIView::OnAttach();
    engine::ui::ScreenBinder bind(Owner(), TemplateName);
    bind.Bind("Header/Title", &TitleText);
    bind.Bind("Header/TitleShadow", &TitleShadow);
    bind.Bind("Ok/Label", &OkButtonText);
    bind.Bind("Exit", &ExitButton);
    bind.Bind("Ok", &OkButton);
    engine::GameObject* items = nullptr;
    if (bind.BindObject("Items", &items)) {
        for (const auto& child : items->Children()) {
            LanguageItem* item = child->GetComponent<LanguageItem>();
            if (!item) item = child->AddComponent<LanguageItem>();
            Items.push_back(item);
        }
    }
}

void LanguageSelectPanel::OnInstall() {
    const ScenesConfig* scenes = _globalContext->ScenesConfig;
    const LM* lm = _globalContext->LM;
    const size_t offered = scenes->LocalizationItemsData.size();
    for (size_t i = 0; i < Items.size(); ++i) {
        LanguageItem* item = Items[i];
        if (i >= offered) {
            item->SetActive(false);
            continue;
        }
        const LocalizationItemInfo& entry = scenes->LocalizationItemsData[i];
        item->SetItem(lm->Decorate(entry.LocalizationName, entry.Language), entry.Language);
        item->SetActive(true);
        item->SetState(entry.Language == lm->CurrentLanguage);
        item->OnClick = [this](Language language) { OnItemClicked(language); };
    }
    if (offered > Items.size())
        engine::Log::Warning("LanguageSelectPanel: " + std::to_string(offered) + " languages but " +
                             std::to_string(Items.size()) + " slots; the last ones are not offered");
    // Without a window there is no text system to warm.
    engine::text::TextSystem* texts = _globalContext->Platform->Texts;
    if (texts && !FontWarmer) {
        FontWarmer = Owner().AddComponent<LanguageFontWarmer>();
        FontWarmer->texts = texts;
        // A finger landing on a slot: the player is about to pick that language.
        for (LanguageItem* item : Items)
            if (item->ItemButton)
                item->ItemButton->PointerEntered.Add([this, item] {
                    if (item->Owner().ActiveSelf()) Anticipate(item->CurrentLanguage);
                });
    }
    if (!_followingLanguage) {
        _followingLanguage = true;
        FollowLanguage(*lm);
        // A switch made elsewhere (another panel, the start) moves the tick of an open panel too.
        _languageChanged = _globalContext->LM->OnChangeLanguage.Subscribe([this] {
            RefreshStates(_globalContext->LM->CurrentLanguage);
        });
    }
    if (ExitButton && !_exitHandle) {
        _exitHandle = ExitButton->OnClick.Add([this] { Close(); });
        engine::ui::BackPresses(Owner(), ExitButton);
    }
    if (OkButton && !_okHandle) _okHandle = OkButton->OnClick.Add([this] { Close(); });
}

void LanguageSelectPanel::FollowLanguage(const LM& lm) {
    lm.FollowWord(TitleText, TitleTextId);
    lm.FollowWord(TitleShadow, TitleTextId);
    lm.FollowWord(OkButtonText, OkTextId);
}

void LanguageSelectPanel::SetActive(bool isActive) {
    if (isActive) {
        LocalizationFill();
        // The language may have changed while the panel was closed (an uninstalled
        // panel has none yet).
        if (_globalContext) RefreshStates(_globalContext->LM->CurrentLanguage);
    }
    const bool wasOpen = IsOpen();
    UIView::SetActive(isActive);
    if (isActive && !wasOpen)
        if (auto* animator = Owner().GetComponent<engine::ui::PanelAnimator>()) animator->Play("open");
}

bool LanguageSelectPanel::IsOpen() const { return Owner().ActiveSelf(); }

void LanguageSelectPanel::DescribeState(nlohmann::ordered_json& facts) const {
    const LM* lm = _globalContext ? _globalContext->LM : nullptr;
    facts["Language"] = lm ? std::string(EnumName(lm->CurrentLanguage)) : std::string();
}

void LanguageSelectPanel::Close() {
    _globalContext->AudioManager->PlayButtonClick();
    SetActive(false);
}

void LanguageSelectPanel::RefreshStates(Language current) {
    for (LanguageItem* item : Items)
        if (item->Owner().ActiveSelf()) item->SetState(item->CurrentLanguage == current);
}

void LanguageSelectPanel::Anticipate(Language language) {
    LM* lm = _globalContext->LM;
    if (!FontWarmer) {
        if (PrepareOnPress) lm->Anticipate(language);
        return;
    }
    FontWarmer->Warm(*lm, language);
    if (PrepareOnPress) FontWarmer->AnticipateWhenWarm(*lm, language);
}

void LanguageSelectPanel::OnItemClicked(Language language) {
    RefreshStates(language);
    // A tap without a press before it (a test, a script) still gets the worker going.
    if (FontWarmer) FontWarmer->Warm(*_globalContext->LM, language);
    _globalContext->LM->LoadLanguage(language);
    LocalizationFill();
    OnLanguageSelected.Invoke(language);
}

void LanguageSelectPanel::LocalizationFill() {
    // The texts follow the language; this writes them now rather than on their next draw.
    for (engine::ui::Text* text : {TitleText, TitleShadow, OkButtonText})
        if (text) text->Refill();
}

// --- fonts

std::string LanguageFontFamily(const LM& lm, Language language) {
    // The prefix is markup; the parser says which family it selects.
    engine::text::TextStyle style;
    std::vector<engine::text::Span> spans = engine::text::ParseRichText(lm.FontPrefix(language) + "x", style);
    return spans.empty() || spans.front().font.empty() ? style.font : spans.front().font;
}

// --- warming fonts

void LanguageFontWarmer::Warm(const LM& lm, Language language) {
    _shownFonts.clear();  // a family warmed before has nothing more to wait for
    if (!texts) return;
    const std::string family = LanguageFontFamily(lm, language);
    if (!_warmed.insert(family).second) return;
    // The pixel sizes the texts of the scene are set in now, which the new texts take
    // too (a best-fit label starts at its largest size): those on screen first, then
    // the hidden ones that the refresh lays out over the next frames.
    std::set<int> shown[2], hidden[2];  // [bold]
    Owner().GetScene()->ForEach([&](engine::GameObject& obj) {
        const engine::ui::Text* text = obj.GetComponent<engine::ui::Text>();
        const engine::ui::Canvas* canvas = text ? engine::ui::CanvasOf(obj) : nullptr;
        if (!canvas) return;
        const engine::text::TextStyle& style = text->style;
        const float units = style.bestFit && style.maxSizePx > 0 ? style.maxSizePx : style.sizePx;
        const int px = int(std::lround(units * canvas->Scale()));
        (obj.ActiveInHierarchy() ? shown : hidden)[style.bold].insert(px);
    });
    for (std::set<int>* sizes : {shown, hidden})
        for (bool bold : {false, true}) {
            std::vector<float> px;
            for (int p : sizes[bold])
                if (sizes != hidden || !shown[bold].count(p)) px.push_back(float(p));
            texts->PreloadAsync(family, px, bold);
            if (sizes == shown)
                for (int p : sizes[bold]) _shownFonts.emplace_back(texts->Fonts().Resolve(family, bold), p);
            _requested.push_back({bold, std::move(px)});
        }
}

void LanguageFontWarmer::AnticipateWhenWarm(LM& lm, Language language) {
    _anticipating = &lm;
    _anticipated = language;
    Tick(0);
}

void LanguageFontWarmer::Tick(float) {
    if (!_anticipating) return;
    // Laid out on this thread, the texts would open the fonts themselves: wait for
    // the worker to open them. A text system with a layout worker has fonts of its own.
    if (texts && !texts->HasLayoutWorker())
        for (const auto& [face, px] : _shownFonts)
            if (!texts->Fonts().IsOpen(face, px)) return;
    // The load may have happened meanwhile (a quick tap): then there is nothing to anticipate.
    if (_anticipating->CurrentLanguage != _anticipated) _anticipating->Anticipate(_anticipated);
    _anticipating = nullptr;
}
