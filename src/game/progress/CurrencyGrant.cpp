/*
 * Adds through the model's getters and setters and leaves saving to the caller.
 */
#include "game/progress/CurrencyGrant.h"

#include "engine/core/Saturating.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/GlobalDataModel.h"

void AddCurrency(GlobalDataModel& progress, const CurrecyAddData& currency) {
    using engine::SaturatingAdd;
    // A total of INT_MAX - 5 plus 10 gives INT_MAX instead of overflowing.
    if (currency.Gold > 0) progress.SetGold(SaturatingAdd(progress.Gold(), currency.Gold));
    if (currency.Jewels > 0) progress.SetJewels(SaturatingAdd(progress.Jewels(), currency.Jewels));
    if (currency.Honor > 0) progress.SetHonor(SaturatingAdd(progress.Honor(), currency.Honor));
}
