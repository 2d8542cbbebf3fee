#pragma once
// One store transaction around several saves: what an action paid and what it gave
// (gold and the upgraded piece, the piece taken off and the emptied slot) reach the
// store together or not at all, so a crash in between can neither lose a piece nor
// give one for free. The saves inside join the transaction.
#include "engine/prefs/PreferenceStore.h"
#include "game/progress/SaveLoadManager.h"

#include <utility>

template <class Saves>
void SaveTogether(SaveLoadManager& store, Saves&& saves) {
    engine::PreferenceStore::Group together = store.Prefs().BeginGroup();
    std::forward<Saves>(saves)();
    together.Commit();
}
