#pragma once
// The currency outcome of one battle; the mode adds it to the counters and the chest
// stock and saves.
struct CurrecyAddData {
    int Gold = 0;
    int Jewels = 0;
    int Honor = 0;
    int GoldChest = 0;
    int DiamondChest = 0;
};
