#pragma once
// Which way a player fighter faces: player one looks right, the second fighter of the
// two-players mode stands on the right and looks left.
enum class PlayerRotation {
    OnLeft = 0,
    OnRight = 1,
};
