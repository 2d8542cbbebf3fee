#pragma once
// Base of the single-instance scene components (the ad-service holder, the cloud-save
// holder). The first one attached becomes Instance; a later one logs a line and
// destroys its own object, so a scene that carries the holder twice (a reloaded
// template, a test) keeps the first. Derived classes that override OnAttach() call
// SingletonBehaviour<T>::OnAttach() first and do nothing more unless
// Instance == this.
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/TypeName.h"

#include <string>

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static inline T* Instance = nullptr;

    void OnAttach() override {
        if (Instance) {
            engine::Log::Warning("Duplicate subclass of type " + TypeName<T>() + "! eliminating " + Owner().Name() +
                                 " while preserving " + Instance->Owner().Name());
            Owner().Destroy();
            return;
        }
        Instance = static_cast<T*>(this);
        _holder = this;
    }

    ~SingletonBehaviour() override {
        // Compared through the base pointer: by now the T part is already gone.
        if (_holder == this) {
            _holder = nullptr;
            Instance = nullptr;
        }
    }

private:
    static inline SingletonBehaviour* _holder = nullptr;
};
