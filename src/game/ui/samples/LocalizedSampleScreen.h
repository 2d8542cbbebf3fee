#pragma once
// A showcase screen that puts the game's real texts on screen in the current
// language: a title, a chest offer with a long wrapped description and a coloured
// line, a sentence with a number filled in, a league name built from three texts,
// buttons with inline currency icons at a larger size, and the language panel next
// to it. It follows language switches, and its content sits in the safe area, so
// `anvilarc --scene ui-sample --lang CODE [--safe-area L,R]` shows what every script
// and a cut-out do to a screen. Its settings button opens the settings menu.
//
// Built from templates/ui/LocalizedSample.json.
#include "engine/events/Event.h"
#include "game/core/UIView.h"
#include "game/services/Language.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class LanguageSelectPanel;
class LM;
class SafeAreaManager;

class LocalizedSampleScreen : public UIView {
public:
    static constexpr const char* TemplateName = "ui/LocalizedSample";

    // Text ids shown, by where they go.
    static constexpr int TitleId = 1009;        // "Chests"
    static constexpr int ChestNameId = 2463;    // "Diamond Chest"
    static constexpr int DescriptionId = 2464;  // long: wraps, best fit
    static constexpr int MythicId = 2468;       // carries its own <color=...>
    static constexpr int UnlockId = 600;        // "Reach player level {0}"
    static constexpr int LeagueId = 500;        // "League of" + adjective + noun
    static constexpr int LeagueAdjectiveId = 803;
    static constexpr int LeagueNounId = 818;
    static constexpr int BuyId = 511;
    static constexpr int FightId = 384;
    static constexpr int LanguageId = 353;
    static constexpr int SettingsId = 350;
    static constexpr int UnlockLevel = 12;
    static constexpr int ChestPrice = 300;
    static constexpr int FightEnergy = 5;

    // Builds the template under `parent` with the screen on it (nullptr when the
    // template is missing). Install it before use.
    static LocalizedSampleScreen* Create(engine::GameObject& parent);

    engine::ui::Text* Title = nullptr;
    engine::ui::Text* Gold = nullptr;
    engine::ui::Text* Jewels = nullptr;
    engine::ui::Text* Energy = nullptr;
    engine::ui::Text* ChestName = nullptr;
    engine::ui::Text* Description = nullptr;
    engine::ui::Text* Mythic = nullptr;
    engine::ui::Text* Unlock = nullptr;
    engine::ui::Text* League = nullptr;
    engine::ui::Text* BuyLabel = nullptr;
    engine::ui::Text* FightLabel = nullptr;
    engine::ui::Text* LanguageLabel = nullptr;
    engine::ui::Button* BuyButton = nullptr;
    engine::ui::Button* FightButton = nullptr;
    engine::ui::Button* LanguageButton = nullptr;
    engine::ui::Text* SettingsLabel = nullptr;
    engine::ui::Button* SettingsButton = nullptr;
    SafeAreaManager* SafeArea = nullptr;
    engine::GameObject* PanelSlot = nullptr;  // where the language panel sits

    // The language panel the language button opens (not owned; may stay null).
    LanguageSelectPanel* LanguagePanel = nullptr;

    void OnAttach() override;
    // Makes every text follow the language (which fills them).
    void OnInstall() override;
    // Every text again, in the current language, now.
    void LocalizationFill();
    // The shown labels, for checks: each text widget with its name.
    std::vector<std::pair<std::string, engine::ui::Text*>> Labels() const;

private:
    void FollowLanguage(const LM& lm);
    // The label and its shadow follow the language with this markup.
    void Show(engine::ui::Text* label, std::function<std::string()> source);

    bool _following = false;
};
