#pragma once
// The pooled effects of the field: loose helmets knocked off heads, blood and impact
// effects at hits, and the winner label of a duel. Everything is made from templates
// under this object, waits at (999, 999) while free, grows on demand and is never
// destroyed.
//
// Install(context) builds HELMETS_PER_PIECE loose helmets for every helmet piece of the
// armour catalogue that has a DestroyEffect template. GetHelmet shows the seasonal
// guard helmet for a knocked-off Adik headband in the squid season, except in a duel.
// Blood and impact effects appear only with the player's high-graphics setting on.
//
// The seasonal theme and the running mode are read through SeasonalState and
// CurrentMode. The start-up points CurrentMode at the mode switcher; the theme is the
// remote config's (CurrentRemoteState) unless a test sets its own. Unset, the mode is
// None.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/economy/ArmorName.h"
#include "game/modes/Mode.h"
#include "game/services/Media.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class GlobalContext;
class PoolableParticle;
class PoolableWorldObject;
class WinnerLabelView;
namespace engine { class Transform; }

class WorldSpaceObjectsPool : public engine::Component {
public:
    static constexpr int HELMETS_PER_PIECE = 4;
    static constexpr engine::Vec2 POOL_POSITION{999.0f, 999.0f};

    std::map<ArmorName, std::vector<PoolableWorldObject*>> HelmetsPool;
    std::vector<PoolableParticle*> BloodParticles;
    std::vector<PoolableParticle*> HitParticles;

    std::string BloodParticleTemplate = "effects/BloodHit";
    std::string HitParticleTemplate = "effects/HitSpark";
    std::string WinnerLabelTemplate = "ui/world/WinnerLabel";

    std::function<RemoteState()> SeasonalState = CurrentRemoteState;
    std::function<Mode()> CurrentMode = [] { return Mode::None; };

    // Keeps the context and builds the helmet pool.
    void Install(GlobalContext& globalContext);
    // `count` loose helmets per helmet piece with a DestroyEffect template, parked and free.
    void CreatePool(int count);

    // A free loose helmet for the piece, marked used (a new one when all are in use);
    // nullptr for a piece without a loose-helmet template.
    PoolableWorldObject* GetHelmet(ArmorName name);
    // A blood / impact effect shown at the point, or nullptr with high graphics off.
    PoolableParticle* GetBloodParticle(engine::Transform* point, bool isEnemy);
    PoolableParticle* GetHitParticle(engine::Transform* point, bool isEnemy);

    // Shows the winner label at the position with the text (made once).
    void SetWinnerView(engine::Vec2 position, const std::string& label);
    // Takes the winner label off the field (the round it named is over).
    void HideWinnerView();
    WinnerLabelView* WinnerView() const { return _winnerLavelView; }

    // Every loose helmet in use, for the controller.
    std::vector<PoolableWorldObject*> UsedHelmets() const;
    bool IsHighGraphicsEnabled() const;

private:
    PoolableWorldObject* MakeHelmet(const std::string& templateName);
    PoolableParticle* GetParticle(std::vector<PoolableParticle*>& list, const std::string& templateName,
                                  engine::Transform* point, bool isEnemy);
    const std::string* DestroyEffectOf(ArmorName name) const;

    WinnerLabelView* _winnerLavelView = nullptr;
    GlobalContext* _globalContext = nullptr;
};
