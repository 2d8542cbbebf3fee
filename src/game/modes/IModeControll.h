#pragma once
// The managers that take part in every mode (fighters, their weapons, enemies, the
// campaign map): Prepare builds what the next mode needs, Activate starts it and
// raises OnActivate, Disable tears it down.
#include "game/core/GuardedEvent.h"

class IModeControll {
public:
    virtual ~IModeControll() = default;
    // The managers keep OnActivate and Enabled as public fields (C++ cannot give a
    // field and an accessor one name), so the interface reaches them through these.
    virtual GuardedEvent<>& OnActivateEvent() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Prepare() = 0;
    virtual void Activate() = 0;
    virtual void Disable() = 0;
};
