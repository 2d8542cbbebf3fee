#pragma once
// Base of everything that hangs on a scene object: sprites, bodies, game behaviours.
// A component lives exactly as long as its object.
#include "engine/scene/ComponentKind.h"

namespace engine {

class GameObject;

class Component {
public:
    virtual ~Component() = default;
    GameObject& Owner() const { return *_owner; }

    // Called once, right after the component was added.
    virtual void OnAttach() {}
    // Called when the owning object (or a parent) becomes active or inactive.
    virtual void OnActiveChanged(bool activeInHierarchy) {}
    // Called before the object is freed.
    virtual void OnDestroy() {}

    bool Is(ComponentKind kind) const { return (_kinds & KindBit(kind)) != 0; }
    ComponentKinds Kinds() const { return _kinds; }

protected:
    // The base class of a kind marks it in its constructor; a kind that comes and goes
    // (Ticking) is set whenever it changes, and the object's counts follow.
    void SetKind(ComponentKind kind, bool on = true);

private:
    friend class GameObject;
    GameObject* _owner = nullptr;
    ComponentKinds _kinds = 0;
};

// `c` as T when it carries T's kind. T is the base class of that kind (it declares
// kKind), so every component with the bit is a T.
template <class T>
T* KindCast(Component* c) {
    return c && c->Is(T::kKind) ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* KindCast(const Component* c) {
    return c && c->Is(T::kKind) ? static_cast<const T*>(c) : nullptr;
}

}  // namespace engine
