/*
 * Calls the registration function of each effect component in turn. Those of PoolableParticle,
 * PoolableWorldObject, SpritePop and Bar give engine::PrefabLibrary a type name and a factory that
 * adds the component and checks its JSON fields. A further effect needs its header and its call
 * here.
 */
#include "game/combat/effects/EffectsComponents.h"

#include "game/combat/effects/Bar.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/PlayerPowerBar.h"
#include "game/combat/effects/PoolableParticle.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/SpritePop.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/effects/WinnerLabelView.h"
#include "game/combat/effects/WorldText.h"

void RegisterEffectsComponents() {
    RegisterPoolableParticleComponent();
    RegisterPoolableWorldObjectComponent();
    RegisterSpritePopComponent();
    RegisterBarComponent();
    RegisterWorldTextComponent();
    RegisterTooltipViewComponent();
    RegisterStaticTooltipViewComponent();
    RegisterEnemyHealthBarComponent();
    RegisterPlayerPowerBarComponent();
    RegisterWinnerLabelViewComponent();
}
