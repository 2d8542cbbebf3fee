#pragma once
// What a spell button or timer shows: ready to cast, cooling down, or casting.
enum class SpellItemState { Ready = 0, Cooldown = 1, Active = 2 };
