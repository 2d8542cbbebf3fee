#include "game/combat/queue/ThrowObjectsPoolModel.h"

#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"

ThrowObjectsPoolModel::ThrowObjectsPoolModel(GlobalContext& globalContext, int capacity) : _globalContext(globalContext) {
    for (const auto& [name, entry] : globalContext.ThrowObjectsConfig->ThrowObjectsByName) {
        auto& list = ThrowObjectsPool[name];
        for (int i = 0; i < capacity; ++i) {
            ThrowObjectBase* object = GetNewObject(name);
            if (!object) break;  // logged; the name grows on demand if its template comes good
            object->SetActiveStatus(ThrowObjectStatus::Pool);
            list.emplace_back(object);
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
    object->SetContext(_globalContext);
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
        it = ThrowObjectsPool.emplace(name, std::vector<SceneRef<ThrowObjectBase>>{}).first;
    }
    auto& list = it->second;
    for (;;) {
        for (SceneRef<ThrowObjectBase>& entry : list) {
            ThrowObjectBase* object = entry.Get();
            if (!object) {
                ThrowObjectBase* fresh = GetNewObject(name);
                if (!fresh) return nullptr;
                entry = SceneRef<ThrowObjectBase>(fresh);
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
    }
}

std::vector<ThrowObjectBase*> ThrowObjectsPoolModel::AllObjects() const {
    std::vector<ThrowObjectBase*> all;
    for (const auto& [name, list] : ThrowObjectsPool)
        for (const SceneRef<ThrowObjectBase>& entry : list)
            if (ThrowObjectBase* object = entry.Get()) all.push_back(object);
    return all;
}
