#pragma once
// The thrown weapons of every fighter, per weapon name, reused instead of created and
// destroyed: each catalogue entry starts with `capacity` objects from its template,
// parked at (999, 999) in Pool. A name whose objects are all in use grows by one;
// the pool never shrinks. An object destroyed with whatever it stuck into is replaced
// in place the next time its name is asked for.
//
// The pool follows its objects' statuses, so what runs every frame over the flying
// ones (FlyingObjects) never walks the hundreds stuck in the floor of a long battle.
#include "engine/scene/Handle.h"
#include "game/combat/ThrowObjectName.h"
#include "game/core/GuardedEvent.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class GlobalContext;
class ThrowObjectBase;

class ThrowObjectsPoolModel {
public:
    ThrowObjectsPoolModel(GlobalContext& globalContext, int capacity);
    ThrowObjectsPoolModel(const ThrowObjectsPoolModel&) = delete;
    ThrowObjectsPoolModel& operator=(const ThrowObjectsPoolModel&) = delete;

    // Every new instance, right after it was made (the hit resolution attaches its
    // contact handler here).
    GuardedEvent<ThrowObjectBase&> OnAdded{"ThrowObjectsPoolModel.OnAdded"};
    std::map<ThrowObjectName, std::vector<engine::Handle<ThrowObjectBase>>> ThrowObjectsPool;

    // The first object of the name in Pool, set to Prepare; a destroyed entry met on
    // the way is replaced by a fresh instance, which is returned; with none free the
    // name grows by one. nullptr (logged) only for a name outside the catalogue or a
    // template that makes no thrown object.
    ThrowObjectBase* GetObject(ThrowObjectName name);
    // A new instance of the name's template at (999, 999); raises OnAdded.
    ThrowObjectBase* GetNewObject(ThrowObjectName name);

    // Every pooled object that still exists.
    std::vector<ThrowObjectBase*> AllObjects() const;
    // Those of them that are Active (in flight, or landed and rolling), in the same order.
    std::vector<ThrowObjectBase*> FlyingObjects() const;

private:
    using Place = std::pair<ThrowObjectName, size_t>;  // where an object sits in ThrowObjectsPool
    void PutAt(ThrowObjectName name, size_t index, ThrowObjectBase& object);
    bool InPlace(const Place& place, const ThrowObjectBase& object) const;
    void NoteStatus(ThrowObjectBase& object);

    GlobalContext& _globalContext;
    std::unordered_map<const ThrowObjectBase*, Place> _places;
    std::vector<engine::Handle<ThrowObjectBase>> _flying;  // in no order; gone ones dropped on reading
    std::vector<engine::Subscription> _statusWatch;
};
