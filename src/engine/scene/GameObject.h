#pragma once
// A scene object: name, transform, active flag, components and children. An object
// owns its children and its components. Destroy() only marks it; the scene frees
// marked objects at the end of the frame, so pointers stay valid within a frame.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectId.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }
    // Its id in the scene (engine::Handle holds it): "gone" once the object is freed.
    ObjectId Id() const { return _id; }

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // Creates a child object; returns it (owned by this object).
    GameObject* CreateChild(std::string name);
    // Moves this object under newParent (nullptr: to the scene root). Keeps the
    // world position when keepWorld is set.
    void SetParent(GameObject* newParent, bool keepWorld = true);

    // Finds a descendant by a '/'-separated path of names ("Body/Head").
    GameObject* Find(std::string_view path) const;
    // Finds the first descendant with this name at any depth (breadth first).
    GameObject* FindDeep(std::string_view name) const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        for (auto& ch : _children) ch->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Whether this object or one below it has a component of that kind (kept as
    // components come and objects move), so a pass can skip the subtree.
    bool Holds(ComponentKind kind) const { return _held[static_cast<size_t>(kind)] > 0; }

    // Marks this object (and its children) for destruction at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class Scene;
    friend class Component;
    // A type of a kind (or derived from one) is looked for among that kind's components only.
    template <class T>
    static T* As(Component* c) {
        if constexpr (requires { T::kKind; }) {
            if (!c->Is(T::kKind)) return nullptr;
        }
        return dynamic_cast<T*>(c);
    }

    using KindCounts = std::array<uint32_t, kComponentKinds>;

    void Attach(std::unique_ptr<Component> c);
    // Adds (delta > 0) or takes away one count of each kind in `kinds`, here and above.
    void CountKinds(ComponentKinds kinds, int delta);
    // Adds (sign > 0) or takes away a whole subtree's counts, here and above.
    void CountSubtree(const KindCounts& counts, int sign);
    void NotifyActive(bool activeInHierarchy);
    void MarkDestroyed();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void FreeChild(GameObject* child);

    std::string _name;
    Scene* _scene;
    ObjectId _id;
    Transform _transform;
    bool _active = true;
    bool _destroyed = false;
    // Being freed with its subtree: counts below no longer reach the parent, which has
    // let go of them already.
    bool _freeing = false;
    GameObject* _parent = nullptr;
    KindCounts _held{};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
