/*
 * Runs the object tree: ownership of children and components, activation, moves between parents,
 * lookup by name, and freeing. Each object keeps per-kind totals for its whole subtree, so
 * attaching, detaching, adopting and freeing each adjust the totals here and in the ancestors.
 * Destroy() only marks the subtree and queues its top with the scene, which later calls FreeChild
 * for an object with a parent. The destructor then runs the OnDestroy callbacks, frees the
 * children, gives up the id and drops the components.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : _name(std::move(name)), _scene(scene), _id(scene->Register(this)), _transform(*this) {}

GameObject::~GameObject() {
    for (auto& c : _components) c->OnDestroy();
    // As in Scene::Clear: a child going away may move objects, so the list is taken
    // out before the children are freed.
    while (!_children.empty()) {
        std::vector<std::unique_ptr<GameObject>> doomed = std::move(_children);
        _children.clear();
        doomed.clear();
    }
    // Gone for every handle before its components are, so none reaches a half-freed one.
    _scene->Unregister(_id);
    _components.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_active) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_active == active) return;
    // Compares the effective state, not the flag: under an inactive parent both results are false,
    // so toggling the flag sends no callbacks.
    bool before = ActiveInHierarchy();
    _active = active;
    bool after = ActiveInHierarchy();
    if (before != after) NotifyActive(after);
}

void GameObject::NotifyActive(bool activeInHierarchy) {
    for (auto& c : _components) c->OnActiveChanged(activeInHierarchy);
    // A child whose own flag is off was inactive before and stays so, so its subtree hears
    // nothing.
    for (auto& ch : _children)
        if (ch->_active) ch->NotifyActive(activeInHierarchy);
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), _scene);
    child->_parent = this;
    GameObject* raw = child.get();
    _children.push_back(std::move(child));
    return raw;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
    if (it == _children.end()) return nullptr;
    auto owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    CountSubtree(owned->_held, -1);
    return owned;
}

void GameObject::CountKinds(ComponentKinds kinds, int delta) {
    // Unsigned wrap-around does the subtraction: -1 becomes 4294967295, and 3 + 4294967295 wraps
    // to 2. An object being freed still updates its own counts, then the climb stops.
    for (GameObject* o = this; o; o = o->_freeing ? nullptr : o->_parent)
        for (size_t k = 0; k < kComponentKinds; ++k)
            if (kinds & KindBit(static_cast<ComponentKind>(k))) o->_held[k] += static_cast<uint32_t>(delta);
}

void GameObject::CountSubtree(const KindCounts& counts, int sign) {
    for (GameObject* o = this; o; o = o->_freeing ? nullptr : o->_parent)
        for (size_t k = 0; k < kComponentKinds; ++k) o->_held[k] += static_cast<uint32_t>(sign) * counts[k];
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == _parent) return;
    for (GameObject* p = newParent; p; p = p->_parent)
        if (p == this) return;  // would make a cycle
    // Read before detaching, because world values are composed through the parent chain that is
    // about to change.
    Vec2 worldPos = _transform.Position();
    float worldRot = _transform.Rotation();
    std::unique_ptr<GameObject> self = _parent ? _parent->DetachChild(this) : _scene->DetachRoot(this);
    if (!self) return;
    if (newParent) {
        self->_parent = newParent;
        newParent->CountSubtree(self->_held, 1);
        newParent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorld) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
    }
    // Destroyed along with a parent it has left: it still goes at the end of the frame.
    if (_destroyed) _scene->NoteDestroyed(*this);
}

// Siblings may share a name. With two "Body" children of which only the second has a "Head",
// "Body/Head" fails in the first and goes on to the second.
GameObject* GameObject::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : _children) {
        if (ch->_name == head) {
            if (slash == std::string_view::npos) return ch.get();
            if (GameObject* r = ch->Find(path.substr(slash + 1))) return r;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    std::deque<const GameObject*> queue{this};
    while (!queue.empty()) {
        const GameObject* o = queue.front();
        queue.pop_front();
        for (auto& ch : o->_children) {
            if (ch->_name == name) return ch.get();
            queue.push_back(ch.get());
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->_owner = this;
    Component* raw = c.get();
    _components.push_back(std::move(c));
    // Kinds set in the constructor had no owner to count them, so they are counted here, before
    // OnAttach. SetKind called from OnAttach then adjusts the totals itself; counting afterwards
    // would add that kind twice.
    if (raw->_kinds) CountKinds(raw->_kinds, 1);
    raw->OnAttach();
}

void GameObject::Destroy() {
    // An object already marked is queued itself or sits under a queued one, so a repeated call
    // only raises the call counter.
    if (!_destroyed) _scene->NoteDestroyed(*this);
    ++_scene->_destroyCalls;
    MarkDestroyed();
}

void GameObject::MarkDestroyed() {
    _destroyed = true;
    for (auto& ch : _children) ch->MarkDestroyed();
}

void GameObject::FreeChild(GameObject* child) {
    auto it = std::find_if(_children.begin(), _children.end(), [child](auto& c) { return c.get() == child; });
    if (it == _children.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    _children.erase(it);
    // The counts leave the ancestors while the climb can still reach them; only then is _freeing
    // set. Descendants need no flag, since their changes climb to this object and stop there.
    CountSubtree(owned->_held, -1);
    owned->_freeing = true;
    owned.reset();
}

}  // namespace engine
