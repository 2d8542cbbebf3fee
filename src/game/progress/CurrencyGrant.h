#pragma once
// A battle's gold, jewels and honour added to the player's totals (its chests go to
// the chests model). Only amounts above 0 are written; a total stops at INT_MAX.
struct CurrecyAddData;
class GlobalDataModel;

void AddCurrency(GlobalDataModel& progress, const CurrecyAddData& currency);
