#pragma once
// A reference to a scene object (or one of its components or its transform) that
// answers nullptr once the object is destroyed, instead of dangling. Objects are
// freed at the end of the frame they are destroyed in, and hand points, pooled
// weapons and views can go with a character at any time.
//
// The first reference to an object adds a LifetimeProbe to it: a plain component
// that dies with the object and tells the references so.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <type_traits>

class LifetimeProbe : public engine::Component {
public:
    std::weak_ptr<const bool> Watch() const { return _alive; }

    static LifetimeProbe& Of(engine::GameObject& obj) {
        if (auto* probe = obj.GetComponent<LifetimeProbe>()) return *probe;
        return *obj.AddComponent<LifetimeProbe>();
    }

private:
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

template <class T>
class SceneRef {
public:
    SceneRef() = default;
    explicit SceneRef(T* target) : _target(target) {
        if (target) _alive = LifetimeProbe::Of(OwnerOf(*target)).Watch();
    }

    // The target, or nullptr when there is none or its object is destroyed (marked or freed).
    T* Get() const {
        if (!_target || _alive.expired()) return nullptr;
        if (OwnerOf(*_target).IsDestroyed()) return nullptr;
        return _target;
    }
    // Whether a target was given and is gone now.
    bool IsGone() const { return _target && !Get(); }
    bool IsSet() const { return _target != nullptr; }
    // For identity comparisons only; may dangle.
    const T* Address() const { return _target; }
    void Reset() { *this = SceneRef(); }

private:
    static engine::GameObject& OwnerOf(T& t) {
        if constexpr (std::is_base_of_v<engine::GameObject, T>) {
            return t;
        } else {
            return t.Owner();
        }
    }

    T* _target = nullptr;
    std::weak_ptr<const bool> _alive;
};
