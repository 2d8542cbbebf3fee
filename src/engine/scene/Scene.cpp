#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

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

void Scene::FlushDestroyed() {
    std::erase_if(_roots, [](auto& r) { return r->IsDestroyed(); });
    for (auto& r : _roots) r->FreeDestroyedChildren();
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
