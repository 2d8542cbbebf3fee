#pragma once
// The single scene: a list of root objects. Objects marked destroyed are freed by
// FlushDestroyed(), which the frame loop calls at the end of every frame.
#include "engine/scene/GameObject.h"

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

    // Visits every object depth first (parents before children).
    void ForEach(const std::function<void(GameObject&)>& fn) const;
    void FlushDestroyed();
    void Clear();

private:
    friend class GameObject;
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    void AdoptRoot(std::unique_ptr<GameObject> obj);

    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
