#pragma once
// Registers the template components of the world-space effects: "PoolableParticle",
// "PoolableWorldObject", "SpritePop", "Bar", "WorldText", "TooltipView",
// "StaticTooltipView", "EnemyHealthBar", "PlayerPowerBar" and "WinnerLabelView".
void RegisterEffectsComponents();
