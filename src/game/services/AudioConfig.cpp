/*
 * Looks up the game's sounds and declares how the audio configuration's fields are bound. Once
 * WeaponSounds is filled, Load has to run, because GetWeaponSound searches the map built there and
 * not the list. AllClips gathers the clip references through the same field table that
 * DeclareFields fills. The last two functions stand apart from the configuration: one picks the
 * next death sound, the other turns a clip name into a path.
 */
#include "game/services/AudioConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldTable.h"
#include "engine/log/Log.h"
#include "game/config/ConfigValues.h"

namespace {

std::string WeaponText(ThrowObjectName weapon) {
    std::string_view name = EnumName(weapon);
    // A value without a name in the enum is shown as its number, so the log line still tells which
    // weapon was meant.
    return name.empty() ? std::to_string(static_cast<int>(weapon)) : std::string(name);
}

}  // namespace

void AudioConfig::Load() {
    // Emptied first, so loading again leaves no weapon from the earlier list.
    WeaponSoundsByName.clear();
    // When a weapon is listed twice, try_emplace keeps the first entry. The map holds copies, so
    // later changes to WeaponSounds show only after another Load.
    for (const auto& entry : WeaponSounds) WeaponSoundsByName.try_emplace(entry.WeaponName, entry);
}

const WeaponSounds* AudioConfig::GetWeaponSound(ThrowObjectName weapon) const {
    auto it = WeaponSoundsByName.find(weapon);
    if (it != WeaponSoundsByName.end()) return &it->second;
    engine::Log::Error("Sound for " + WeaponText(weapon) + " not found");
    // A missing weapon borrows the first entry's sounds; the result is nullptr only when the list
    // is empty, which callers have to check. The pointer should not be kept across another Load.
    return WeaponSounds.empty() ? nullptr : &WeaponSounds.front();
}

std::vector<AudioConfigClip> AudioConfig::AllClips() const {
    std::vector<engine::AssetReference> references;
    // Works from the field table, so a new clip field needs declaring below but no change here.
    engine::FieldTable<AudioConfig>::Get().Collect(*this, "", references);
    std::vector<AudioConfigClip> out;
    for (auto& r : references) out.push_back({std::move(r.path), std::move(r.name)});
    return out;
}

void DeclareFields(engine::FieldTable<AudioConfig>& t) {
    using A = AudioConfig;
    // One marker shared by the fields that hold clip names, telling the table that their text
    // names a sound.
    const auto clip = engine::SoundName();
    t.Req("MusicMain", &A::MusicMain, clip);
    t.Req("ButtonClick", &A::ButtonClick, clip);
    t.Req("UpgradeForGold", &A::UpgradeForGold, clip);
    t.Req("UpgradeForHonor", &A::UpgradeForHonor, clip);
    t.Req("UpgradeForJewels", &A::UpgradeForJewels, clip);
    t.Req("PvPInTheBattle", &A::PvPInTheBattle, clip);
    t.Req("SelectLevel", &A::SelectLevel, clip);
    t.Req("CampaignInTheBattle", &A::CampaignInTheBattle, clip);
    t.Req("BattleWin", &A::BattleWin, clip);
    t.Req("BattleLose", &A::BattleLose, clip);
    t.Req("ShieldHit", &A::ShieldHit, clip);
    t.Req("HelmetHit", &A::HelmetHit, clip);
    t.Req("ChestOpen", &A::ChestOpen, clip);
    t.Req("Forging1", &A::Forging1, clip);
    t.Req("Forging2", &A::Forging2, clip);
    t.Req("Forging3", &A::Forging3, clip);
    t.Req("Recycling", &A::Recycling, clip);
    t.Req("DoubleKill", &A::DoubleKill, clip);
    t.Req("tripleKill", &A::tripleKill, clip);
    t.Req("QuadroKill", &A::QuadroKill, clip);
    t.Req("BossSpawned", &A::BossSpawned, clip);
    t.Req("SniperSpawned", &A::SniperSpawned, clip);
    // Has no marker because its entries are structs; their own table below marks the sounds inside
    // them.
    t.Req("WeaponSounds", &A::WeaponSounds);
    t.Req("Deaths", &A::Deaths, clip);
    t.Req("Stars", &A::Stars, clip);
    t.Req("Spells", &A::Spells, clip);
}

// An entry whose weapon cannot be read is left out: kept under the default name it
// would hand its sounds to the anvil.
void DeclareFields(engine::FieldTable<WeaponSounds>& t) {
    t.Key("WeaponName", &WeaponSounds::WeaponName);
    t.Req("ThrowSound", &WeaponSounds::ThrowSound, engine::SoundName());
    t.Req("HitSound", &WeaponSounds::HitSound, engine::SoundName());
}

int NextDeathSoundIndex(int lastPlayedDeathSound, int deathsCount) {
    if (deathsCount <= 0) return -1;
    int next = lastPlayedDeathSound + 1;
    // Steps through the sounds in turn and starts over after the last: with 3 sounds, -1 gives 0,
    // 0 gives 1 and 2 gives 0. A last index beyond the list, such as 7, also gives 0. The -1
    // returned for an empty list must not be used as an index.
    return next >= 0 && next < deathsCount ? next : 0;
}

std::string AudioClipPath(const AudioClip& clip) {
    // An empty name gives an empty path; otherwise it would become the path of a file with no name
    // in the sounds folder.
    if (clip.empty()) return {};
    return engine::AssetStore::PathOf("sounds/" + clip, ".wav");
}
