#pragma once
// The sound table: the clip that every sound of the game plays, the throw and hit
// sounds of each weapon, the death sounds taken in turn, the three star sounds and
// the spell casts.
// Loaded by name ("AudioConfig"); Load() then builds the weapon lookup.
//
// A clip is named like the other assets: the name "anvil_throw" is the file
// assets/sounds/anvil_throw.wav (AudioClipPath). An empty name plays nothing.
#include "engine/assets/FieldTableFwd.h"
#include "game/combat/ThrowObjectName.h"

#include <map>
#include <string>
#include <vector>

using AudioClip = std::string;

struct WeaponSounds {
    ThrowObjectName WeaponName = ThrowObjectName::Anvil;
    AudioClip ThrowSound;
    std::vector<AudioClip> HitSound;  // one is picked at random for each hit
};

// One clip of the table with the field it sits in ("WeaponSounds[2].HitSound[1]").
struct AudioConfigClip {
    std::string Field;
    AudioClip Clip;
};

class AudioConfig {
public:
    static constexpr const char* AssetClass = "AudioConfig";

    std::map<ThrowObjectName, ::WeaponSounds> WeaponSoundsByName;  // built by Load
    AudioClip MusicMain;
    AudioClip ButtonClick;
    AudioClip UpgradeForGold;
    AudioClip UpgradeForHonor;
    AudioClip UpgradeForJewels;
    AudioClip PvPInTheBattle;
    AudioClip SelectLevel;
    AudioClip CampaignInTheBattle;
    AudioClip BattleWin;
    AudioClip BattleLose;
    AudioClip ShieldHit;
    AudioClip HelmetHit;
    AudioClip ChestOpen;
    AudioClip Forging1;
    AudioClip Forging2;
    AudioClip Forging3;
    AudioClip Recycling;
    AudioClip DoubleKill;  // kill streaks of 2, 3 and 4 hits in a row
    AudioClip tripleKill;
    AudioClip QuadroKill;
    AudioClip BossSpawned;
    AudioClip SniperSpawned;
    std::vector<::WeaponSounds> WeaponSounds;
    std::vector<AudioClip> Deaths;  // played in turn, see NextDeathSoundIndex
    std::vector<AudioClip> Stars;   // Stars[i] plays for the (i + 1)-th star of a won level
    std::vector<AudioClip> Spells;  // Spells[i] plays when the spell of SpellName i is cast

    // Fills WeaponSoundsByName from WeaponSounds in list order; the first entry for a
    // weapon wins, later duplicates are ignored.
    void Load();

    // The weapon's entry. A weapon without one logs "Sound for <Name> not found" and
    // gets the first entry of WeaponSounds instead; nullptr when that list is empty.
    const ::WeaponSounds* GetWeaponSound(ThrowObjectName weapon) const;

    // Every non-empty clip of the table with its field, in field order (for preloading
    // and for checking that the files exist).
    std::vector<AudioConfigClip> AllClips() const;
};

void DeclareFields(engine::FieldTable<AudioConfig>& t);
void DeclareFields(engine::FieldTable<WeaponSounds>& t);

// The death-sound turn: the index after `lastPlayedDeathSound`, or 0 once that runs
// past the end of `deathsCount` clips; -1 when there are no clips to play. The audio
// manager keeps the last index (starting at 0), so three clips play 1, 2, 0, 1, ...
int NextDeathSoundIndex(int lastPlayedDeathSound, int deathsCount);

// The file of a clip (assets/sounds/<clip>.wav); empty for an empty or unsafe name.
std::string AudioClipPath(const AudioClip& clip);
