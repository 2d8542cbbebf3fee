#pragma once
// The single scene: a list of root objects, and the table of object ids (ObjectId) that
// handles ask. Objects marked destroyed are freed by FlushDestroyed(), which the frame
// loop calls at the end of every frame; it goes straight to them, not over the scene.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    GameObject* Find(std::string_view path) const;  // "Root/Child/Grandchild"

    // The object with this id, or nullptr once it has been freed.
    GameObject* Resolve(ObjectId id) const {
        return id.index < _slots.size() && _slots[id.index].generation == id.generation ? _slots[id.index].object
                                                                                         : nullptr;
    }
    // Counts GameObject::Destroy() calls, so a system can tell that nothing was destroyed
    // since it last looked (the physics world purges bodies only then).
    uint64_t DestroyCalls() const { return _destroyCalls; }

    // Visits every object depth first (parents before children).
    void ForEach(const std::function<void(GameObject&)>& fn) const;
    // Frees the objects destroyed so far, in scene order (roots first, then depth first,
    // each object's destroyed children in their order). Those destroyed while this runs
    // are freed at the next call.
    void FlushDestroyed();
    void Clear();

private:
    friend class GameObject;
    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };

    ObjectId Register(GameObject* object);
    void Unregister(ObjectId id);
    // A destroyed object that sits under no destroyed one (Destroy(), or moved there).
    void NoteDestroyed(GameObject& object);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    void FreeRoot(GameObject* root);

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<ObjectId> _destroyed;  // to free at the next FlushDestroyed
    uint64_t _destroyCalls = 0;
};

}  // namespace engine
