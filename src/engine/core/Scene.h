#pragma once

#include "engine/core/ChildList.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A set of root objects loaded together. The engine owns its scenes; a scene owns its roots.
// Whatever keeps a scene across frames holds a Ref<Scene>: it reads null once the scene is unloaded,
// even when a newer scene has since been built at the same address.
class Scene : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int RootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool IsLoaded() const { return loaded_; }

private:
    friend class GameObject;
    friend class Engine;
    ChildList roots_;
    bool loaded_ = true;
};

} // namespace eng
