#pragma once
// A pooled scene object that whoever holds it can hand back to its pool: a thrown
// weapon stuck in a body or a shield goes back when that body or shield goes away.
// Return() puts the object back in its pool; the holder takes care that the object
// is no longer below it afterwards (CharacterBase::CompleteDestroy does).
class IPoolReturnable {
public:
    virtual ~IPoolReturnable() = default;
    virtual void Return() = 0;
};
