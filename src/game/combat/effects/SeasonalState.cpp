/*
 * Gives the one fixed answer Default to whoever asks.
 */
#include "game/combat/effects/SeasonalState.h"

RemoteState CurrentRemoteState() { return RemoteState::Default; }
