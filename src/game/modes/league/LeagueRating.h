#pragma once
// How a PvP battle moves the rating: a win adds 20000 / rating, a loss takes the
// band's coefficient times as much (truncated). At or below the lower limit the
// step is reckoned as if the rating were the limit, so a new player climbs fast.
// A division by 0 gives a step of 0; the rating never goes below 0.
int RatingAfterBattle(int rating, int lowerLimit, float levelCoef, bool isWin);
