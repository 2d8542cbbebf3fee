#pragma once
// The outcome of one experience grant, for the battle-end screen.
struct ExpAddData {
    float ResultNormalizedExp = 0.0f;    // experience after / experience the next level needs after
    float PreviousNormalizedExp = 0.0f;  // the same before the grant
    int PreviousLevel = 0;
    int ResultLevel = 0;
    int ResultExp = 0;  // experience within the level after the grant
    int AddedExp = 0;
};
