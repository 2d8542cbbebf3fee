// The fighter's battle spells: casting, the slot timers, the effects and the revival's
// spell step.
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameClock.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/spells/SpellView.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/SpellsConfig.h"
#include "game/services/audio/AudioManager.h"

#include <string>

namespace {

// Keeps a divisor usable: only an exact 0 becomes 1, every other value passes through unchanged.
float OneWhenZero(float value) { return value == 0.0f ? 1.0f : value; }

// Stats[index] of the row, or `fallback` (logged) when the catalogue left it out.
float StatOf(const SpellStatPerLevel& row, SpellName name, size_t index, float fallback) {
    if (index < row.Stats.size()) return row.Stats[index];
    engine::Log::Error("SpellsConfig: " + std::string(EnumName(name)) + " level " + std::to_string(row.Level) +
                       " has no Stats[" + std::to_string(index) + "]");
    return fallback;
}

}  // namespace

// Goes by the name stored in the slot's SpellInfos entry, not by what the model's slot holds now.
// A slot that is cooling down does not count.
bool PlayerController::IsSpellActive(SpellName name) const {
    for (const auto& [slot, info] : _model.SpellInfos)
        if (info.IsActive && info.Name == name) return true;
    return false;
}

// An empty slot gives nullptr without a log line, while a worn spell whose level has no row is
// logged. Callers must handle both.
const SpellStatPerLevel* PlayerController::SpellRow(int slot) const {
    const SpellModel* spell = _model.SpellInSlot(slot);
    if (!spell) return nullptr;
    const SpellStatPerLevel* row = _globalContext.SpellsConfig->GetStatsByLevel(spell->Name, spell->Level);
    if (!row)
        engine::Log::Error("SpellsConfig: no row for " + std::string(EnumName(spell->Name)) + " level " +
                           std::to_string(spell->Level));
    return row;
}

void PlayerController::ActivateSpell(int id) {
    const SpellModel* spell = _model.SpellInSlot(id);
    if (!spell) {
        engine::Log::Error("Spell not found. ID: " + std::to_string(id));
        return;
    }
    // The entry is created on the slot's first cast and reused afterwards; try_emplace leaves the
    // flags and timers of an existing one as they are.
    auto [it, created] = _model.SpellInfos.try_emplace(id);
    SpellActiveInfo& info = it->second;
    if (created) info.Name = spell->Name;
    // IsReady goes false at the cast and comes back only when OnTickSpell finishes the cooldown,
    // so a slot cannot be cast again while active or cooling down.
    if (!info.IsReady) return;
    // A body on the ground casts nothing: its effects would outlive the battle's end.
    PlayerView* view = View();
    if (_model.Health() <= 0.0f || (view && view->IsFallen())) return;
    // Looked up before anything changes: without a row no effect starts, no use is counted and the
    // slot stays ready.
    const SpellStatPerLevel* row = SpellRow(id);
    if (!row) return;

    ApplySpell(spell->Name, *row);
    info.IsActive = true;
    info.IsReady = false;
    info.ActiveTime = row->ActiveTime;
    _model.SpellsUsedCount[spell->Name] += 1;
    _globalContext.AudioManager->PlaySpellCast(spell->Name);
    // Raised last, so listeners see the flags, the timer and the use count already updated.
    OnSpellsInfoChanged.Raise();
}

// Each effect set here has its reset in the same case of OnDisableSpell, so the two switches must
// change together. The fallbacks for a missing stat are neutral: 0 for the totem's percentage, 1
// for multipliers.
void PlayerController::ApplySpell(SpellName name, const SpellStatPerLevel& row) {
    PlayerView* view = View();
    switch (name) {
        case SpellName::TimeLord: SetTimeScale(GlobalConstants::SPELL_TIME_LORD_MULTIPLIER); break;
        case SpellName::MagicDome:
            ShowSpellView(view ? view->MagicDomeView : nullptr, true);
            _model.IsMagicShieldActive = true;
            break;
        case SpellName::HealingTotem:
            _model.TotemSpellMultiplier = StatOf(row, name, 0, 0.0f);
            RaiseTotem();
            break;
        case SpellName::Strongman:
            _model.StrongManSpellMultiplier = StatOf(row, name, 0, 1.0f);
            // Scales from BodyScale rather than the current scale, so repeated casts never
            // compound: a BodyScale of 2 gives 2.2 each time.
            if (view) view->Owner().GetTransform().localScale = view->BodyScale * STRONGMAN_VIEW_SCALE;
            break;
        case SpellName::Berserk:
            _model.BerserkSpellMultiplier = StatOf(row, name, 0, 1.0f);
            _model.BerserkSpellDebuff = StatOf(row, name, 1, 1.0f);
            ShowSpellView(view ? view->BerserkView : nullptr, true);
            break;
    }
}

void PlayerController::RaiseTotem() {
    // Removes a totem still standing first, because _model.Totem can track only one.
    RemoveTotemObject();
    const std::string& templateName = _globalContext.SpellsConfig->TotemTemplate;
    PlayerView* view = View();
    engine::Scene* scene = view ? view->Owner().GetScene() : nullptr;
    const engine::Vec2 at = _globalContext.ScenesConfig->TOTEM_PLAYER_ONE_POS.XY();
    engine::GameObject* totem = scene ? engine::PrefabLibrary::Instantiate(*scene, templateName, at, 0.0f) : nullptr;
    SpellView* spellView = totem ? totem->GetComponent<SpellView>() : nullptr;
    if (!spellView) {
        engine::Log::Error("PlayerController: the totem template '" + templateName + "' gave no SpellView");
        // An object without a SpellView would never be stored in the model, so nothing could take
        // it down later.
        if (totem) totem->Destroy();
        return;
    }
    _model.Totem = spellView;
    spellView->PlayStartAnimation();
}

