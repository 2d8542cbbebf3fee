#pragma once
// Base of everything that hangs on a scene object: sprites, bodies, game behaviours.
// A component lives exactly as long as its object.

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

private:
    friend class GameObject;
    GameObject* _owner = nullptr;
};

}  // namespace engine
