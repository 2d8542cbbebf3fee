#pragma once
// A reference to a scene object, one of its components or its transform that answers
// nullptr once the object is gone, instead of dangling: it holds the object's id
// (ObjectId) and asks the scene. Nothing is added to the object, so holding one costs
// the object nothing. Objects are freed at the end of the frame they are destroyed in;
// Get() says "gone" from the Destroy() on, Reachable() until the object is freed, for
// the few that must still speak to it (a closing field hears its blur).
//
// A component lives exactly as long as its object, so the object's id answers for it.
// A handle must not be asked after its scene is gone.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectId.h"
#include "engine/scene/Scene.h"

#include <type_traits>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target) {
        if (!target) return;
        GameObject& owner = OwnerOf(*target);
        _scene = owner.GetScene();
        _id = owner.Id();
    }

    // The target, or nullptr when there is none or its object is destroyed (marked or freed).
    T* Get() const {
        T* t = Reachable();
        return t && !OwnerOf(*t).IsDestroyed() ? t : nullptr;
    }
    // The target until its object is freed.
    T* Reachable() const { return _target && _scene->Resolve(_id) ? _target : nullptr; }

    // Whether a target was given and is gone now.
    bool IsGone() const { return _target && !Get(); }
    bool IsSet() const { return _target != nullptr; }
    // For identity comparisons only; may dangle.
    const T* Address() const { return _target; }
    void Reset() { *this = Handle(); }

private:
    static GameObject& OwnerOf(T& t) {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return t;
        } else {
            return t.Owner();
        }
    }

    T* _target = nullptr;
    Scene* _scene = nullptr;
    ObjectId _id;
};

}  // namespace engine