void PlayerController::ShowSpellView(SpellView* view, bool shown) const {
    if (!view) return;
    view->Owner().SetActive(shown);
    if (shown) view->PlayStartAnimation();
}

void PlayerController::SetTimeScale(double scale) const {
    _globalContext.Platform->Clock->timeScale = scale;
}

void PlayerController::OnDisableSpell(SpellName name) {
    PlayerView* view = View();
    switch (name) {
        case SpellName::TimeLord:
            // A pause or the safe screen holds time at 0; leaving it sets 1 again.
            if (_globalContext.Platform->Clock->timeScale == GlobalConstants::SPELL_TIME_LORD_MULTIPLIER) SetTimeScale(1.0);
            break;
        case SpellName::MagicDome:
            ShowSpellView(view ? view->MagicDomeView : nullptr, false);
            _model.IsMagicShieldActive = false;
            break;
        case SpellName::HealingTotem:
            _model.TotemSpellMultiplier = 0.0f;
            DestroyTotem();
            break;
        case SpellName::Strongman:
            if (view) view->Owner().GetTransform().localScale = view->BodyScale;
            _model.StrongManSpellMultiplier = 1.0f;
            break;
        case SpellName::Berserk:
            ShowSpellView(view ? view->BerserkView : nullptr, false);
            _model.BerserkSpellMultiplier = 1.0f;
            _model.BerserkSpellDebuff = 1.0f;
            break;
    }
}

// Moves each slot from active to cooldown to ready, at most one stage per tick. The step is fixed
// before the loop, so all slots use the same one even if TimeLord ends in this tick; at half speed
// a frame of 0.01 counts as 0.02.
void PlayerController::OnTickSpell(float deltaTime) {
    // A fallen fighter's spells end with it (the slow motion would slow the end panel).
    if (IsFallen()) SwitchOffActiveSpells();
    // The frame time runs at half speed during TimeLord; the spell timers do not.
    const float step = IsSpellActive(SpellName::TimeLord) ? deltaTime / GlobalConstants::SPELL_TIME_LORD_MULTIPLIER
                                                          : deltaTime;
    for (auto& [slot, info] : _model.SpellInfos) {
        if (info.IsActive) {
            if (info.ActiveTime > 0.0f) info.ActiveTime -= step;
            // Tested after the subtraction, so a time already set to 0 ends the spell in this
            // tick. Overshoot is dropped: the cooldown starts at its full length.
            if (info.ActiveTime <= 0.0f) {
                info.IsReady = false;
                info.IsActive = false;
                info.IsCooldown = true;
                const SpellStatPerLevel* row = SpellRow(slot);
                // A row cooldown of 20 with a MagicCooldown of 1.25 gives 16 seconds. Without a
                // row it is 0, and the slot becomes ready on the next tick.
                info.Cooldown = row ? row->Cooldown / OneWhenZero(_model.MagicCooldown) : 0.0f;
                // May run a second time for a spell that SwitchOffActiveSpells already ended, so
                // the resets in OnDisableSpell have to stay repeatable: they set fixed values
                // instead of undoing a change.
                OnDisableSpell(info.Name);
            }
        } else if (info.IsCooldown) {
            if (info.Cooldown > 0.0f) info.Cooldown -= step;
            if (info.Cooldown <= 0.0f) {
                info.IsReady = true;
                info.IsCooldown = false;
                info.IsActive = false;
            }
        }
        // Raised once per slot on every tick, changed or not, and inside the loop, so a listener
        // must not erase SpellInfos entries.
        OnSpellsInfoChanged.Raise();
    }
    TickSpellViews(step);
}

// Takes the corrected step, so the effects also play at real speed during TimeLord. Hidden effects
// are skipped.
void PlayerController::TickSpellViews(float step) const {
    if (PlayerView* view = View()) {
        for (SpellView* effect : {view->MagicDomeView, view->BerserkView})
            if (effect && effect->Owner().ActiveSelf()) effect->Tick(step);
    }
    if (_model.Totem) _model.Totem->Tick(step);
}

void PlayerController::RemoveTotemObject() {
    if (!_model.Totem) return;
    _model.Totem->Owner().Destroy();
    _model.Totem = nullptr;
}

// Leaves IsActive set and only zeroes the time, so the next OnTickSpell starts the cooldown the
// usual way. When that expiry itself leads here, the slot is already inactive and the loop finds
// nothing.
void PlayerController::DestroyTotem() {
    RemoveTotemObject();
    // The healing ends with the totem, not at the next tick.
    _model.TotemSpellMultiplier = 0.0f;
    for (auto& [slot, info] : _model.SpellInfos)
        if (info.IsActive && info.Name == SpellName::HealingTotem) {
            info.ActiveTime = 0.0f;
            break;
        }
}

// Ends the effects at once but keeps the slots flagged active with no time left; OnTickSpell then
// gives them their cooldown. Until then they are not ready, so they cannot be recast.
void PlayerController::SwitchOffActiveSpells() {
    for (auto& [slot, info] : _model.SpellInfos) {
        if (!info.IsActive) continue;
        OnDisableSpell(info.Name);
        info.ActiveTime = 0.0f;
    }
}

void PlayerController::RestoreHelmet() {
    SwitchOffActiveSpells();
    WearProgressHelmet();
}
