/*
 * Hands out thrown weapons by name and tracks which are in flight. GetNewObject() makes an
 * instance and watches its status; the constructor and GetObject() store it in a list and record
 * its place with PutAt(). From then on each status change reaches NoteStatus(), which keeps
 * _flying current for FlyingObjects(). Handles are used throughout because an object can be
 * destroyed outside the pool.
 */
#include "game/combat/queue/ThrowObjectsPoolModel.h"

#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"

#include <algorithm>

ThrowObjectsPoolModel::ThrowObjectsPoolModel(GlobalContext& globalContext, int capacity) : _globalContext(globalContext) {
    for (const auto& [name, entry] : globalContext.ThrowObjectsConfig->ThrowObjectsByName) {
        // The list is created even if no object can be made, so GetObject() finds the name and
        // tries the template again.
        auto& list = ThrowObjectsPool[name];
        for (int i = 0; i < capacity; ++i) {
            ThrowObjectBase* object = GetNewObject(name);
            if (!object) break;  // logged; the name grows on demand if its template comes good
            object->SetActiveStatus(ThrowObjectStatus::Pool);
            list.emplace_back(object);
            PutAt(name, list.size() - 1, *object);
        }
    }
}

ThrowObjectBase* ThrowObjectsPoolModel::GetNewObject(ThrowObjectName name) {
    const ThrowObjectsConfig* config = _globalContext.ThrowObjectsConfig;
    auto entry = config->ThrowObjectsByName.find(name);
    if (entry == config->ThrowObjectsByName.end()) {
        engine::Log::Error("ThrowObjectsPoolModel: no catalogue entry for " + std::string(EnumName(name)));
        return nullptr;
    }
    engine::GameObject* obj =
        engine::PrefabLibrary::Instantiate(*_globalContext.Platform->Scene, entry->second.Template, ThrowObjectBase::POOL_POSITION, 0.0f);
    if (!obj) return nullptr;  // logged by the template library
    auto* object = obj->GetComponent<ThrowObjectBase>();
    if (!object) {
        engine::Log::Error("ThrowObjectsPoolModel: template " + entry->second.Template + " of " +
                           std::string(EnumName(name)) + " has no thrown-object component");
        obj->Destroy();
        return nullptr;
    }
    // Context and status watch are set before OnAdded, so listeners get an object that is already
    // tracked. The caller still has to store it and call PutAt(), or FlyingObjects() leaves it
    // out.
    object->SetContext(_globalContext);
    _statusWatch.push_back(object->OnStatusSet.Subscribe([this](ThrowObjectBase& o) { NoteStatus(o); }));
    OnAdded.Raise(*object);
    return object;
}

ThrowObjectBase* ThrowObjectsPoolModel::GetObject(ThrowObjectName name) {
    auto it = ThrowObjectsPool.find(name);
    if (it == ThrowObjectsPool.end()) {
        if (!_globalContext.ThrowObjectsConfig->ThrowObjectsByName.count(name)) {
            engine::Log::Error("ThrowObjectsPoolModel: no pool for " + std::string(EnumName(name)));
            return nullptr;
        }
        // A catalogue name without a list starts with an empty one, and the loop below makes its
        // first object.
        it = ThrowObjectsPool.emplace(name, std::vector<engine::Handle<ThrowObjectBase>>{}).first;
    }
    auto& list = it->second;
    // Runs again after growing: with five objects all in use, the first pass finds none, a sixth
    // is appended in Pool, and the next pass reaches it and sets it to Prepare.
    for (;;) {
        for (engine::Handle<ThrowObjectBase>& entry : list) {
            ThrowObjectBase* object = entry.Get();
            // A destroyed entry is refilled even if a free object follows it. The new one keeps
            // the same index, so the places recorded for the others stay valid.
            if (!object) {
                ThrowObjectBase* fresh = GetNewObject(name);
                if (!fresh) return nullptr;
                entry = engine::Handle<ThrowObjectBase>(fresh);
                PutAt(name, size_t(&entry - list.data()), *fresh);
                fresh->SetActiveStatus(ThrowObjectStatus::Prepare);
                return fresh;
            }
            if (object->Status() == ThrowObjectStatus::Pool) {
                object->SetActiveStatus(ThrowObjectStatus::Prepare);
                return object;
            }
        }
        ThrowObjectBase* added = GetNewObject(name);
        if (!added) return nullptr;
        added->SetActiveStatus(ThrowObjectStatus::Pool);
        list.emplace_back(added);
        PutAt(name, list.size() - 1, *added);
    }
}

void ThrowObjectsPoolModel::PutAt(ThrowObjectName name, size_t index, ThrowObjectBase& object) {
    _places[&object] = {name, index};
}

// _places keeps records of destroyed objects, and their addresses can be reused. A record
// therefore counts only if the list still holds this very object at that index.
bool ThrowObjectsPoolModel::InPlace(const Place& place, const ThrowObjectBase& object) const {
    auto list = ThrowObjectsPool.find(place.first);
    return list != ThrowObjectsPool.end() && place.second < list->second.size() &&
           list->second[place.second].Get() == &object;
}

void ThrowObjectsPoolModel::NoteStatus(ThrowObjectBase& object) {
    // Gone first: a new object may sit where a freed one was.
    std::erase_if(_flying, [](const engine::Handle<ThrowObjectBase>& h) { return !h.Reachable(); });
    auto it = std::find_if(_flying.begin(), _flying.end(), [&](const auto& h) { return h.Address() == &object; });
    // Membership follows the status alone: setting Active twice adds one entry, and a change such
    // as Pool to Prepare leaves the list as it is.
    const bool flying = object.Status() == ThrowObjectStatus::Active;
    if (flying && it == _flying.end()) _flying.emplace_back(&object);
    if (!flying && it != _flying.end()) _flying.erase(it);
}

std::vector<ThrowObjectBase*> ThrowObjectsPoolModel::FlyingObjects() const {
    std::vector<std::pair<Place, ThrowObjectBase*>> placed;
    for (const engine::Handle<ThrowObjectBase>& h : _flying) {
        ThrowObjectBase* object = h.Get();
        // Destroyed objects stay in _flying until the next NoteStatus(), so they are skipped here
        // as well.
        if (!object || object->Status() != ThrowObjectStatus::Active) continue;
        auto place = _places.find(object);
        if (place != _places.end() && InPlace(place->second, *object)) placed.emplace_back(place->second, object);
    }
    // _flying is in order of launch at best; sorting by name, then index, restores the order of
    // AllObjects(). Places (A, 3), (B, 0), (A, 1) come out as (A, 1), (A, 3), (B, 0).
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ThrowObjectBase*> out;
    out.reserve(placed.size());
    for (const auto& [place, object] : placed) out.push_back(object);
    return out;
}

// Builds a separate vector of live objects, so callers can set statuses while walking it. The
// pointers are meant for immediate use, as an object may be destroyed later.
std::vector<ThrowObjectBase*> ThrowObjectsPoolModel::AllObjects() const {
    std::vector<ThrowObjectBase*> all;
    for (const auto& [name, list] : ThrowObjectsPool)
        for (const engine::Handle<ThrowObjectBase>& entry : list)
            if (ThrowObjectBase* object = entry.Get()) all.push_back(object);
    return all;
}
