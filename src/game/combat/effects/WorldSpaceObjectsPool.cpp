/*
 * Hands out loose helmets, hit effects and the winner label, reusing what exists before making
 * more. Install must come first, because the armour catalogue, the graphics setting and the items'
 * own set-up are all reached through the context it stores. Helmets are kept in one list per
 * armour name and particles in one list per kind, and IsFree on each item decides whether it may
 * be handed out. The winner label is a single object, made on its first showing.
 */
#include "game/combat/effects/WorldSpaceObjectsPool.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/effects/PoolableParticle.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/WinnerLabelView.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ArmorConfig.h"
#include "game/progress/GlobalDataManager.h"

void WorldSpaceObjectsPool::Install(GlobalContext& globalContext) {
    _globalContext = &globalContext;
    CreatePool(HELMETS_PER_PIECE);
}

// Gives nullptr for an unknown piece, for one that is not a helmet and for one without a template.
// The pointer leads into the catalogue's own entry, so it holds only as long as that entry does.
const std::string* WorldSpaceObjectsPool::DestroyEffectOf(ArmorName name) const {
    const ArmorData* data = _globalContext->ArmorConfig->FindArmor(name);
    if (!data || data->Type != ArmorType::Helmet || data->DestroyEffect.empty()) return nullptr;
    return &data->DestroyEffect;
}

// Makes one helmet and sends it through Return, so that it starts out like one that came back from
// the field. The component and its body are filled in when the template did not supply them. The
// caller adds it to a list and sets IsFree.
PoolableWorldObject* WorldSpaceObjectsPool::MakeHelmet(const std::string& templateName) {
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(*Owner().GetScene(), templateName, POOL_POSITION, 0.0f, &Owner());
    if (!obj) return nullptr;
    auto* helmet = obj->GetComponent<PoolableWorldObject>();
    if (!helmet) helmet = obj->AddComponent<PoolableWorldObject>();
    if (!helmet->RBody) helmet->RBody = obj->GetComponent<engine::Rigidbody2D>();
    helmet->Init(*_globalContext);
    helmet->Return();
    return helmet;
}

// Appends to the lists, so a second call adds another `count` helmets per piece. It then marks
// every pooled helmet free, which means it belongs before any helmet is handed out.
void WorldSpaceObjectsPool::CreatePool(int count) {
    for (const ArmorData& data : _globalContext->ArmorConfig->ArmorDatas) {
        if (data.Type != ArmorType::Helmet || data.DestroyEffect.empty()) continue;
        auto& list = HelmetsPool[data.ArmorName];
        for (int i = 0; i < count; ++i)
            if (PoolableWorldObject* h = MakeHelmet(data.DestroyEffect)) list.push_back(h);
    }
    for (auto& [name, list] : HelmetsPool)
        for (PoolableWorldObject* h : list) h->IsFree = true;
}

PoolableWorldObject* WorldSpaceObjectsPool::GetHelmet(ArmorName name) {
    // The name is swapped before the list is chosen, so the seasonal helmet is taken from, and
    // later reused through, its own list. An unset SeasonalState means no swap, and an unset
    // CurrentMode counts as not being in a duel.
    if (name == ArmorName::HELMET_ADIK && SeasonalState && SeasonalState() == RemoteState::Squid &&
        !(CurrentMode && CurrentMode() == Mode::PvP))
        name = ArmorName::HELMET_SQUID_GUARD;
    // Creates an empty list for a name not seen before; a helmet made below then goes into it.
    auto& list = HelmetsPool[name];
    for (PoolableWorldObject* h : list)
        if (h->IsFree) {
            h->IsFree = false;
            return h;
        }
    const std::string* templateName = DestroyEffectOf(name);
    if (!templateName) {
        engine::Log::Error("WorldSpaceObjectsPool: " + std::string(EnumName(name)) + " has no loose-helmet template");
        return nullptr;
    }
    PoolableWorldObject* h = MakeHelmet(*templateName);
    if (!h) return nullptr;
    list.push_back(h);
    // MakeHelmet hands over a returned helmet, so it has to be marked used here, or the next call
    // could give it out again.
    h->IsFree = false;
    return h;
}

bool WorldSpaceObjectsPool::IsHighGraphicsEnabled() const {
    return _globalContext->GlobalDataManager->SettingsModel.IsHighGraphicsEnabled();
}

PoolableParticle* WorldSpaceObjectsPool::GetParticle(std::vector<PoolableParticle*>& list, const std::string& templateName,
                                                     engine::Transform* point, bool isEnemy) {
    // Checked before the search, so with the setting off nothing is made or taken, and callers
    // must accept nullptr.
    if (!IsHighGraphicsEnabled()) return nullptr;
    PoolableParticle* effect = nullptr;
    for (PoolableParticle* p : list)
        if (p->IsFree) {
            effect = p;
            break;
        }
    if (!effect) {
        engine::GameObject* obj = engine::PrefabLibrary::Instantiate(*Owner().GetScene(), templateName, POOL_POSITION, 0.0f, &Owner());
        if (!obj) return nullptr;
        effect = obj->GetComponent<PoolableParticle>();
        if (!effect) effect = obj->AddComponent<PoolableParticle>();
        effect->Init(*_globalContext);
        list.push_back(effect);
    }
    // Marked used before it is placed, for reused and new effects alike.
    effect->IsFree = false;
    effect->SetPosition(point, isEnemy);
    return effect;
}

PoolableParticle* WorldSpaceObjectsPool::GetBloodParticle(engine::Transform* point, bool isEnemy) {
    return GetParticle(BloodParticles, BloodParticleTemplate, point, isEnemy);
}

PoolableParticle* WorldSpaceObjectsPool::GetHitParticle(engine::Transform* point, bool isEnemy) {
    return GetParticle(HitParticles, HitParticleTemplate, point, isEnemy);
}

void WorldSpaceObjectsPool::SetWinnerView(engine::Vec2 position, const std::string& label) {
    // A failed template leaves the pointer null, so the next call tries again.
    if (!_winnerLavelView) {
        engine::GameObject* obj = engine::PrefabLibrary::Instantiate(*Owner().GetScene(), WinnerLabelTemplate, POOL_POSITION, 0.0f, &Owner());
        if (!obj) return;
        _winnerLavelView = obj->GetComponent<WinnerLabelView>();
        if (!_winnerLavelView) _winnerLavelView = obj->AddComponent<WinnerLabelView>();
    }
    _winnerLavelView->Show(position, label);
}

void WorldSpaceObjectsPool::HideWinnerView() {
    if (_winnerLavelView) _winnerLavelView->OnHide();
}

std::vector<PoolableWorldObject*> WorldSpaceObjectsPool::UsedHelmets() const {
    std::vector<PoolableWorldObject*> out;
    // Collects across all names into a fresh list, so the caller may return helmets while walking
    // it.
    for (const auto& [name, list] : HelmetsPool)
        for (PoolableWorldObject* h : list)
            if (!h->IsFree) out.push_back(h);
    return out;
}
