#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

bool UnderDestroyed(const GameObject& o) {
    for (const GameObject* p = o.Parent(); p; p = p->Parent())
        if (p->IsDestroyed()) return true;
    return false;
}

template <class List>
size_t IndexIn(const List& list, const GameObject* o) {
    auto it = std::find_if(list.begin(), list.end(), [o](const auto& c) { return c.get() == o; });
    return static_cast<size_t>(it - list.begin());
}

}  // namespace

Scene::Scene() = default;
Scene::~Scene() { Clear(); }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    _roots.push_back(std::make_unique<GameObject>(std::move(name), this));
    return _roots.back().get();
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : _roots) {
        if (r->Name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

static void Visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    for (auto& ch : o.Children()) Visit(*ch, fn);
}

void Scene::ForEach(const std::function<void(GameObject&)>& fn) const {
    for (auto& r : _roots) Visit(*r, fn);
}

ObjectId Scene::Register(GameObject* object) {
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].object = object;
    return {index, _slots[index].generation};
}

void Scene::Unregister(ObjectId id) {
    Slot& slot = _slots[id.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // 0 means "no object"
    _freeSlots.push_back(id.index);
}

void Scene::NoteDestroyed(GameObject& object) { _destroyed.push_back(object.Id()); }

void Scene::FlushDestroyed() {
    std::vector<ObjectId> ids = std::move(_destroyed);
    _destroyed.clear();
    // What goes whole: destroyed objects under no destroyed one (the rest go with them).
    struct Doomed {
        ObjectId id;
        std::vector<size_t> parentPath;  // indices from the root down to the parent
        size_t index;                    // among the parent's children (or the roots)
    };
    std::vector<Doomed> doomed;
    for (ObjectId id : ids) {
        GameObject* o = Resolve(id);
        if (!o || !o->IsDestroyed() || UnderDestroyed(*o)) continue;
        if (std::any_of(doomed.begin(), doomed.end(), [id](const Doomed& d) { return d.id == id; })) continue;
        Doomed d{id, {}, 0};
        for (const GameObject* p = o->Parent(); p; p = p->Parent())
            d.parentPath.push_back(p->Parent() ? IndexIn(p->Parent()->Children(), p) : IndexIn(_roots, p));
        std::reverse(d.parentPath.begin(), d.parentPath.end());
        d.index = o->Parent() ? IndexIn(o->Parent()->Children(), o) : IndexIn(_roots, o);
        doomed.push_back(std::move(d));
    }
    // Scene order: roots first, then parents depth first, each parent's children in order.
    std::sort(doomed.begin(), doomed.end(), [](const Doomed& a, const Doomed& b) {
        if (a.parentPath != b.parentPath) return a.parentPath < b.parentPath;
        return a.index < b.index;
    });
    for (const Doomed& d : doomed) {
        // Freeing one may have freed another (moved under it on the way out).
        GameObject* o = Resolve(d.id);
        if (!o) continue;
        if (GameObject* parent = o->Parent()) parent->FreeChild(o);
        else FreeRoot(o);
    }
}

void Scene::FreeRoot(GameObject* root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [root](auto& r) { return r.get() == root; });
    if (it == _roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    owned.reset();
}

void Scene::Clear() {
    // Destroying an object can create or move others (a pool taking back what hung on
    // it), so the roots are taken out of the list before they go, and whatever arrives
    // meanwhile goes in the next round.
    while (!_roots.empty()) {
        std::vector<std::unique_ptr<GameObject>> doomed = std::move(_roots);
        _roots.clear();
        doomed.clear();
    }
    _destroyed.clear();
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == obj; });
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj) {
    obj->_parent = nullptr;
    _roots.push_back(std::move(obj));
}

}  // namespace engine
