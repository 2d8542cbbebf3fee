/*
 * Pops owned objects singly, because a vector's destructor guarantees no order.
 */
#include "game/core/GlobalContext.h"

GlobalContext::~GlobalContext() {
    while (!_owned.empty()) _owned.pop_back();
}
