#include "game/services/AudioConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "game/config/JsonRecord.h"

namespace {

// The single clips in the asset's field order; AllClips and Read walk the same list.
struct ClipField {
    const char* Name;
    AudioClip AudioConfig::*Member;
};

constexpr ClipField kClipFields[] = {
    {"MusicMain", &AudioConfig::MusicMain},
    {"ButtonClick", &AudioConfig::ButtonClick},
    {"UpgradeForGold", &AudioConfig::UpgradeForGold},
    {"UpgradeForHonor", &AudioConfig::UpgradeForHonor},
    {"UpgradeForJewels", &AudioConfig::UpgradeForJewels},
    {"PvPInTheBattle", &AudioConfig::PvPInTheBattle},
    {"SelectLevel", &AudioConfig::SelectLevel},
    {"CampaignInTheBattle", &AudioConfig::CampaignInTheBattle},
    {"BattleWin", &AudioConfig::BattleWin},
    {"BattleLose", &AudioConfig::BattleLose},
    {"ShieldHit", &AudioConfig::ShieldHit},
    {"HelmetHit", &AudioConfig::HelmetHit},
    {"ChestOpen", &AudioConfig::ChestOpen},
    {"Forging1", &AudioConfig::Forging1},
    {"Forging2", &AudioConfig::Forging2},
    {"Forging3", &AudioConfig::Forging3},
    {"Recycling", &AudioConfig::Recycling},
    {"DoubleKill", &AudioConfig::DoubleKill},
    {"tripleKill", &AudioConfig::tripleKill},
    {"QuadroKill", &AudioConfig::QuadroKill},
    {"BossSpawned", &AudioConfig::BossSpawned},
    {"SniperSpawned", &AudioConfig::SniperSpawned},
};

std::string WeaponText(ThrowObjectName weapon) {
    std::string_view name = EnumName(weapon);
    return name.empty() ? std::to_string(static_cast<int>(weapon)) : std::string(name);
}

}  // namespace

void AudioConfig::Load() {
    WeaponSoundsByName.clear();
    for (const auto& entry : WeaponSounds) WeaponSoundsByName.try_emplace(entry.WeaponName, entry);
}

const WeaponSounds* AudioConfig::GetWeaponSound(ThrowObjectName weapon) const {
    auto it = WeaponSoundsByName.find(weapon);
    if (it != WeaponSoundsByName.end()) return &it->second;
    engine::Log::Error("Sound for " + WeaponText(weapon) + " not found");
    return WeaponSounds.empty() ? nullptr : &WeaponSounds.front();
}

std::vector<AudioConfigClip> AudioConfig::AllClips() const {
    std::vector<AudioConfigClip> out;
    auto add = [&out](std::string field, const AudioClip& clip) {
        if (!clip.empty()) out.push_back({std::move(field), clip});
    };
    for (const ClipField& f : kClipFields) add(f.Name, this->*f.Member);
    for (size_t i = 0; i < WeaponSounds.size(); ++i) {
        const std::string at = "WeaponSounds[" + std::to_string(i) + "]";
        add(at + ".ThrowSound", WeaponSounds[i].ThrowSound);
        for (size_t k = 0; k < WeaponSounds[i].HitSound.size(); ++k)
            add(at + ".HitSound[" + std::to_string(k) + "]", WeaponSounds[i].HitSound[k]);
    }
    for (size_t i = 0; i < Deaths.size(); ++i) add("Deaths[" + std::to_string(i) + "]", Deaths[i]);
    for (size_t i = 0; i < Stars.size(); ++i) add("Stars[" + std::to_string(i) + "]", Stars[i]);
    for (size_t i = 0; i < Spells.size(); ++i) add("Spells[" + std::to_string(i) + "]", Spells[i]);
    return out;
}

void AudioConfig::Read(JsonRecord& root) {
    for (const ClipField& f : kClipFields) root.Req(f.Name, this->*f.Member);

    // An entry whose weapon cannot be read is left out: keeping it under the default
    // name would hand its sounds to the anvil.
    struct Entry {
        ::WeaponSounds Sounds;
        bool Named = false;
    };
    std::vector<Entry> entries;
    bool listRead = root.ReqList("WeaponSounds", entries, [](JsonRecord& r, Entry& e) {
        e.Named = r.Req("WeaponName", e.Sounds.WeaponName);
        r.Req("ThrowSound", e.Sounds.ThrowSound);
        r.Req("HitSound", e.Sounds.HitSound);
    });
    if (listRead) {
        WeaponSounds.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Named) {
                WeaponSounds.push_back(std::move(entries[i].Sounds));
            } else {
                root.Problem(root.Path("WeaponSounds") + "[" + std::to_string(i) + "]",
                             "is left out (its WeaponName is unreadable)");
            }
        }
    }
    root.Req("Deaths", Deaths);
    root.Req("Stars", Stars);
    root.Req("Spells", Spells);
}

void ReadRecord(JsonRecord& r, WeaponSounds& out) {
    r.Req("WeaponName", out.WeaponName);
    r.Req("ThrowSound", out.ThrowSound);
    r.Req("HitSound", out.HitSound);
}

int NextDeathSoundIndex(int lastPlayedDeathSound, int deathsCount) {
    if (deathsCount <= 0) return -1;
    int next = lastPlayedDeathSound + 1;
    return next >= 0 && next < deathsCount ? next : 0;
}

std::string AudioClipPath(const AudioClip& clip) {
    if (clip.empty()) return {};
    return engine::AssetStore::PathOf("sounds/" + clip, ".wav");
}
