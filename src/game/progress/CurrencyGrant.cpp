#include "game/progress/CurrencyGrant.h"

#include "game/progress/CurrecyAddData.h"
#include "game/progress/GlobalDataModel.h"

void AddCurrency(GlobalDataModel& progress, const CurrecyAddData& currency) {
    if (currency.Gold > 0) progress.SetGold(progress.Gold() + currency.Gold);
    if (currency.Jewels > 0) progress.SetJewels(progress.Jewels() + currency.Jewels);
    if (currency.Honor > 0) progress.SetHonor(progress.Honor() + currency.Honor);
}
