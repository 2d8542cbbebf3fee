#pragma once
// What the player has earned outside the inventory: gold, jewels, honour, experience
// and level, the PvP score, the nickname, the campaign progress, the best infinity run,
// the worn armour and the spells in the three battle slots.
//
// Every property write stores the value and raises its event, also when the value did
// not change; a write never saves (SaveCurrentData() or the save store does).
// Experience has no save entry: it starts at 0 in every run, only the level is kept.
#include "game/core/GuardedEvent.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ArmorType.h"
#include "game/economy/SpellModel.h"
#include "game/modes/CampaignLevel.h"
#include "game/progress/ILoaderZelvans.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GlobalContext;

class GlobalDataModel : public ILoaderZelvans {
public:
    explicit GlobalDataModel(GlobalContext& context);
    GlobalDataModel(const GlobalDataModel&) = delete;
    GlobalDataModel& operator=(const GlobalDataModel&) = delete;

    GuardedEvent<> OnGoldChanged{"OnGoldChanged"};
    GuardedEvent<> OnJewelsChanged{"OnJewelsChanged"};
    GuardedEvent<> OnHonorChanged{"OnHonorChanged"};
    GuardedEvent<> OnPvPScoreChanged{"OnPvPScoreChanged"};
    GuardedEvent<> OnLevelChanged{"OnLevelChanged"};
    GuardedEvent<> OnExpChanged{"OnExpChanged"};
    GuardedEvent<> OnBodyArmorChanged{"OnBodyArmorChanged"};
    GuardedEvent<> OnHelmetArmorChanged{"OnHelmetArmorChanged"};
    GuardedEvent<> OnLegsArmorChanged{"OnLegsArmorChanged"};
    GuardedEvent<> OnBootsArmorChanged{"OnBootsArmorChanged"};
    GuardedEvent<> OnNeckChanged{"OnNeckChanged"};
    GuardedEvent<> OnRingChanged{"OnRingChanged"};
    GuardedEvent<> OnSpellsChanged{"OnSpellsChanged"};
    GuardedEvent<> OnNicknameChanged{"OnNicknameChanged"};

    // A slot may be absent, or present and empty (taken off).
    std::map<ArmorType, std::optional<ArmorModel>> WearedArmor;
    // Battle slot (0, 1, 2) -> the inventory's spell record, nullptr when emptied.
    // Keys are added in order and never removed.
    std::map<int, std::shared_ptr<SpellModel>> WearedSpells;
    std::map<int, std::vector<CampaignLevel>> CampaignWorldLevels;
    std::vector<int> ActiveLevelByWorld;
    // The world the campaign map shows and plays; neither stored nor changed, so 0.
    int CurrentWorldId = 0;
    int InfinityModeMaxKills = 0;

    int Gold() const { return _gold; }
    int Jewels() const { return _jewels; }
    int Honor() const { return _honor; }
    int PvPScore() const { return _pvpScore; }
    int Level() const { return _level; }
    int Exp() const { return _exp; }
    const std::string& Nickname() const { return _nickname; }
    void SetGold(int value);
    void SetJewels(int value);
    void SetHonor(int value);
    void SetPvPScore(int value);
    void SetLevel(int value);
    void SetExp(int value);
    void SetNickname(const std::string& value);

    // ActiveLevelByWorld[CurrentWorldId]; 0 when the campaign has no such world.
    int CurrentActiveLevelId() const;
    // CampaignWorldLevels[CurrentWorldId]; an empty list when there is none.
    std::vector<CampaignLevel>& CurrentLevels();

    // The piece worn in that slot, or nullptr (absent or empty slot).
    ArmorModel* GetArmorByType(ArmorType armorType);
    // The first worn piece with that id, or nullptr.
    ArmorModel* GetArmorModelByID(int id);
    // Puts the piece (or nothing) into the slot and saves the progress group. Emptying
    // a slot that held a piece also deletes its five worn-armour entries, in the same
    // transaction as the save, so a crash cannot leave half a slot.
    void SetArmor(ArmorType armorType, std::optional<ArmorModel> model);

    // Puts the spell into the first empty battle slot (or a new one while fewer than
    // three exist), raises OnSpellsChanged and saves the spells. False, with nothing
    // changed, when all three slots hold a spell. The caller marks the record worn.
    bool TrySetSpell(std::shared_ptr<SpellModel> spellModel);
    // Empties the battle slot of the spell with that id, clears its worn flag in the
    // inventory, sends "inventory_spell_remove" and saves the spells.
    void RemoveSpell(int id);

    void SubscribeLoader() override;
    void OnLoad() override;
    void SaveCurrentData() override;

private:
    GuardedEvent<>& ArmorEvent(ArmorType armorType);

    int _gold = 0;
    int _jewels = 0;
    int _honor = 0;
    int _pvpScore = 0;
    int _level = 1;
    int _exp = 0;
    std::string _nickname;
    GlobalContext& _globalContext;
};
