#pragma once
// One store transaction around several saves: what an action paid and what it gave
// (gold and the upgraded piece, the piece taken off and the emptied slot) reach the
// store together or not at all, so a crash in between can neither lose a piece nor
// give one for free. Saves inside join the transaction; without a store they just run.
#include "engine/prefs/PreferenceStore.h"
#include "game/progress/SaveLoadManager.h"

#include <optional>
#include <utility>

template <class Saves>
void SaveTogether(SaveLoadManager& store, Saves&& saves) {
    std::optional<engine::PreferenceStore::Group> together;
    if (engine::PreferenceStore* prefs = store.Prefs()) together.emplace(prefs->BeginGroup());
    std::forward<Saves>(saves)();
    if (together) together->Commit();
}
