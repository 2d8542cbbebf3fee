#pragma once
// A player fighter's model: health and the stats summed from defaults and worn
// armour, the spell effects, the battle counters, the held weapon and the worn
// helmet's durability.
#include "game/combat/IHealthy.h"
#include "game/combat/ObjectSource.h"
#include "game/combat/hits/Helmet.h"
#include "game/combat/player/SpellActiveInfo.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ArmorType.h"
#include "game/economy/SpellModel.h"
#include "game/economy/SpellName.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class PlayerPowerBar;
class SpellView;
class ThrowObjectBase;

class PlayerModel : public IModel, public IHealthy {
public:
    explicit PlayerModel(ObjectSource source = ObjectSource::Player1) : SourceType(source) {}
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    GuardedEvent<> OnHPChanged{"PlayerModel.OnHPChanged"};
    GuardedEvent<> OnWeaponChanged{"PlayerModel.OnWeaponChanged"};
    GuardedEvent<> OnHitsInARowCountChanged{"PlayerModel.OnHitsInARowCountChanged"};

    ObjectSource SourceType = ObjectSource::Player1;

    float HealthRegen = 0.0f;
    // Multipliers from armour, each starting at 1.
    float TotalDamage = 1.0f;
    float MagicDamage = 1.0f;
    float HeavyDamage = 1.0f;
    float LightDamage = 1.0f;
    float MagicCooldown = 1.0f;
    // Spell effects; a 0 multiplier counts as 1 where it is read.
    float StrongManSpellMultiplier = 1.0f;
    float BerserkSpellMultiplier = 1.0f;
    float BerserkSpellDebuff = 1.0f;
    float TotemSpellMultiplier = 0.0f;  // healing percent per second

    int ThrowsCount = 0;
    int HitsCount = 0;  // enemy hits in campaign and infinity battles
    bool IsDestroyed = false;
    // Set by the aiming controller on a press that found a weapon in hand; cleared
    // when the aim ends.
    bool IsMousePressed = false;

    PlayerPowerBar* PowerBar = nullptr;
    // The healing totem while it stands.
    SpellView* Totem = nullptr;
    // The worn helmet's durability in this battle; empty without a helmet.
    std::optional<::Helmet> Helmet;
    // Worn armour; a slot may be absent or empty. In the single-player modes this points
    // at the progress model's own dictionary (changes there are seen here); otherwise
    // at the fighter's own.
    std::map<ArmorType, std::optional<ArmorModel>>* WearedArmor = &_ownArmor;
    // Battle spell slots 0 to SPELLS_ITEMS_COUNT - 1: the timers of each.
    std::map<int, SpellActiveInfo> SpellInfos;
    // Casts per spell in this battle.
    std::map<SpellName, int> SpellsUsedCount;
    bool IsMagicShieldActive = false;

    // IHealthy. The health setter clamps to [0, FullHealth] and always raises OnHPChanged.
    int ID() const override { return _id; }
    void SetID(int id) override { _id = id; }
    float Health() const override { return _health; }
    void SetHealth(float health) override {
        _health = std::clamp(health, 0.0f, std::max(_fullHealth, 0.0f));
        OnHPChanged.Raise();
    }
    float FullHealth() const override { return _fullHealth; }
    void SetFullHealth(float fullHealth) override { _fullHealth = fullHealth; }
    float Armor() const override { return _armor; }
    void SetArmor(float armor) override { _armor = armor; }

    int HitsInARowCount() const { return _hitsInARowCount; }
    void SetHitsInARowCount(int count) {
        _hitsInARowCount = count;
        OnHitsInARowCountChanged.Raise();
    }

    // Worn spells by battle slot: the progress model's records (nullptr for an emptied
    // slot), or none at all in the two-players mode.
    const std::map<int, std::shared_ptr<SpellModel>>& Spells() const { return _spells; }
    // Every slot starts over ready (its timers reset), named after the spell worn in it.
    void SetSpells(std::map<int, std::shared_ptr<SpellModel>> spells) {
        _spells = std::move(spells);
        SpellInfos.clear();
        for (int slot = 0; slot < GlobalConstants::SPELLS_ITEMS_COUNT; ++slot) SpellInfos[slot] = SpellActiveInfo{};
        for (const auto& [slot, spell] : _spells)
            if (spell && SpellInfos.count(slot)) SpellInfos[slot].Name = spell->Name;
    }
    // The spell worn in the slot, or nullptr.
    const SpellModel* SpellInSlot(int slot) const {
        const auto it = _spells.find(slot);
        return it == _spells.end() ? nullptr : it->second.get();
    }

    // The weapon in hand, or nullptr. The setter always raises OnWeaponChanged.
    ThrowObjectBase* CurrentObject() const { return _currentObject; }
    void SetCurrentObject(ThrowObjectBase* object) {
        _currentObject = object;
        OnWeaponChanged.Raise();
    }

private:
    int _id = 0;
    float _health = 0.0f;
    float _fullHealth = 0.0f;
    float _armor = 0.0f;
    int _hitsInARowCount = 0;
    ThrowObjectBase* _currentObject = nullptr;
    std::map<int, std::shared_ptr<SpellModel>> _spells;
    std::map<ArmorType, std::optional<ArmorModel>> _ownArmor;
};
